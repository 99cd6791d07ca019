#include "SpriteEditorFixture.h"

#include "qrv_tools/core/RecordingDesktopLauncher.h"

#include "qrv_tools/core/Error.h"
#include "qrv_tools/properties/GProject.h"
#include "qrv_tools/properties/PropertyDescription.h"
#include "qrv_tools/properties/PropertyStruct.h"
#include "qrv_tools/widgets/GSideBar.h"
#include "qrv_tools/widgets/property_editors/PropertyBoolEdit.h"
#include "qrv_tools/widgets/property_editors/PropertyDoubleSpinboxEdit.h"
#include "qrv_tools/widgets/property_editors/PropertyStructEdit.h"
#include "ui/SpriteEditor.h"
#include "ui/SpriteEditorScene.h"
#include "ui/SpriteEditorSideBar.h"
#include "ui/SpriteSettingsPropertyAdapter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QUndoStack>

#include <ostream>

namespace {

PropertyPointF *pointMember(PropertyStructDynamic *s, const char *name)
{
    return s->property<PropertyPointF>(QString::fromLatin1(name));
}

PropertyEnum *presetOf(SpriteSettingsPropertyAdapter &adapter)
{
    return adapter.pivotStruct()->property<PropertyEnum>(QStringLiteral("pivotpoint_predefined"));
}

struct ShownPivotCase
{
    const char *name;
    QSize size;
    int origin;
    QPointF stored;
    const char *preset;
    QPointF normalized;
    QPointF absolute;
};

void PrintTo(const ShownPivotCase &c, std::ostream *os) { *os << c.name; }

class ShownPivot : public ::testing::TestWithParam<ShownPivotCase>
{
};

TEST_P(ShownPivot, storedPivotShowsInTheFormatsConvention)
{
    const ShownPivotCase &c = GetParam();
    GProject project;
    auto settings = IndividualSpriteSettingsPtr::create();
    settings->setPivotPoint(c.stored);
    SpriteSettingsPropertyAdapter adapter(&project, settings, c.size);
    adapter.setSpriteOrigin(c.origin);
    EXPECT_EQ(presetOf(adapter)->value().name, QString::fromLatin1(c.preset));
    EXPECT_EQ(pointMember(adapter.pivotStruct(), "pivotpoint_norm")->value(), c.normalized);
    EXPECT_EQ(pointMember(adapter.pivotStruct(), "pivotpoint_abs")->value(), c.absolute);
    // Showing never rounds what is stored.
    EXPECT_EQ(settings->pivotPoint(), c.stored);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ShownPivot,
    ::testing::Values(
        ShownPivotCase{"defaultIsCenter", QSize(64, 32), 0, QPointF(0.5, 0.5), "center", QPointF(0.5, 0.5), QPointF(32, 16)},
        ShownPivotCase{"bottomLeftFlipsY", QSize(100, 50), 1, QPointF(0.25, 0.1), "custom", QPointF(0.25, 0.9),
                       QPointF(25, 45)},
        ShownPivotCase{"nearlyHalfMatchesPreset", QSize(10, 10), 0, QPointF(0.499999999, 0), "top_center",
                       QPointF(0.5, 0), QPointF(5, 0)},
        ShownPivotCase{"bottomLeftPresetStaysTopLeftConvention", QSize(10, 10), 1, QPointF(0, 1), "bottom_left",
                       QPointF(0, 0), QPointF(0, 0)},
        ShownPivotCase{"absoluteRoundsToFourDecimals", QSize(3, 3), 0, QPointF(1.0 / 3, 0.5), "custom",
                       QPointF(0.33333333, 0.5), QPointF(1, 1.5)}),
    [](const auto &info) { return std::string(info.param.name); });

class AdapterEdits : public ::testing::Test
{
protected:
    GProject project;
    IndividualSpriteSettingsPtr settings = IndividualSpriteSettingsPtr::create();
};

TEST_F(AdapterEdits, editsReachTheSettingsInTopLeftConvention)
{
    settings->setPivotPoint(QPointF(0.25, 0.1));
    SpriteSettingsPropertyAdapter adapter(&project, settings, QSize(100, 50));
    adapter.setSpriteOrigin(1);
    QSignalSpy edited(&adapter, &SpriteSettingsPropertyAdapter::pivotPointEdited);
    pointMember(adapter.pivotStruct(), "pivotpoint_norm")->setValue(QPointF(0.5, 0), QStringLiteral("edit"));
    EXPECT_EQ(settings->pivotPoint(), QPointF(0.5, 1));
    EXPECT_EQ(presetOf(adapter)->value().name, QStringLiteral("bottom_center"));
    EXPECT_EQ(edited.size(), 1);

    SpriteSettingsPropertyAdapter wide(&project, settings, QSize(64, 32));
    settings->setPivotPoint(QPointF(0.5, 0.123456789));
    // The point editor keeps the shown y when only x is typed.
    PropertyPointF *absolute = pointMember(wide.pivotStruct(), "pivotpoint_abs");
    EXPECT_EQ(absolute->value().y(), 3.9506);
    absolute->setValue(QPointF(16, absolute->value().y()), QStringLiteral("x"));
    EXPECT_DOUBLE_EQ(settings->pivotPoint().x(), 0.25);
    EXPECT_DOUBLE_EQ(settings->pivotPoint().y(), 3.9506 / 32);

    // "Custom" keeps the pivot, and a pivot on a preset position selects that preset again.
    settings->setPivotPoint(QPointF(1, 0.5));
    presetOf(wide)->setValue(presetOf(wide)->description()->element(QStringLiteral("custom")), QStringLiteral("c"));
    EXPECT_EQ(settings->pivotPoint(), QPointF(1, 0.5));
    EXPECT_EQ(presetOf(wide)->value().name, QStringLiteral("center_right"));
}

TEST_F(AdapterEdits, bordersShowAsWidthsAndRightBottomEditsResizeTheCentre)
{
    settings->setScale9Borders(QRect(10, 5, 70, 40));
    SpriteSettingsPropertyAdapter adapter(&project, settings, QSize(100, 50));
    EXPECT_EQ(pointMember(adapter.bordersStruct(), "borders_left_top")->value(), QPointF(10, 5));
    EXPECT_EQ(pointMember(adapter.bordersStruct(), "borders_right_bottom")->value(), QPointF(20, 5));
    pointMember(adapter.bordersStruct(), "borders_right_bottom")->setValue(QPointF(30, 5), QStringLiteral("rb"));
    EXPECT_EQ(settings->scale9Borders(), QRect(10, 5, 60, 40));
    pointMember(adapter.bordersStruct(), "borders_left_top")->setValue(QPointF(500, 700), QStringLiteral("lt"));
    EXPECT_LE(settings->scale9Borders().left(), 100);
    EXPECT_LE(settings->scale9Borders().top(), 50);
}

TEST_F(AdapterEdits, copiesPushNoUndoStepsAndOnlyRealOriginChangesCountAsEdits)
{
    SpriteSettingsPropertyAdapter adapter(&project, settings, QSize(10, 10));
    const int steps = project.undoStack()->count();
    adapter.updateFromSettings();
    settings->setPivotPoint(QPointF(0.2, 0.3));
    EXPECT_EQ(project.undoStack()->count(), steps);

    QSignalSpy edited(&adapter, &SpriteSettingsPropertyAdapter::pivotPointEdited);
    settings->setPivotPoint(QPointF(0.2, 0.5));
    adapter.setSpriteOrigin(1);
    EXPECT_EQ(edited.size(), 0);
    adapter.setSpriteOrigin(0);
    settings->setPivotPoint(QPointF(0.2, 0.3));
    adapter.setSpriteOrigin(1);
    EXPECT_EQ(edited.size(), 1);
    EXPECT_EQ(settings->pivotPoint(), QPointF(0.2, 0.3));
}

class SideBarTest : public uitest::SpriteEditorFixture
{
protected:
    QList<QDoubleSpinBox *> pivotSpinBoxes(SpriteEditorSideBar &sideBar)
    {
        return sideBar.pivotEditor()->widget()->findChildren<QDoubleSpinBox *>();
    }
};

TEST_F(SideBarTest, mixedPivotsShowEmptyAndCenterMovesBoth)
{
    addSprite("a.png", QSize(10, 10));
    addSprite("b.png", QSize(20, 20));
    sync();
    spriteSettings("a.png")->setPivotPoint(QPointF(0, 0));
    spriteSettings("b.png")->setPivotPoint(QPointF(1, 1));
    SpriteEditorSideBar sideBar(nullptr, model());
    sideBar.onSelectionChanged({item("a.png"), item("b.png")});
    QApplication::processEvents();
    for (QDoubleSpinBox *spinBox : pivotSpinBoxes(sideBar))
        EXPECT_TRUE(spinBox->text().isEmpty());
    auto *preset = sideBar.pivotEditor()->widget()->findChild<QComboBox *>();
    ASSERT_TRUE(preset);
    EXPECT_EQ(preset->currentIndex(), -1);

    const QPointF defaultBefore = settings()->globalSpriteSettings()->defaultPivotPoint();
    sideBar.setAsDefaultButton()->click();
    EXPECT_EQ(settings()->globalSpriteSettings()->defaultPivotPoint(), defaultBefore);

    ASSERT_FALSE(settings()->globalSpriteSettings()->writePivotPoints());
    preset->setCurrentIndex(preset->findText(QStringLiteral("Center")));
    EXPECT_EQ(spriteSettings("a.png")->pivotPoint(), QPointF(0.5, 0.5));
    EXPECT_EQ(spriteSettings("b.png")->pivotPoint(), QPointF(0.5, 0.5));
    EXPECT_TRUE(settings()->globalSpriteSettings()->writePivotPoints());
    EXPECT_TRUE(sideBar.pivotCheckBox()->isChecked());

    // Adapters of sprites that stay selected are kept.
    SpriteSettingsPropertyAdapter *b = sideBar.adapter(item("b.png")->filePath());
    sideBar.onSelectionChanged({item("b.png")});
    EXPECT_EQ(sideBar.adapter(item("b.png")->filePath()), b);
    EXPECT_FALSE(sideBar.adapter(item("a.png")->filePath()));
}

TEST_F(SideBarTest, selectingNeverMarksTheProjectModified)
{
    settings()->setDataFormat(QStringLiteral("cocos2d-x"));
    addSprite("a.png", QSize(10, 10));
    addSprite("b.png", QSize(30, 20));
    sync();
    spriteSettings("a.png")->setPivotPoint(QPointF(0.25, 0.123456789));
    spriteSettings("a.png")->setSpriteScale(20);
    spriteSettings("b.png")->setSpriteScale(0.001);
    settings()->setChanged(false, "test");
    ASSERT_FALSE(settings()->isChanged());
    QSignalSpy changes(settings().data(), &GSerializable::propertyChanged);

    SpriteEditor editor(nullptr, model(), nullptr);
    editor.resize(900, 600);
    editor.show();
    select({"a.png", "b.png"});
    select({"a.png"});
    QApplication::processEvents();
    EXPECT_FALSE(settings()->isChanged());
    EXPECT_TRUE(changes.isEmpty());
    EXPECT_EQ(spriteSettings("a.png")->pivotPoint(), QPointF(0.25, 0.123456789));
    EXPECT_EQ(spriteSettings("a.png")->spriteScale(), 20.0);
    EXPECT_FALSE(settings()->globalSpriteSettings()->writePivotPoints());
}

TEST_F(SideBarTest, formatDecidesWhatTheSideBarOffers)
{
    addSprite("a.png", QSize(10, 10));
    addNinePatch("button.9.png", QSize(32, 24), QRect(8, 8, 16, 8));
    sync();
    SpriteEditorSideBar sideBar(nullptr, model());
    sideBar.onSelectionChanged({item("button.9.png")});
    SpriteSettingsPropertyAdapter *adapter = sideBar.adapter(item("button.9.png")->filePath());
    ASSERT_TRUE(adapter);
    EXPECT_EQ(pointMember(adapter->pivotStruct(), "pivotpoint_abs")->value(), QPointF(16, 12));
    EXPECT_TRUE(sideBar.scale9Container()->isEnabled());
    EXPECT_FALSE(sideBar.bordersEditor()->widget()->isHidden());

    settings()->setDataFormat(QStringLiteral("spritesheet-only"));
    EXPECT_FALSE(sideBar.scale9Container()->isEnabled());
    EXPECT_TRUE(sideBar.pivotBox()->isHidden());
    EXPECT_TRUE(sideBar.spriteScaleEditor()->widget()->isEnabled());

    settings()->setDataFormat(QStringLiteral("cocos2d-x"));
    settings()->globalSpriteSettings()->setDefaultPivotPoint(QPointF(0.5, 0.25));
    EXPECT_EQ(sideBar.defaultLabel()->text(), QStringLiteral("Default for new sprites:\n0.5, 0.75"));
    EXPECT_FALSE(sideBar.pivotBox()->isHidden());

    sideBar.onSelectionChanged({});
    EXPECT_TRUE(sideBar.bordersEditor()->widget()->isHidden());
    EXPECT_FALSE(sideBar.spriteScaleEditor()->widget()->isEnabled());
}

// The pivot fields, the sprite scale and the default beside them write one number format, the
// program's, whatever the user's locale: a point, as every other number field of the program.
class SideBarNumbers : public uitest::SpriteEditorFixture, public ::testing::WithParamInterface<const char *>
{
protected:
    void SetUp() override
    {
        uitest::SpriteEditorFixture::SetUp();
        QLocale::setDefault(QLocale(QString::fromLatin1(GetParam())));
    }
    void TearDown() override { QLocale::setDefault(before); }

