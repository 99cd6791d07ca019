#include "GTreeView.h"

#include "qrv_tools/widgets/WidgetUtils.h"

#include <QApplication>
#include <QHeaderView>
#include <QPainter>
#include <QPalette>
#include <QRegularExpression>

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

namespace {
// The characters of a name the tree asks room for once it has rows.
constexpr int shortNameCharacters = 12;
} // namespace

bool GTreeView::placeholderShown() const
{
    return !mPlaceholderText.text().isEmpty() && (!model() || model()->rowCount(QModelIndex()) == 0);
}

QSize GTreeView::sizeHint() const
{
    const QSizeF size = mPlaceholderText.text().isEmpty() ? QSizeF(0, 0) : mPlaceholderText.size();
    // Qt lays its column out no narrower than the header's default section.
    const int shortName = qMax(fontMetrics().averageCharWidth() * shortNameCharacters, header()->defaultSectionSize());
    const int width = placeholderShown() ? qRound(size.width()) : qMin(qRound(size.width()), shortName);
    return QSize(width + 20, qRound(size.height()));
}

QSize GTreeView::minimumSizeHint() const
{
    const QSize hint = sizeHint();
    if (!placeholderShown())
        return {hint.width(), QTreeView::minimumSizeHint().height()};
    // The placeholder wraps down to its longest word, or in Chinese and Japanese, which have
    // no blanks, to a character or two.
    static const QRegularExpression tags(QStringLiteral("<[^>]*>"));
    QString plain = mPlaceholderText.text();
    plain.replace(tags, QStringLiteral(" "));
    const int longestWord = widestUnbreakableRun(QFontMetrics(mPlaceholderFont), plain);
    return {qMin(hint.width(), longestWord + 20), QTreeView::minimumSizeHint().height()};
}

void GTreeView::setModel(QAbstractItemModel *newModel)
{
    for (const QMetaObject::Connection &connection : std::as_const(mModelConnections))
        disconnect(connection);
    mModelConnections.clear();
    QTreeView::setModel(newModel);
    if (!newModel)
        return;
    // The placeholder comes and goes with the first and the last row.
    const auto askAgain = [this] { updateGeometry(); };
    mModelConnections = {connect(newModel, &QAbstractItemModel::rowsInserted, this, askAgain),
                         connect(newModel, &QAbstractItemModel::rowsRemoved, this, askAgain),
                         connect(newModel, &QAbstractItemModel::modelReset, this, askAgain)};
    updateGeometry();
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
    const int width = painter.viewport().width();
    // Narrower than the placeholder, the tree wraps it.
    QStaticText text = mPlaceholderText;
    if (text.size().width() > width - 20) {
        text.setTextWidth(qMax(width - 20, 1));
        text.prepare(QTransform(), mPlaceholderFont);
    }
    const QSizeF textSize = text.textWidth() > 0 ? QSizeF(text.textWidth(), text.size().height()) : text.size();
    const int height = painter.viewport().height();
    const double total = std::round(iconSize.height() + gap + textSize.height());
    const double top = height / 2.0 - total / 2.0;

    if (iconSize.height() > 0) {
        const QRectF iconRect(width / 2.0 - iconSize.width() / 2.0, top, iconSize.width(), iconSize.height());
        mPlaceholderIcon.paint(&painter, iconRect.toAlignedRect(), Qt::AlignCenter, QIcon::Normal, QIcon::Off);
    }
    const int x = int(std::round((width / 2) - textSize.width() / 2.0));
    const int y = int(std::round(top + gap + iconSize.height()));
    painter.drawStaticText(QPoint(x, y), text);
}
