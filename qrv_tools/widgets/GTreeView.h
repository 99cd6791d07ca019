#pragma once
// A tree view that tells the user what to do while it is empty: an optional icon above a rich
// text, centred in the viewport.

#include <QFont>
#include <QIcon>
#include <QStaticText>
#include <QTreeView>

class GTreeView : public QTreeView
{
public:
    explicit GTreeView(QWidget *parent = nullptr);
    ~GTreeView() override;

    // Rich text; shown from the next paint on.
    void setPlaceholderText(const QString &text);
    void setPlaceholderIcon(const QIcon &icon);
    QString placeholderText() const { return mPlaceholderText.text(); }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QFont mPlaceholderFont;
    QIcon mPlaceholderIcon;
    QStaticText mPlaceholderText;
};
