#include "qrv_tools/widgets/GPopupIcon.h"
#include "qrv_tools/widgets/GSideBar.h"
#include "qrv_tools/widgets/WidgetUtils.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QEnterEvent>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace {

// A field under the wheel must never change its value while the user scrolls the side bar.
TEST(WheelEaterTest, eatenWheelLeavesTheValueAlone)
{
    QWidget host;
    auto *layout = new QVBoxLayout(&host);
    auto *eating = new QComboBox;
    auto *plain = new QComboBox;
    for (QComboBox *combo : {eating, plain}) {
        combo->addItems({"a", "b", "c"});
        layout->addWidget(combo);
    }
    installWheelEater(eating);
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    for (QComboBox *combo : {eating, plain}) {
        const QPoint at = combo->rect().center();
        QWheelEvent wheel(at, combo->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(combo, &wheel);
    }
    EXPECT_EQ(eating->currentIndex(), 0);
    EXPECT_EQ(plain->currentIndex(), 1); // the same wheel does change a combo box without the eater
}

TEST(WidgetUtilsTest, helpLabelRowsAndWrappers)
{
    QWidget parent;
    QLabel *label = createHelpLabel(QStringLiteral("a|first\nb|second"), &parent);
    EXPECT_EQ(label->text(), QStringLiteral("<table><tr><td>a</td><td>&nbsp;&nbsp;&nbsp;first</td></tr><tr><td>b"
                                            "</td><td>&nbsp;&nbsp;&nbsp;second</td></tr></table>"));
    EXPECT_EQ(label->property("type").toString(), QStringLiteral("helpLabel"));

    auto *only = new QLabel;
    QWidget *row = wrapWidgetsInRow(&parent, only, nullptr, nullptr, 4, 2);
    EXPECT_EQ(row->layout()->count(), 1);
    EXPECT_EQ(only->parentWidget(), row);

    QLineEdit focusable(&parent);
    EXPECT_EQ(previousFocusWidget(&focusable), &focusable);
    EXPECT_EQ(previousFocusWidget(nullptr), nullptr);
}

TEST(WidgetUtilsTest, alignFirstColumnsSkipsAnEmptyFirstLabel)
{
    QWidget host;
    auto *form = new QFormLayout(&host);
    form->addRow(static_cast<QWidget *>(nullptr), new QLineEdit);
    auto *longLabel = new QLabel(QStringLiteral("A rather long label"));
    form->addRow(longLabel, new QLineEdit);
    QWidget other;
    auto *second = new QFormLayout(&other);
    auto *shortLabel = new QLabel(QStringLiteral("x"));
    second->addRow(shortLabel, new QLineEdit);
    alignFirstColumns({form, second});
    EXPECT_EQ(shortLabel->minimumWidth(), longLabel->sizeHint().width());
    EXPECT_EQ(longLabel->minimumWidth(), 0);
}

TEST(PopupIconHover, actionableMessagesKeepThePopupWhileTheMouseMovesIntoIt)
{
    QWidget host;
    host.resize(100, 40);
    GPopupIcon icon(&host);
    host.show();
    icon.setValidationStates(GValidationState::infoList(QStringLiteral("hover"), QStringLiteral("with buttons")));
    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
    QApplication::sendEvent(&icon, &enter);
    ASSERT_TRUE(icon.popup());
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&icon, &leave);
    EXPECT_TRUE(icon.hideTimer()->isActive());
    EXPECT_EQ(icon.hideTimer()->interval(), 400);
    emit icon.popup()->enterWidget();
    EXPECT_FALSE(icon.hideTimer()->isActive());
    emit icon.popup()->leaveWidget();
    QTRY_VERIFY_WITH_TIMEOUT(!icon.popup(), 2000);

    // Without buttons the popup goes on the next event-loop turn.
    icon.setValidationStates(GValidationState::errorList(QStringLiteral("plain")));
    QApplication::sendEvent(&icon, &enter);
    ASSERT_TRUE(icon.popup());
    QApplication::sendEvent(&icon, &leave);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !icon.popup(); }, 30000));
}

TEST(SideBarBoxTest, setWidgetVisibleResizesTheSectionAtOnce)
{
    GSideBarBox box(QStringLiteral("Section"), nullptr, 1);
    auto *layout = new QVBoxLayout;
    auto *extra = new QLabel(QStringLiteral("extra row"));
    layout->addWidget(new QLabel(QStringLiteral("row")));
    layout->addWidget(extra);
    box.setContentLayout(layout);
    box.show();
    QApplication::processEvents();
    const int before = box.minimumSizeHint().height();
    box.setWidgetVisible(extra, false);
    EXPECT_LT(box.minimumSizeHint().height(), before);
}

// A row shown inside a section widens the side bar's minimum; the layout that holds the side bar
// is told, so the column around it can make room without a sideways scroll.
TEST(SideBarBoxTest, aWiderRowReachesTheLayoutHoldingTheSideBar)
{
    QWidget holder;
    auto *holderLayout = new QVBoxLayout(&holder);
    auto *sideBar = new GSideBar(&holder, false);
    holderLayout->addWidget(sideBar);
    auto *box = new GSideBarBox(QStringLiteral("Section"), nullptr, 1);
    auto *layout = new QVBoxLayout;
    auto *wide = new QLabel(QStringLiteral("a row much wider than anything else in the section, shown later"));
    layout->addWidget(new QLabel(QStringLiteral("row")));
    layout->addWidget(wide);
    box->setContentLayout(layout);
    sideBar->addWidget(box);
    box->setWidgetVisible(wide, false);
    holder.show();
    QApplication::processEvents();
    const int before = holder.minimumSizeHint().width();
    box->setWidgetVisible(wide, true);
    EXPECT_TRUE(QTest::qWaitFor([&] { return holder.minimumSizeHint().width() > before; }, 5000))
        << "still " << holder.minimumSizeHint().width();
    EXPECT_GE(holder.minimumSizeHint().width(), wide->sizeHint().width());
}

// Buttons limited to a width still show a translated text that needs more.
TEST(WidgetUtilsTest, cappedButtonsKeepRoomForTheirText)
{
    QPushButton shortText(QStringLiteral("Up"));
    QPushButton longText(QStringLiteral("Nach unten verschieben"));
    for (QPushButton *button : {&shortText, &longText})
        capButtonWidth(button, 64);
    EXPECT_EQ(shortText.maximumWidth(), 64);
    EXPECT_GT(longText.maximumWidth(), 64);
    EXPECT_GT(longText.maximumWidth(), longText.fontMetrics().horizontalAdvance(longText.text()));
}

} // namespace
