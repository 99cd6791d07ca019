#pragma once
// A styled delegate whose items never show the focus frame; selection and hover look as usual.

#include <QStyledItemDelegate>

class GStyledItemDelegate : public QStyledItemDelegate
{
public:
    explicit GStyledItemDelegate(QObject *parent = nullptr);
    ~GStyledItemDelegate() override;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;
};
