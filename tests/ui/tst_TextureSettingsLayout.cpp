// The layout box of the advanced side bar over a real project: which rows each algorithm and
// data format shows, what the size widgets allow, and the controller's multipack question.
#include "UiTestSupport.h"

#include "qrv_tools/widgets/GCheckBox.h"
#include "qrv_tools/widgets/GComboBox.h"
#include "qrv_tools/widgets/GSideBar.h"
#include "qrv_tools/widgets/GSizeWidget.h"
#include "settings/AlgorithmSettings.h"
#include "settings/GEnumInfo.h"
#include "settings/SpriteSettings.h"
#include "settings/SpriteSheetMap.h"
#include "ui/ScalingVariantsDialog.h"
#include "ui/TextureSettingsLayout.h"
#include "ui/UiProjectController.h"

#include <QApplication>
#include <QGridLayout>
#include <QTimer>
#include <QLabel>
#include <QMessageBox>
#include <QStandardItemModel>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

class LayoutBoxTest : public ::testing::Test
{
protected:
    void TearDown() override { uitest::settle(); }

    QSharedPointer<Settings> settings() const { return controller.settings(); }
    // The label texts of the rows the box shows, top to bottom.
    QStringList shownRows() const
    {
        QStringList rows;
        QGridLayout *grid = box->form().gridLayout;
        for (int row = 0; row < grid->rowCount(); ++row) {
            QLayoutItem *item = grid->itemAtPosition(row, 0);
            auto *label = item ? qobject_cast<QLabel *>(item->widget()) : nullptr;
            if (label && !label->isHidden())
                rows << label->text();
        }
        return rows;
    }

    UiProjectController controller{nullptr};
    GSideBar sideBar;
    TextureSettingsLayout *box = new TextureSettingsLayout(&sideBar, &controller);
};

TEST_F(LayoutBoxTest, appendsItselfToTheSideBarUnderItsName)
{
    ASSERT_EQ(sideBar.boxes().size(), 1);
    EXPECT_EQ(sideBar.boxes()[0], box);
    EXPECT_EQ(box->objectName(), "layoutsettings");
    EXPECT_EQ(box->form().gridLayout->objectName(), "gridLayout");
}

TEST_F(LayoutBoxTest, eachAlgorithmShowsItsOwnRows)
{
    const QStringList common = {"Max size", "Fixed size", "Size constraints", "Force squared", "Scaling variants",
                                "Scale", "Scale mode", "Algorithm"};
    const QStringList tail = {"Multipack", "Detect identical sprites"};
    const struct
    {
        AlgorithmSettings::AlgorithmId algorithm;
        QStringList own;
    } cases[] = {{AlgorithmSettings::Grid, {}},
                 {AlgorithmSettings::Basic, {"Sort by", "Sort order", "Pack"}},
                 {AlgorithmSettings::MaxRects, {"Heuristics", "Pack"}},
                 {AlgorithmSettings::Polygon, {"Align to grid"}}};
    settings()->setDataFormat("spritesheet-only");
    for (const auto &c : cases) {
        SCOPED_TRACE(int(c.algorithm));
        box->form().algorithmComboBox->setValue(GEnumInfo<AlgorithmSettingsEnums::AlgorithmId>::toString(c.algorithm));
        ASSERT_EQ(settings()->algorithmSettings()->algorithm(), c.algorithm);
        QStringList expected = common + c.own + tail;
        if (c.algorithm == AlgorithmSettings::MaxRects)
            expected.insert(expected.size() - 1, "Allow rotation");
        EXPECT_EQ(shownRows(), expected);
    }
}

TEST_F(LayoutBoxTest, rotationAndLegacyPackerRowsFollowFormatAndProject)
{
    controller.setAlgorithm(AlgorithmSettings::MaxRects);
    settings()->setDataFormat("css-simple");
    EXPECT_TRUE(box->form().allowRotationCheckBox->isHidden());
    settings()->setDataFormat("cocos2d");
    EXPECT_FALSE(box->form().allowRotationCheckBox->isHidden());

    controller.setAlgorithm(AlgorithmSettings::Polygon);
    EXPECT_TRUE(box->form().legacyPolygonPackerCheckBox->isHidden());
    settings()->setLoadedWithLegacyPacker(true);
    box->algorithmChanged(AlgorithmSettings::Polygon);
    EXPECT_FALSE(box->form().legacyPolygonPackerCheckBox->isHidden());
}

TEST_F(LayoutBoxTest, withoutARegisteredFormatThereIsNoRotationRow)
{
    controller.setAlgorithm(AlgorithmSettings::MaxRects);
    settings()->SettingsBase::setDataFormat("no-such-format");
    box->adjustUIToExporter();
    box->algorithmChanged(AlgorithmSettings::MaxRects);
    EXPECT_TRUE(box->form().allowRotationCheckBox->isHidden());
}

