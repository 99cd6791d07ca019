// The scaling-variants dialog, its list and its rows over a real project: presets, the common
// factor of an identical layout, and what the rows write into the variants.
#include "UiTestSupport.h"

#include "exporters/DataExporterInfo.h"
#include "exporters/DataExporterRegistry.h"
#include "qrv_tools/widgets/GCheckBox.h"
#include "qrv_tools/widgets/GComboBox.h"
#include "qrv_tools/widgets/GLineEdit.h"
#include "qrv_tools/widgets/GPopupIcon.h"
#include "settings/AutoSDSettingsList.h"
#include "settings/ProjectController.h"
#include "settings/SpriteSettings.h"
#include "ui/ScalingVariantWidget.h"
#include "ui/ScalingVariantsDialog.h"
#include "ui/ScalingVariantsList.h"

#include <QLabel>
#include <QMessageBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace {

QStringList comboTexts(QComboBox *box)
{
    QStringList texts;
    for (int i = 0; i < box->count(); ++i)
        texts << box->itemText(i);
    return texts;
}

QStringList variantMessages(const GValidationStateList &states)
{
    QStringList texts;
    for (const GValidationState &state : states)
        texts << state.text();
    return texts;
}

void typeInto(QLineEdit *edit, const QString &text)
{
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

// A format whose own preset names a variant that would write outside the output folder.
class OutwardPresetFormat : public DataExporterInfo
{
public:
    OutwardPresetFormat() : DataExporterInfo(QStringLiteral("test-outward-preset"), QStringLiteral("Outward"), QString())
    {
    }
    QSharedPointer<DataExporter> createExporter() const override { return {}; }
    QList<VariantPreset> variantPresets() const override
    {
        VariantPreset preset{QStringLiteral("outward"), {}, false};
        VariantPreset::Variant variant;
        variant.extension = QStringLiteral("../up");
        preset.variants = {variant, variant};
        return {preset};
    }
};

class ScalingVariantsTest : public ::testing::Test
{
protected:
    void TearDown() override { uitest::settle(); }

    QSharedPointer<Settings> settings() const { return controller.settings(); }
    const AutoSDSettingsListPtr &variants() const { return controller.settings()->autoSDSettings(); }
    void setVariants(const QList<QPair<QString, double>> &list)
    {
        variants()->clear();
        for (const auto &[name, scale] : list) {
            auto variant = AutoSDSettingsPtr::create(nullptr);
            variant->setExtension(name);
            variant->setScale(scale);
            variants()->append(variant);
        }
    }
    QList<QPair<QString, double>> stored() const
    {
        QList<QPair<QString, double>> list;
        for (const AutoSDSettingsPtr &variant : *variants())
            list.append({variant->extension(), variant->scale()});
        return list;
    }
    static void choosePreset(ScalingVariantsDialog &dialog, const QString &name)
    {
        const int index = dialog.presetComboBox()->findText(name);
        ASSERT_GE(index, 0) << name.toStdString();
        dialog.presetComboBox()->setCurrentIndex(index);
    }

    ProjectController controller;
};

TEST_F(ScalingVariantsTest, presetListFollowsTheDataFormat)
{
    ScalingVariantsDialog generic(nullptr, settings());
    EXPECT_EQ(comboTexts(generic.presetComboBox()),
              QStringList({"No scaling variants", "generic @2x", "generic @4x", "generic -hd -sd", "generic -hd -md -sd",
                           "folders: /hd/ /sd/", "folders: /hd/ /md/ /sd/", "Custom"}));
    EXPECT_EQ(generic.presetComboBox()->currentText(), "No scaling variants");

    settings()->setDataFormat("cocos2d");
    ScalingVariantsDialog cocos(nullptr, settings());
    EXPECT_EQ(comboTexts(cocos.presetComboBox()),
              QStringList({"No scaling variants", "cocos2d hd/sd", "cocos2d ipad/hd/sd", "Custom"}));
    EXPECT_EQ(cocos.presetComboBox()->currentText(), "No scaling variants");

    // A format that is not registered (its template folder went away) offers the generic ones.
    settings()->SettingsBase::setDataFormat("no-such-format");
    ScalingVariantsDialog unknown(nullptr, settings());
    EXPECT_EQ(unknown.presetComboBox()->count(), 8);
}

TEST_F(ScalingVariantsTest, applyingAPresetReplacesTheVariantsInOneBatch)
{
    ScalingVariantsDialog dialog(nullptr, settings());
    choosePreset(dialog, "generic @4x");
    QSignalSpy listChanged(variants().data(), &GSerializable::propertyChanged);
    dialog.applyButton()->click();

    ASSERT_EQ(listChanged.size(), 1);
    EXPECT_EQ(listChanged[0][0].toString(), "bulk: ScalingVariantsDialog::applyButtonClicked");
    const QList<QPair<QString, double>> expected = {{"@4x", 1.0}, {"@2x", 0.5}, {"", 0.25}};
    EXPECT_EQ(stored(), expected);
    EXPECT_FALSE(settings()->forceIdenticalLayout());
    EXPECT_EQ(dialog.presetComboBox()->currentText(), "generic @4x");
    EXPECT_EQ(dialog.editorList()->rows().size(), 3);

    choosePreset(dialog, "Custom");
    listChanged.clear();
    dialog.applyButton()->click();
    EXPECT_TRUE(listChanged.isEmpty());
    EXPECT_EQ(stored(), expected);
}

TEST_F(ScalingVariantsTest, folderPresetsInstallNamesWithoutSeparators)
{
    ScalingVariantsDialog dialog(nullptr, settings());
    choosePreset(dialog, "folders: /hd/ /sd/");
    dialog.applyButton()->click();
    const QList<QPair<QString, double>> expected = {{"hd", 1.0}, {"sd", 0.5}};
    EXPECT_EQ(stored(), expected);
    EXPECT_EQ(dialog.presetComboBox()->currentText(), "folders: /hd/ /sd/");
}

TEST_F(ScalingVariantsTest, aPresetWithARefusedNameChangesNothingAndSaysWhy)
{
    if (!DataExporterRegistry::instance()->contains(QStringLiteral("test-outward-preset")))
        DataExporterRegistry::instance()->add(new OutwardPresetFormat);
    settings()->setDataFormat("test-outward-preset");
    ScalingVariantsDialog dialog(nullptr, settings());
    choosePreset(dialog, "outward");
    QStringList seen;
    uitest::answerNextMessageBox(QMessageBox::Ok, &seen);
    dialog.applyButton()->click();
    ASSERT_GE(seen.size(), 2);
    EXPECT_EQ(seen[1], "Failed to apply preset");
    EXPECT_EQ(stored(), (QList<QPair<QString, double>>{{"", 1.0}}));
}

TEST_F(ScalingVariantsTest, commonFactorOfAnIdenticalLayout)
{
    const struct
    {
        double second;
        const char *label;
    } cases[] = {{0.3, "Common factor: 10"}, {0.83333, "Common factor: 6"}, {0.5, "Common factor: 2"},
                 {0.7071, "Common factor: ERROR"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.second);
        setVariants({{"a", 1.0}, {"b", c.second}});
        settings()->setForceIdenticalLayout(true);
        ScalingVariantsDialog dialog(nullptr, settings());
        EXPECT_FALSE(dialog.commonFactorLabel()->isHidden());
        EXPECT_EQ(dialog.commonFactorLabel()->text(), c.label);
        const GValidationStateList states = dialog.popupIcon()->validationStates();
        ASSERT_EQ(states.size(), 1);
        EXPECT_EQ(states[0].severity(),
                  QString(c.label).endsWith("ERROR") ? GValidationState::SeverityError : GValidationState::SeverityInfo);
    }
}

TEST_F(ScalingVariantsTest, acceptingAFractionTurnsTheErrorIntoAFactor)
{
    setVariants({{"a", 1.0}, {"b", 0.7071}});
    settings()->setForceIdenticalLayout(true);
    ScalingVariantsDialog dialog(nullptr, settings());
    ASSERT_EQ(dialog.commonFactorLabel()->text(), "Common factor: ERROR");
    EXPECT_TRUE(variantMessages(dialog.popupIcon()->validationStates())[0].contains("Could not derive a common factor"));

    ScalingVariantWidget *second = dialog.editorList()->rows().at(1);
    ASSERT_FALSE(second->acceptFractionCheckBox()->isHidden());
    second->acceptFractionCheckBox()->click();
    EXPECT_TRUE(variants()->at(1)->acceptFractionalValues());
    EXPECT_EQ(dialog.commonFactorLabel()->text(), "Common factor: 1");
    const QString info = variantMessages(dialog.popupIcon()->validationStates()).join("");
    EXPECT_TRUE(info.contains("<tr><td>1 * 1</td><td> = 1</td></tr>")) << info.toStdString();
    EXPECT_TRUE(info.contains("<tr><td>1 * 0.7071</td><td> = 0.7071 (accepted as fraction)</td></tr>"))
        << info.toStdString();
}

TEST_F(ScalingVariantsTest, identicalLayoutOffHidesTheFactorAndTheFractionFlags)
{
    setVariants({{"a", 1.0}, {"b", 0.7071}});
    ScalingVariantsDialog dialog(nullptr, settings());
    EXPECT_TRUE(dialog.commonFactorLabel()->isHidden());
    EXPECT_TRUE(dialog.popupIcon()->validationStates().isEmpty());
    EXPECT_TRUE(dialog.editorList()->rows().at(0)->acceptFractionCheckBox()->isHidden());

    dialog.forceIdenticalLayoutCheckBox()->click();
    EXPECT_TRUE(settings()->forceIdenticalLayout());
    EXPECT_FALSE(dialog.commonFactorLabel()->isHidden());
    EXPECT_FALSE(dialog.editorList()->rows().at(0)->acceptFractionCheckBox()->isHidden());
}

TEST_F(ScalingVariantsTest, spriteFilterOrPolygonTrimRuleOutIdenticalLayout)
{
    setVariants({{"a", 1.0}, {"b", 0.5}});
    settings()->setForceIdenticalLayout(true);
    ScalingVariantsDialog dialog(nullptr, settings());
    GCheckBox *box = dialog.forceIdenticalLayoutCheckBox();
    ASSERT_TRUE(box->isChecked());

    typeInto(dialog.editorList()->rows().at(1)->filterEdit(), "sd/");
    EXPECT_EQ(variants()->at(1)->spriteFilter(), "sd/");
    EXPECT_FALSE(settings()->forceIdenticalLayout());
    EXPECT_FALSE(box->isEnabled());
    EXPECT_FALSE(box->isChecked());
    EXPECT_TRUE(dialog.commonFactorLabel()->isHidden());
    EXPECT_FALSE(box->toolTip().isEmpty());

    dialog.editorList()->rows().at(1)->filterEdit()->clear();
    EXPECT_TRUE(box->isEnabled());
    EXPECT_FALSE(box->isChecked());

    settings()->setForceIdenticalLayout(true);
    settings()->globalSpriteSettings()->setTrimMode(SpriteSettingsEnums::Polygon);
    ScalingVariantsDialog polygon(nullptr, settings());
    EXPECT_FALSE(polygon.forceIdenticalLayoutCheckBox()->isEnabled());
    EXPECT_FALSE(settings()->forceIdenticalLayout());
}

TEST_F(ScalingVariantsTest, addNamesNewVariantsAfterTheFirstFreeNumber)
{
    ScalingVariantsDialog dialog(nullptr, settings());
    ScalingVariantsList *list = dialog.editorList();
    list->addItem();
    list->addItem();
    EXPECT_EQ(list->variantNames(), QStringList({"", "v1", "v2"}));
    ASSERT_EQ(list->rows().size(), 3);
    EXPECT_EQ(list->rows().last()->nameEdit()->text(), "v2");

    // A name differing only in case is no clash; a gap is filled.
    setVariants({{"V1", 1.0}, {"v1", 0.5}, {"v3", 0.25}});
    list->rebuild();
    list->addItem();
    EXPECT_EQ(list->variantNames().last(), "v2");
}

TEST_F(ScalingVariantsTest, equalNamesAreReportedOnBothRowsUntilOneIsRenamed)
{
    setVariants({{"hd", 1.0}, {"sd", 0.5}});
    ScalingVariantsDialog dialog(nullptr, settings());
    const QList<ScalingVariantWidget *> rows = dialog.editorList()->rows();
    typeInto(rows[1]->nameEdit(), "hd");
    EXPECT_EQ(variants()->at(1)->extension(), "hd");
    const QString duplicate = "A variant with this name already exists";
    EXPECT_EQ(variantMessages(rows[0]->nameEdit()->validationStates()), QStringList({duplicate}));
    EXPECT_EQ(variantMessages(rows[1]->nameEdit()->validationStates()), QStringList({duplicate}));

    typeInto(rows[1]->nameEdit(), "md");
    EXPECT_EQ(variants()->at(1)->extension(), "md");
    EXPECT_TRUE(rows[0]->nameEdit()->validationStates().isEmpty());
    EXPECT_TRUE(rows[1]->nameEdit()->validationStates().isEmpty());
}

TEST_F(ScalingVariantsTest, aNameThatWouldLeaveTheOutputFolderIsShownButNotStored)
{
    ScalingVariantsDialog dialog(nullptr, settings());
    ScalingVariantWidget *row = dialog.editorList()->rows().at(0);
    row->nameEdit()->setText("../x");
    EXPECT_EQ(variants()->at(0)->extension(), "");
    EXPECT_FALSE(GValidationState::hasNoErrors(row->nameEdit()->validationStates()));
}

// A scale outside 0.01 … 10 would be handed to the packer as it stands, so it is reported but
// not written; the fix button writes the nearest allowed value.
TEST_F(ScalingVariantsTest, scaleOutsideTheRangeIsReportedAndNotStored)
{
    ScalingVariantsDialog dialog(nullptr, settings());
    ScalingVariantWidget *row = dialog.editorList()->rows().at(0);
    const struct
    {
        const char *typed;
        double stored;
        const char *message;
    } cases[] = {{"0.5", 0.5, nullptr},
                 {"0.005", 0.5, "Minimum scale is 0.01"},
                 {"10", 10.0, nullptr},
                 {"10.5", 10.0, "Maximum scale is 10"},
                 {"20", 10.0, "Maximum scale is 10"},
                 {"0.25x", 10.0, "Value must be an floating point number"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        // One edit of the whole text, as a paste: typing stores each valid prefix on its way.
        row->scaleBox()->setEditText(c.typed);
        EXPECT_EQ(variants()->at(0)->scale(), c.stored);
        const QStringList shown = variantMessages(row->scaleBox()->validationStates());
        EXPECT_EQ(shown, c.message ? QStringList({c.message}) : QStringList());
    }

    row->scaleBox()->setEditText("0.005");
    const GValidationStateList states = row->scaleBox()->validationStates();
    ASSERT_EQ(states.size(), 1);
    ASSERT_EQ(states[0].buttons().size(), 1);
    EXPECT_EQ(states[0].buttons()[0]->text(), "Set 0.01");
    states[0].buttons()[0]->exec();
    EXPECT_EQ(variants()->at(0)->scale(), 0.01);
    EXPECT_TRUE(row->scaleBox()->validationStates().isEmpty());
}

TEST_F(ScalingVariantsTest, choosingAScaleEntryWritesItsValue)
{
    ScalingVariantsDialog dialog(nullptr, settings());
    ScalingVariantWidget *row = dialog.editorList()->rows().at(0);
    row->scaleBox()->setCurrentIndex(row->scaleBox()->findText("0.83333 ( 768 -> 640)"));
    EXPECT_EQ(row->scaleBox()->currentText(), "0.83333");
    EXPECT_DOUBLE_EQ(variants()->at(0)->scale(), 0.83333);
}

TEST_F(ScalingVariantsTest, buttonsFollowThePositionAndMovesKeepTheOrder)
{
    ScalingVariantsDialog single(nullptr, settings());
    ScalingVariantWidget *only = single.editorList()->rows().at(0);
    EXPECT_FALSE(only->upButton()->isEnabled());
    EXPECT_FALSE(only->downButton()->isEnabled());
    EXPECT_FALSE(only->deleteButton()->isEnabled());
    single.editorList()->deleteVariant(0);
    EXPECT_EQ(variants()->size(), 1);

    setVariants({{"a", 1.0}, {"b", 0.5}, {"c", 0.25}});
    ScalingVariantsDialog dialog(nullptr, settings());
    ScalingVariantsList *list = dialog.editorList();
    EXPECT_FALSE(list->rows().first()->upButton()->isEnabled());
    EXPECT_TRUE(list->rows().first()->downButton()->isEnabled());
    EXPECT_FALSE(list->rows().last()->downButton()->isEnabled());

    list->moveUp(0);
    list->moveDown(2);
    EXPECT_EQ(list->variantNames(), QStringList({"a", "b", "c"}));
    list->rows().at(2)->upButton()->click();
    EXPECT_EQ(list->variantNames(), QStringList({"a", "c", "b"}));
    list->rows().at(1)->deleteButton()->click();
    EXPECT_EQ(list->variantNames(), QStringList({"a", "b"}));
    ASSERT_EQ(list->rows().size(), 2);
    EXPECT_EQ(list->rows().at(1)->index(), 1);
    EXPECT_EQ(list->rows().at(1)->nameEdit()->text(), "b");
}

} // namespace
