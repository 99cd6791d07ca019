// A scrolling page over a stack of pages asks its layout for the shown page's minimum width,
// never less than its own narrowest width, and the layout learns of a page switch at once.
#include "qrv_tools/widgets/GScrollingPage.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <QWidget>

namespace {

// As a side bar of sections: never narrower than its contents and its vertical bar.
class ColumnArea : public QScrollArea
{
public:
    QSize minimumSizeHint() const override
    {
        return {widget()->minimumSizeHint().expandedTo(widget()->minimumSize()).width()
                    + verticalScrollBar()->sizeHint().width(),
                50};
    }
};

class GScrollingPageTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        stack = new QStackedWidget;
        narrowPage = new QWidget;
        narrowPage->setMinimumWidth(150);
        widePage = new QWidget;
        widePage->setMinimumWidth(300);
        stack->addWidget(narrowPage);
        stack->addWidget(widePage);
        auto *layout = new QVBoxLayout(&holder);
        layout->setContentsMargins(0, 0, 0, 0);
        area = new GScrollingPage(stack, &holder);
        layout->addWidget(area);
        bar = area->verticalScrollBar()->sizeHint().width();
    }
    // What a splitter or the parent's layout takes as the holder's minimum width.
    int holderMinimum()
    {
        QCoreApplication::sendPostedEvents();
        return holder.minimumSizeHint().width();
    }

    QWidget holder;
    QStackedWidget *stack = nullptr;
    QWidget *narrowPage = nullptr;
    QWidget *widePage = nullptr;
    GScrollingPage *area = nullptr;
    int bar = 0;
};

TEST_F(GScrollingPageTest, theLayoutTakesTheShownPagesMinimumAcrossASwitch)
{
    EXPECT_EQ(holderMinimum(), 150 + bar);
    stack->setCurrentWidget(widePage);
    EXPECT_EQ(holderMinimum(), 300 + bar) << "the wider page shown";
    stack->setCurrentWidget(narrowPage);
    EXPECT_EQ(holderMinimum(), 150 + bar);
}

TEST_F(GScrollingPageTest, theNarrowestWidthIsAFloorNotAStandIn)
{
    area->setNarrowestWidth(200);
    EXPECT_EQ(holderMinimum(), 200) << "the narrow page asks for less";
    stack->setCurrentWidget(widePage);
    EXPECT_EQ(holderMinimum(), 300 + bar) << "the wide page's own minimum still counts";
}

// A page that scrolls within an area of its own, shown in a view narrower than its minimum: the
// page is laid out at the view's width and scrolls sideways in its area, whose vertical bar
// stays in the view; a page without one still scrolls in the outer area. Asked for sizes, the
// area still takes the page's minimum.
TEST_F(GScrollingPageTest, aPageThatScrollsWithinKeepsItsOwnBarInView)
{
    auto *tall = new QWidget;
    tall->setMinimumSize(300, 1000);
    auto *inner = new ColumnArea;
    inner->setWidgetResizable(true);
    inner->setWidget(tall);
    auto *selfScrolling = new QWidget;
    auto *pageLayout = new QVBoxLayout(selfScrolling);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    pageLayout->addWidget(inner);
    stack->addWidget(selfScrolling);
    area->setScrollsWithin(selfScrolling);
    stack->setCurrentWidget(selfScrolling);
    // Narrower than the page, as a small screen leaves the column.
    holder.layout()->setSizeConstraint(QLayout::SetNoConstraint);
    holder.resize(200, 300);
    holder.show();
    const auto settled = [] {
        for (int i = 0; i < 5; ++i)
            QCoreApplication::sendPostedEvents();
    };
    settled();

    EXPECT_EQ(area->minimumSizeHint().width(), selfScrolling->minimumSizeHint().width() + bar);
    EXPECT_GT(selfScrolling->minimumSizeHint().width(), 300);
    EXPECT_EQ(area->horizontalScrollBar()->maximum(), 0) << "the outer area leaves the sideways scroll to the page";
    EXPECT_GT(inner->horizontalScrollBar()->maximum(), 0);
    const QScrollBar *vertical = inner->verticalScrollBar();
    EXPECT_TRUE(vertical->isVisible());
    const QRect shown(vertical->mapTo(area->viewport(), QPoint(0, 0)), vertical->size());
    EXPECT_TRUE(area->viewport()->rect().contains(shown))
        << "the page's bar at x " << shown.left() << ".." << shown.right() << " in a view of " << area->viewport()->width();

    // Any other page keeps its minimum and scrolls in the outer area.
    stack->setCurrentWidget(widePage);
    settled();
    EXPECT_GT(area->horizontalScrollBar()->maximum(), 0);
}

} // namespace
