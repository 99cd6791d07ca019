#include "GTreeView.h"

#include <QApplication>
#include <QPainter>
#include <QPalette>

#include <cmath>

GTreeView::GTreeView(QWidget *parent) : QTreeView(parent), mPlaceholderFont(QApplication::font())
{
    mPlaceholderFont.setPointSizeF(mPlaceholderFont.pointSizeF() * 1.4);
    mPlaceholderText.setTextFormat(Qt::RichText);
}

GTreeView::~GTreeView() = default;

void GTreeView::setPlaceholderText(const QString &text)
{
    mPlaceholderText.setText(text);
    mPlaceholderText.prepare(QTransform(), mPlaceholderFont);
}

void GTreeView::setPlaceholderIcon(const QIcon &icon)
{
    mPlaceholderIcon = icon;
}

QSize GTreeView::sizeHint() const
{
    const QSizeF size = mPlaceholderText.text().isEmpty() ? QSizeF(0, 0) : mPlaceholderText.size();
    return QSize(qRound(size.width()) + 20, qRound(size.height()));
}

void GTreeView::paintEvent(QPaintEvent *event)
{
    QTreeView::paintEvent(event);
    if (mPlaceholderText.text().isEmpty())
        return;
    if (model() && model()->rowCount(QModelIndex()) > 0)
        return;

    QPainter painter(viewport());
    painter.setFont(mPlaceholderFont);
    painter.setPen(QPalette().color(QPalette::Text));

    const QList<QSize> sizes = mPlaceholderIcon.availableSizes(QIcon::Normal, QIcon::Off);
    const QSize iconSize = sizes.isEmpty() ? QSize(0, 0) : sizes.first();
    const int gap = iconSize.height() > 0 ? 10 : 0;
    const QSizeF textSize = mPlaceholderText.size();
    const int width = painter.viewport().width();
    const int height = painter.viewport().height();
    const double total = std::round(iconSize.height() + gap + textSize.height());
    const double top = height / 2.0 - total / 2.0;

    if (iconSize.height() > 0) {
        const QRectF iconRect(width / 2.0 - iconSize.width() / 2.0, top, iconSize.width(), iconSize.height());
        mPlaceholderIcon.paint(&painter, iconRect.toAlignedRect(), Qt::AlignCenter, QIcon::Normal, QIcon::Off);
    }
    const int x = int(std::round((width / 2) - textSize.width() / 2.0));
    const int y = int(std::round(top + gap + iconSize.height()));
    painter.drawStaticText(QPoint(x, y), mPlaceholderText);
}