    QLocale before;
};

TEST_P(SideBarNumbers, fieldsAndDefaultShareThePointFormat)
{
    addSprite("a.png", QSize(10, 10));
    sync();
    settings()->globalSpriteSettings()->setDefaultPivotPoint(QPointF(0.5, 0.25));
    SpriteEditorSideBar sideBar(nullptr, model());
    sideBar.onSelectionChanged({item("a.png")});
    QApplication::processEvents();

    EXPECT_EQ(sideBar.defaultLabel()->text().toStdString(), "Default for new sprites:\n0.5, 0.25");
    auto *scale = qobject_cast<QDoubleSpinBox *>(sideBar.spriteScaleEditor()->widget());
    ASSERT_TRUE(scale);
    EXPECT_EQ(scale->text().toStdString(), "1.0000");
    QStringList shown;
    for (QDoubleSpinBox *spinBox : sideBar.pivotEditor()->widget()->findChildren<QDoubleSpinBox *>())
        shown << spinBox->text();
    // Absolute x and y with 2 decimals, normalized with 5.
    shown.sort();
    EXPECT_EQ(shown.join(QLatin1Char(' ')).toStdString(), "0.50000 0.50000 5.00 5.00");

    // A typed comma is a decimal point, never a separator of thousands: 0,25 is a quarter.
    QDoubleSpinBox *normalizedX = nullptr;
    for (QDoubleSpinBox *spinBox : sideBar.pivotEditor()->widget()->findChildren<QDoubleSpinBox *>())
        if (spinBox->decimals() == 5 && !normalizedX)
            normalizedX = spinBox;
    ASSERT_TRUE(normalizedX);
    normalizedX->selectAll();
    QTest::keyClicks(normalizedX, QStringLiteral("0,25"));
    normalizedX->interpretText();
    EXPECT_DOUBLE_EQ(normalizedX->value(), 0.25);
    EXPECT_DOUBLE_EQ(spriteSettings("a.png")->pivotPoint().x(), 0.25);
}

INSTANTIATE_TEST_SUITE_P(Locales, SideBarNumbers, ::testing::Values("de_DE", "nl_NL", "en_US", "fr_FR"),
                         [](const auto &info) { return std::string(info.param); });

TEST_F(SideBarTest, infoLabelLinksOpenOnlyAsWebOrMailAddresses)
{
    RecordingDesktopLauncher launcher;
    SpriteEditorSideBar sideBar(nullptr, model());
    QLabel *info = sideBar.infoLabel();
    EXPECT_FALSE(info->openExternalLinks());
    emit info->linkActivated(QStringLiteral("file:///usr/bin/xterm"));
    emit info->linkActivated(QStringLiteral("/bin/sh"));
    EXPECT_TRUE(launcher.urls.isEmpty());
    EXPECT_TRUE(launcher.starts.isEmpty());
    emit info->linkActivated(QStringLiteral("https://example.com/pivots"));
    EXPECT_EQ(launcher.urls, QList<QUrl>{QUrl(QStringLiteral("https://example.com/pivots"))});
}

TEST_F(SideBarTest, privateUndoStackStaysShortAndForgetsDeletedAdapters)
{
    addSprite("a.png", QSize(10, 10));
    addSprite("b.png", QSize(10, 10));
    sync();
    SpriteEditorSideBar sideBar(nullptr, model());
    sideBar.onSelectionChanged({item("a.png")});
    SpriteSettingsPropertyAdapter *a = sideBar.adapter(item("a.png")->filePath());
    for (int i = 0; i < 20; ++i) {
        // Alternating properties, so Qt cannot merge the steps.
        a->spriteScaleProperty()->setValue(1.0 + i * 0.1, QStringLiteral("scale"));
        a->scale9EnabledProperty()->setValue(i % 2 == 0, QStringLiteral("nine"));
    }
    EXPECT_LE(sideBar.project()->undoStack()->count(), SpriteEditorSideBar::privateUndoLimit);
    EXPECT_DOUBLE_EQ(spriteSettings("a.png")->spriteScale(), 2.9);

    sideBar.onSelectionChanged({item("b.png")});
    EXPECT_EQ(sideBar.project()->undoStack()->count(), 0);
}

TEST_F(SideBarTest, anErrorWhileBuildingAdaptersLeavesEveryEditorUnbound)
{
    addSprite("a.png", QSize(10, 10));
    addSprite("b.png", QSize(10, 10));
    sync();
    SpriteEditorSideBar sideBar(nullptr, model());
    sideBar.onSelectionChanged({item("a.png")});
    ASSERT_FALSE(sideBar.spriteScaleEditor()->properties().isEmpty());
    settings()->individualSpriteSettings()->entries().remove(GFileName(item("b.png")->filePath()));

    EXPECT_THROW(sideBar.onSelectionChanged({item("a.png"), item("b.png")}), Error);
    EXPECT_TRUE(sideBar.adapters().isEmpty());
    EXPECT_TRUE(sideBar.spriteScaleEditor()->properties().isEmpty());
    EXPECT_TRUE(sideBar.scale9Editor()->properties().isEmpty());
    for (PropertyStructEdit *editor : {sideBar.pivotEditor(), sideBar.bordersEditor()})
        for (const auto &row : editor->editors())
            EXPECT_TRUE(row->properties().isEmpty());
    EXPECT_FALSE(sideBar.spriteScaleEditor()->widget()->isEnabled());
}

} // namespace
