#pragma once
// A tree view that tells the user what to do while it is empty: an optional icon above a rich
// text, centred in the viewport.

#include <QFont>
#include <QIcon>
#include <QList>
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

    // As wide as the placeholder while it shows; with rows, as wide as a short name, so that on
    // a small screen the tree gives way to the editor beside it and shortens its names.
    QSize sizeHint() const override;
    // While the placeholder shows, the width of its longest word: it wraps.
    QSize minimumSizeHint() const override;
    void setModel(QAbstractItemModel *model) override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool placeholderShown() const;

    QFont mPlaceholderFont;
    QIcon mPlaceholderIcon;
    QStaticText mPlaceholderText;
    QList<QMetaObject::Connection> mModelConnections;
};
