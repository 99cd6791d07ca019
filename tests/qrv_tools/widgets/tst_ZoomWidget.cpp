#include "qrv_tools/widgets/GNumberEdit.h"
#include "qrv_tools/widgets/ZoomWidget.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <ostream>

namespace {

QCheckBox *autoZoomBox(ZoomWidget &widget)
{
    return widget.findChild<QCheckBox *>();
}

struct ZoomWheelCase
{
    const char *name;
    bool extended;
    double start;
    int delta;
    double expected;
};

void PrintTo(const ZoomWheelCase &c, std::ostream *os)
{
    *os << c.name;
}

class ZoomWidgetWheel : public ::testing::TestWithParam<ZoomWheelCase>
{
};

TEST_P(ZoomWidgetWheel, deltaBecomesAFactorStoppingAtOneToOneAndTheLimits)
{
    const ZoomWheelCase c = GetParam();
    ZoomWidget widget(nullptr, c.extended);
    widget.setZoom(c.start);
    widget.setAutoFit(true);
    QSignalSpy spy(&widget, &ZoomWidget::zoomScaleChanged);
    widget.mouseZoom(c.delta);
    ASSERT_EQ(spy.count(), 1);
    EXPECT_NEAR(spy.at(0).at(0).toDouble(), c.expected, 1e-9);
    EXPECT_EQ(spy.at(0).at(1).value<ZoomWidget::ZoomOrigin>(), ZoomWidget::OriginMouse);
    EXPECT_NEAR(widget.zoomValue(), c.expected, 1e-9);
    EXPECT_FALSE(autoZoomBox(widget)->isChecked()) << "a wheel zoom switches auto zoom off";
}

INSTANTIATE_TEST_SUITE_P(
    Deltas, ZoomWidgetWheel,
    ::testing::Values(ZoomWheelCase{"notchInBelowOneStopsAtOne", false, 0.9, 120, 1.0},
                      ZoomWheelCase{"notchInAtOne", false, 1.0, 120, 1.15},
                      ZoomWheelCase{"notchOutAboveOneStopsAtOne", false, 1.1, -120, 1.0},
                      ZoomWheelCase{"ctrlNotchIn", false, 1.0, 600, 1.75},
                      ZoomWheelCase{"largeDeltaStopsAtTen", false, 9.5, 6000, 10.0},
                      ZoomWheelCase{"largeDeltaExtendedStopsAtFifty", true, 9.5, 6000, 50.0},
                      ZoomWheelCase{"largeDeltaOutStopsAtTenPercent", false, 0.15, -6000, 0.1}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(ZoomWidgetSteps, afterAFitToAThirdTheShownPercentDecides)
{
    ZoomWidget widget(nullptr, true);
    widget.setZoom(0.337);
    EXPECT_EQ(widget.zoomEdit()->value(), 33);
    QSignalSpy spy(&widget, &ZoomWidget::zoomScaleChanged);
    widget.zoomIn();
    ASSERT_EQ(spy.count(), 1);
    EXPECT_DOUBLE_EQ(spy.at(0).at(0).toDouble(), 0.5);
    EXPECT_EQ(spy.at(0).at(1).value<ZoomWidget::ZoomOrigin>(), ZoomWidget::OriginViewCenter);

    widget.setZoom(0.337);
    widget.zoomOut();
    ASSERT_EQ(spy.count(), 2);
    EXPECT_DOUBLE_EQ(spy.at(1).at(0).toDouble(), 0.25);
    EXPECT_EQ(widget.zoomEdit()->value(), 25);
}

TEST(ZoomWidgetSteps, endsOfTheStepList)
{
    ZoomWidget widget(nullptr, false);
    widget.setZoom(10.0);
    widget.setAutoFit(true);
    QSignalSpy spy(&widget, &ZoomWidget::zoomScaleChanged);
    widget.zoomIn();
    EXPECT_EQ(spy.count(), 0) << "no step above the last";
    EXPECT_FALSE(autoZoomBox(widget)->isChecked());

    widget.setZoom(0.1);
    widget.zoomOut();
    ASSERT_EQ(spy.count(), 1);
    EXPECT_DOUBLE_EQ(spy.at(0).at(0).toDouble(), 0.1) << "zoom out at the first step emits the first step";

    widget.zoom100();
    EXPECT_DOUBLE_EQ(spy.at(1).at(0).toDouble(), 1.0);
    EXPECT_EQ(widget.zoomEdit()->value(), 100);
}

TEST(ZoomWidgetEdit, setZoomShowsWithoutEmittingAndTypingEmits)
{
    ZoomWidget widget(nullptr, true);
    widget.show();
    QSignalSpy spy(&widget, &ZoomWidget::zoomScaleChanged);
    widget.setZoom(0.5);
    EXPECT_EQ(widget.zoomEdit()->value(), 50);
    EXPECT_EQ(spy.count(), 0);

    widget.setZoom(2.0);
    QLineEdit *line = widget.zoomEdit()->lineEdit();
    ASSERT_NE(line, nullptr);
    line->setFocus();
    line->selectAll();
    QTest::keyClicks(line, QStringLiteral("50"));
    ASSERT_GE(spy.count(), 1);
    EXPECT_DOUBLE_EQ(spy.last().at(0).toDouble(), 0.5);
    EXPECT_EQ(spy.last().at(1).value<ZoomWidget::ZoomOrigin>(), ZoomWidget::OriginViewCenter);
}

TEST(ZoomWidgetFit, fitEmitsFitInViewAndKeepsAutoZoom)
{
    ZoomWidget widget(nullptr, true);
    widget.setAutoFit(true);
    QSignalSpy fit(&widget, &ZoomWidget::fitInView);
    QSignalSpy autoFit(&widget, &ZoomWidget::autoFitChanged);
    widget.zoomFit();
    EXPECT_EQ(fit.count(), 1);
    EXPECT_TRUE(autoZoomBox(widget)->isChecked());
    EXPECT_EQ(autoFit.count(), 0);
}

TEST(ZoomWidgetLook, tooltipOnEveryChildAndActionsInOrder)
{
    ZoomWidget widget(nullptr, true);
    EXPECT_TRUE(widget.toolTip().contains(QStringLiteral("Space + Drag")));
    for (QWidget *child : widget.findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        EXPECT_EQ(child->toolTip(), widget.toolTip()) << child->metaObject()->className();
    QWidget window;
    widget.addShortcutActions(&window);
    ASSERT_EQ(window.actions().size(), 4);
    EXPECT_EQ(window.actions().at(0)->text(), QStringLiteral("Zoom In"));
    EXPECT_EQ(window.actions().at(3)->shortcut(), QKeySequence(QStringLiteral("Ctrl+0")));
    EXPECT_TRUE(window.actions().at(0)->shortcuts().contains(QKeySequence(QStringLiteral("Ctrl+="))));
}

} // namespace
