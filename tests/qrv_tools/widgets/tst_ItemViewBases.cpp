#include "qrv_tools/widgets/GStyledItemDelegate.h"
#include "qrv_tools/widgets/GTreeView.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QStandardItemModel>
#include <QTest>

namespace {

// Paints the view into an image; the placeholder is the only text on a blank viewport, so the
// rows holding dark pixels tell where it was drawn.
QImage renderTreeView(GTreeView &view)
{
    view.resize(300, 300);
    view.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&view));
    QImage image(view.size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    view.render(&image);
    return image;
}

struct InkRows
{
    int first = -1;
    int last = -1;
};

InkRows inkRowsOf(const QImage &image, const QRect &area)
{
    InkRows rows;
    const QColor background = image.pixelColor(area.left() + 2, area.top() + 2);
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (qAbs(c.red() - background.red()) + qAbs(c.green() - background.green()) + qAbs(c.blue() - background.blue()) > 90) {
                if (rows.first < 0)
                    rows.first = y;
                rows.last = y;
                break;
            }
        }
    }
    return rows;
}

QIcon solidIcon(int side)
{
    QPixmap pixmap(side, side);
    pixmap.fill(Qt::red);
    return QIcon(pixmap);
}

QRect viewportArea(const GTreeView &view, const QImage &image)
{
    const QRect area(view.viewport()->mapTo(&view, QPoint(0, 0)), view.viewport()->size());
    return area.intersected(image.rect()).adjusted(1, 1, -1, -1);
}

bool hasRed(const QImage &image, const QRect &area)
{
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixelColor(x, y) == QColor(Qt::red))
                return true;
    return false;
}

TEST(GTreeViewPlaceholder, emptyViewWithoutModelShowsTextCentredWithoutGap)
{
    GTreeView view;
    view.setPlaceholderText(QStringLiteral("<center>Drop your sprites<br>or folders here</center>"));
    const QImage image = renderTreeView(view);
    const QRect area = viewportArea(view, image);
    const InkRows rows = inkRowsOf(image, area);
    ASSERT_GE(rows.first, 0) << "no placeholder painted";
    // Vertically centred within a few pixels (font ascent and descent differ).
    const int middle = (rows.first + rows.last) / 2;
    EXPECT_NEAR(middle, area.center().y(), 8);
}

TEST(GTreeViewPlaceholder, iconStandsAboveTheText)
{
    GTreeView view;
    view.setPlaceholderText(QStringLiteral("Drop here"));
    view.setPlaceholderIcon(solidIcon(32));
    const QImage image = renderTreeView(view);
    const QRect area = viewportArea(view, image);
    int iconTop = -1;
    for (int y = area.top(); y <= area.bottom() && iconTop < 0; ++y)
        if (image.pixelColor(area.center().x(), y) == QColor(Qt::red))
            iconTop = y;
    ASSERT_GE(iconTop, 0) << "icon not painted at the centre";
    EXPECT_LT(iconTop, area.center().y());
}

TEST(GTreeViewPlaceholder, rowsOrAnEmptyTextSuppressIt)
{
    {
        GTreeView view;
        QStandardItemModel model;
        model.appendRow(new QStandardItem(QString()));
        view.setModel(&model);
        view.setPlaceholderIcon(solidIcon(32));
        view.setPlaceholderText(QStringLiteral("Drop here"));
        const QImage image = renderTreeView(view);
        EXPECT_FALSE(hasRed(image, viewportArea(view, image))) << "placeholder drawn over rows";
    }
    {
        GTreeView view;
        view.setPlaceholderIcon(solidIcon(32));
        const QImage image = renderTreeView(view);
        EXPECT_FALSE(hasRed(image, viewportArea(view, image))) << "icon drawn without text";
        EXPECT_EQ(view.sizeHint(), QSize(20, 0));
    }
}

// The empty tree gives way down to its placeholder's longest word; Japanese has no blanks, yet
// its lines may break between characters.
TEST(GTreeViewPlaceholder, givesWayToTheLongestPieceALineMayNotBreak)
{
    const struct
    {
        const char *name;
        QString text;
        double mostOfTheWidth;
    } cases[] = {{"English", QStringLiteral("<center>Drop your sprites<br>or folders here</center>"), 0.6},
                 {"Japanese", QStringLiteral("<center>ここにスプライトや<br>フォルダーをドロップ</center>"), 0.3}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        GTreeView view;
        view.setPlaceholderText(c.text);
        EXPECT_LT(view.minimumSizeHint().width(), view.sizeHint().width() * c.mostOfTheWidth);
    }
}

class FocusProbeDelegate : public GStyledItemDelegate
{
public:
    using GStyledItemDelegate::GStyledItemDelegate;
    QStyle::State stateFor(const QModelIndex &index, QStyle::State given) const
    {
        QStyleOptionViewItem option;
        option.state = given;
        initStyleOption(&option, index);
        return option.state;
    }
};

TEST(GStyledItemDelegateFocus, focusFlagIsDroppedAndSelectionKept)
{
    QStandardItemModel model;
    model.appendRow(new QStandardItem(QStringLiteral("a")));
    FocusProbeDelegate delegate;
    const QStyle::State state = delegate.stateFor(model.index(0, 0), QStyle::State_HasFocus | QStyle::State_Selected);
    EXPECT_FALSE(state & QStyle::State_HasFocus);
    EXPECT_TRUE(state & QStyle::State_Selected);
}

} // namespace
