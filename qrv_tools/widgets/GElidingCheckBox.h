#pragma once
// A check box whose text may get less room than it needs: it shows as much as fits, ending in
// "…", instead of a cut at its border; while it is shortened its tool tip starts with the whole
// text. It asks for its whole text's width when there is room and gives way down to the box
// and an ellipsis when there is not.

#include <QCheckBox>

class GElidingCheckBox : public QCheckBox
{
    Q_OBJECT
public:
    explicit GElidingCheckBox(QWidget *parent = nullptr);
    explicit GElidingCheckBox(const QString &text, QWidget *parent = nullptr);

    // The text as painted at the current width.
    QString shownText() const;
    bool isElided() const { return shownText() != text(); }
    // The tool tip the check box shows: its own, with the whole text in front while shortened.
    QString effectiveToolTip() const;

    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    int textRoom() const;
};