TEST_F(LayoutBoxTest, pvrtcPixelFormatsDisableTheSizeConstraints)
{
    controller.setTextureFormat(SettingsBase::pvr3);
    controller.setOutputFormat(SettingsBase::PVRTCI_4BPP_RGBA);
    EXPECT_FALSE(box->form().sizeConstraintsComboBox->isEnabled());
    controller.setOutputFormat(SettingsBase::RGBA8888);
    EXPECT_TRUE(box->form().sizeConstraintsComboBox->isEnabled());
    EXPECT_EQ(box->form().sizeConstraintsComboBox->currentData().toString(),
              settings()->algorithmSettings()->sizeConstraintsName());
}

TEST_F(LayoutBoxTest, aFixedSideDisablesOnlyThatSideOfTheMaximum)
{
    settings()->setFixedTextureSize(QSize(512, 0));
    EXPECT_FALSE(box->form().maxTextureSize->widthBox()->isEnabled());
    EXPECT_TRUE(box->form().maxTextureSize->heightBox()->isEnabled());
    settings()->setFixedTextureSize(QSize(-1, -1));
    EXPECT_TRUE(box->form().maxTextureSize->widthBox()->isEnabled());
}

TEST_F(LayoutBoxTest, forceSquaredSquaresBothSizesAndHidesTheHeights)
{
    settings()->setMaxTextureSize(QSize(2048, 1024));
    settings()->setFixedTextureSize(QSize(512, 256));
    box->form().forceSquaredCheckBox->click();
    EXPECT_TRUE(settings()->algorithmSettings()->forceSquared());
    EXPECT_EQ(settings()->maxTextureSize(), QSize(2048, 2048));
    EXPECT_EQ(settings()->fixedTextureSize(), QSize(512, 512));
    EXPECT_TRUE(box->form().maxTextureSize->heightBox()->isHidden());
    EXPECT_TRUE(box->form().fixedTextureSize->heightBox()->isHidden());

    box->form().forceSquaredCheckBox->click();
    EXPECT_FALSE(settings()->algorithmSettings()->forceSquared());
    EXPECT_FALSE(box->form().maxTextureSize->heightBox()->isHidden());
}

TEST_F(LayoutBoxTest, scaleModesThatScaleByThemselvesDisableTheScale)
{
    for (ScaleMode mode : {Scale2x, Scale3x, Scale4x, Eagle, Hq2x}) {
        controller.setScaleMode(mode);
        EXPECT_FALSE(box->form().scaleWidget->isEnabled()) << int(mode);
    }
    for (ScaleMode mode : {Smooth, Fast}) {
        controller.setScaleMode(mode);
        EXPECT_TRUE(box->form().scaleWidget->isEnabled()) << int(mode);
    }
}

TEST_F(LayoutBoxTest, decliningToLeaveManualMultipackKeepsTheBoxOnManual)
{
    settings()->setMultiPackMode(SettingsBaseEnums::MultiPackManual);
    settings()->addFiles("s1", {});
    settings()->addFiles("s2", {});
    ASSERT_GE(settings()->fileLists()->keys().size(), 2);
    GEnumComboBox *mode = box->form().multiPackMode;
    ASSERT_EQ(mode->currentData().toString(), "MultiPackManual");

    QStringList seen;
    uitest::answerNextMessageBox(QMessageBox::No, &seen);
    mode->setCurrentIndex(mode->findData("MultiPackAuto"));
    ASSERT_GE(seen.size(), 2);
    EXPECT_EQ(seen[1], "Disable manual multipack mode?");
    EXPECT_EQ(settings()->multiPackMode(), SettingsBaseEnums::MultiPackManual);
    EXPECT_EQ(mode->currentData().toString(), "MultiPackManual");
}

TEST_F(LayoutBoxTest, formatWithoutPolygonPackingDisablesThatEntryOnly)
{
    settings()->setDataFormat("css-simple");
    auto *model = qobject_cast<QStandardItemModel *>(box->form().algorithmComboBox->model());
    ASSERT_NE(model, nullptr);
    const int polygon = box->form().algorithmComboBox->findData("Polygon");
    EXPECT_FALSE(model->item(polygon)->isEnabled());
    EXPECT_TRUE(model->item(box->form().algorithmComboBox->findData("MaxRects"))->isEnabled());
    settings()->setDataFormat("cocos2d-x");
    EXPECT_TRUE(model->item(polygon)->isEnabled());
}

TEST_F(LayoutBoxTest, theCogWheelRunsTheScalingVariantsDialogOverTheProject)
{
    QString title;
    QTimer::singleShot(0, [&title] {
        if (auto *dialog = qobject_cast<ScalingVariantsDialog *>(QApplication::activeModalWidget())) {
            title = dialog->windowTitle();
            dialog->reject();
        }
    });
    box->form().autoSDSettings->click();
    EXPECT_EQ(title, "Scaling variants");
}

} // namespace
