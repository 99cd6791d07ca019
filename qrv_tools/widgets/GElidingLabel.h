#pragma once
// A one-line plain-text label that may get less room than its text needs: it shows as much of
// each line as fits, ending in "…", instead of a cut at its border; while it is shortened its
// tool tip starts with the whole text. It asks for its whole text's width when there is room
// and gives way down to an ellipsis when there is not.

#include <QLabel>

class GElidingLabel : public QLabel
{
    Q_OBJECT
public:
    explicit GElidingLabel(QWidget *parent = nullptr);
    explicit GElidingLabel(const QString &text, QWidget *parent = nullptr);

    // The text as painted at the current width.
    QString shownText() const;
    bool isElided() const { return shownText() != text(); }
    // The tool tip the label shows: its own, with the whole text in front while shortened.
    QString effectiveToolTip() const;

    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};
