// A scrolling page over a stack of pages asks its layout for the shown page's minimum width,
// never less than its own narrowest width, and the layout learns of a page switch at once.
#include "qrv_tools/widgets/GScrollingPage.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QScrollBar>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <QWidget>

namespace {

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

} // namespace
