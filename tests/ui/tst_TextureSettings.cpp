// The advanced settings side bar as a whole: its boxes in order, their open state in the view
// state, the switch to the simple panel, deprecated data-format ids, and the label column and
// widths shared by all boxes.
#include "UiTestSupport.h"

#include "qrv_tools/core/SharedConstants.h"

#include "exporters/DataExporterInfo.h"
#include "exporters/DataExporterRegistry.h"
#include "exporters/ExporterPropertyInfo.h"
#include "exporters/FileTypeInfo.h"
#include "qrv_tools/shell/GFileDialog.h"
#include "qrv_tools/core/GSettings.h"
#include "qrv_tools/widgets/GCheckBox.h"
#include "qrv_tools/widgets/GComboBox.h"
#include "qrv_tools/widgets/GSideBar.h"
#include "qrv_tools/widgets/GTextButton.h"
#include "qrv_tools/widgets/GSpinBox.h"
#include "settings/SettingsReaderWriter.h"
#include "ui/AdvancedSettingsForm.h"
#include "ui/LabelColumn.h"
#include "ui/SettingsBoxTools.h"
#include "ui/SpriteSettingsForm.h"
#include "ui/TextureSettings.h"
#include "ui/TextureSettingsDataFile.h"
#include "ui/TextureSettingsNormals.h"
#include "ui/TextureSettingsSprites.h"
#include "ui/TextureSettingsTextureFile.h"
#include "ui/MainWindowController.h"
#include "ui/SpriteSheetEditor.h"
#include "ui/StatusBar.h"
#include "ui/UiProjectController.h"

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QUuid>

#include <gtest/gtest.h>

namespace {

// A format whose option label is far wider than every fixed label of the boxes.
class LongOptionLabelFormat : public DataExporterInfo
{
public:
    // Registers as test-long-option-label with one data file type and one Bool property, whose
    // label sets the column width in the label test.
    LongOptionLabelFormat()
        : DataExporterInfo(QStringLiteral("test-long-option-label"), QStringLiteral("Long Option"), QString())
    {
        addFileType(new FileTypeInfo(QStringLiteral("data"), QStringLiteral("Data file"), QStringLiteral("txt"),
                                     QStringLiteral("the data")));
        addProperty(new ExporterPropertyInfo(QStringLiteral("wide"), id(), ExporterPropertyInfo::Bool,
                                             QStringLiteral("An option label wider than any other one"),
                                             QStringLiteral("tip"), QStringLiteral("false"), false));
    }
    // A null exporter: the panel only reads the info, never exports.
    QSharedPointer<DataExporter> createExporter() const override { return {}; }
};

// Every message box that opens while the panel is built: title, text; answered with OK.
class MessageBoxRecorder
{
public:
    // A zero-interval timer fires whenever the event loop runs, including the nested loop of a
    // modal box. Boxes opened during build are therefore seen and closed, and build can return.
    MessageBoxRecorder()
    {
        QObject::connect(&mTimer, &QTimer::timeout, [this] {
            for (QWidget *widget : QApplication::topLevelWidgets()) {
                auto *box = qobject_cast<QMessageBox *>(widget);
                if (!box || !box->isVisible())
                    continue;
                // Two entries per box, title then text, so a size of 2 means exactly one box.
                seen << box->windowTitle() << box->text();
                box->button(QMessageBox::Ok)->click();
            }
        });
        // Starts at construction, so a recorder must exist before build is called.
        mTimer.start(0);
    }
    QStringList seen;

private:
    QTimer mTimer;
};

// An empty group of the test's settings store, as a window's view state would be.
class ViewStateStore : public GSettings
{
public:
    // A random group name gives every store an empty group that no other store or test shares.
    ViewStateStore() { beginGroup(QStringLiteral("viewstate-") + QUuid::createUuid().toString(QUuid::Id128)); }
};

class AdvancedSidebar : public ::testing::Test
{
protected:
    // Every test starts from a new cocos2d-x project on the controller's settings.
    void SetUp() override { SettingsReaderWriter::staticNew(settings, QStringLiteral("cocos2d-x")); }
    // Replacing panel destroys any earlier panel first. The tall size gives every box room, and
    // settle lets the layout finish before anything is measured.
    TextureSettings *build()
    {
        panel.reset(new TextureSettings(nullptr, &controller));
        panel->resize(360, 1400);
        panel->show();
        uitest::settle();
        return panel.get();
    }
    QList<GSideBarBox *> boxes() const { return panel->sideBar()->boxes(); }

    // Declared before settings, which is read from it during construction. The panel, declared
    // last, is destroyed first.
    UiProjectController controller{nullptr};
    QSharedPointer<Settings> settings = controller.settings();
    std::unique_ptr<TextureSettings> panel;
};

TEST_F(AdvancedSidebar, holdsTheBoxesInOrderUnderTheHeading)
{
    build();
    QStringList names;
    for (GSideBarBox *box : boxes())
        names << box->objectName();
    EXPECT_EQ(names, QStringList({"datafilesettings", "texturesettings", "layoutsettings", "spritesettings",
                                  "normalmapsettings"}));
    EXPECT_EQ(panel->objectName(), "TextureSettings");
    auto *heading = panel->findChild<QLabel *>("settingsHeading");
    ASSERT_TRUE(heading);
    EXPECT_EQ(heading->text(), "Settings");
    EXPECT_EQ(boxes().at(1)->title()->button()->text(), "Texture");
    EXPECT_EQ(boxes().at(2)->title()->button()->text(), "Layout");
    EXPECT_EQ(boxes().at(4)->title()->button()->text(), "Normal maps");

    // The button row sits below the last box and is no box.
    auto *button = panel->findChild<QPushButton *>("simpleSettingsButton");
    ASSERT_TRUE(button);
    EXPECT_EQ(button->text(), "<< Basic settings");
    // Compares the top edges in panel coordinates: the button must lie below the top of the last
    // box.
    EXPECT_GT(button->mapTo(panel.get(), QPoint()).y(), boxes().last()->mapTo(panel.get(), QPoint()).y());
    QSignalSpy simple(panel.get(), &TextureSettings::showSimpleSettings);
    button->click();
    EXPECT_EQ(simple.count(), 1);
}

TEST_F(AdvancedSidebar, restoreOpensAllOnAnEmptyStoreAndSaveWritesOneKeyPerBox)
{
    build();
    for (GSideBarBox *box : boxes())
        box->setExpanded(false);
    // With no keys at all, restore opens every box, even ones collapsed just before.
    ViewStateStore empty;
    panel->restoreState(empty);
    for (GSideBarBox *box : boxes())
        EXPECT_TRUE(box->isExpanded()) << box->objectName().toStdString();

    ViewStateStore store;
    // Only this one key is present. The other boxes have none and open.
    store.setValue("spritesettings-expanded", false);
    panel->restoreState(store);
    for (GSideBarBox *box : boxes())
        EXPECT_EQ(box->isExpanded(), box->objectName() != "spritesettings") << box->objectName().toStdString();
    // Collapsing a box also hides its content widget.
    EXPECT_TRUE(panel->spriteSettings()->contentWidget()->isHidden());

    ViewStateStore saved;
    panel->saveState(saved);
    QStringList expected;
    for (GSideBarBox *box : boxes())
        expected << box->objectName() + "-expanded";
    expected.sort();
    // Save writes exactly one "<objectName>-expanded" key per box and nothing else.
    EXPECT_EQ(saved.allKeys(), expected);
    for (GSideBarBox *box : boxes())
        EXPECT_EQ(saved.value(box->objectName() + "-expanded").toBool(), box->objectName() != "spritesettings");
}

TEST_F(AdvancedSidebar, pixijsIsSwitchedSilently)
{
    // The qualified call uses the base class setter, not any override in Settings, to store the
    // old id as is. Clearing the changed flag afterwards means any change seen later comes from
    // build.
    settings->SettingsBase::setDataFormat(QStringLiteral("pixijs"));
    settings->setChanged(false, "test");
    MessageBoxRecorder boxes;
    build();
    // pixijs becomes pixijs4 with no message box.
    EXPECT_EQ(settings->dataFormat(), "pixijs4");
    EXPECT_TRUE(boxes.seen.isEmpty()) << boxes.seen.join(" | ").toStdString();
}

TEST_F(AdvancedSidebar, anotherAliasIsExplainedSwitchedAndMarksTheProjectChanged)
{
    settings->SettingsBase::setDataFormat(QStringLiteral("facebook"));
    settings->setChanged(false, "test");
    MessageBoxRecorder boxes;
    build();
    // facebook becomes spark, the project counts as changed, and exactly one box names both ids.
    EXPECT_EQ(settings->dataFormat(), "spark");
    EXPECT_TRUE(settings->isChanged());
    ASSERT_EQ(boxes.seen.size(), 2);
    EXPECT_EQ(boxes.seen[0], "Exporter info upgraded");
    EXPECT_TRUE(boxes.seen[1].contains("<tt>facebook</tt>")) << boxes.seen[1].toStdString();
    EXPECT_TRUE(boxes.seen[1].contains("<tt>spark</tt>")) << boxes.seen[1].toStdString();
}

TEST_F(AdvancedSidebar, registeredAndUnknownIdsAreLeftAlone)
{
    // A registered id and an unknown one both keep their id, the unchanged flag, and no box. Each
    // pass rebuilds the panel.
    for (const QString &id : {QStringLiteral("cocos2d-v2"), QStringLiteral("no-such-format")}) {
        settings->SettingsBase::setDataFormat(id);
        settings->setChanged(false, "test");
        MessageBoxRecorder boxes;
        build();
        EXPECT_EQ(settings->dataFormat(), id);
        EXPECT_FALSE(settings->isChanged()) << id.toStdString();
        EXPECT_TRUE(boxes.seen.isEmpty()) << id.toStdString();
    }
}

TEST_F(AdvancedSidebar, narrowSpinBoxesAreWidenedAndTextlessCheckBoxesKeptToTheirIndicator)
{
    build();
    Ui::SpriteSettings &sprites = *panel->spriteSettings()->form();
    // These five spin boxes are capped at 80 pixels, while the divisor and JPEG quality boxes keep
    // no cap.
    for (GSpinBoxUInt *box : {sprites.trimMarginSpinBox, sprites.alphaThresholdSpinBox, sprites.extrudeSpinBox,
                              sprites.borderPaddingSpinBox, sprites.shapePaddingSpinBox})
        EXPECT_EQ(box->maximumWidth(), 80) << box->objectName().toStdString();
    EXPECT_EQ(sprites.commonDivisorX->maximumWidth(), QWIDGETSIZE_MAX);
    EXPECT_EQ(panel->textureFileSettings()->form()->jpgQualitySpinBox->maximumWidth(), QWIDGETSIZE_MAX);

    GCheckBox *flip = panel->textureFileSettings()->form()->flipYCheckBox;
    // A check box without text is held to the width of its indicator, which is its size hint.
    EXPECT_EQ(flip->maximumWidth(), flip->sizeHint().width());
}

TEST_F(AdvancedSidebar, editorsShowTheHelpOfTheirLabel)
{
    build();
    Ui::SpriteSettings &sprites = *panel->spriteSettings()->form();
    EXPECT_TRUE(sprites.trimCropComboBox->toolTip().contains("Trim / Crop"));
    EXPECT_EQ(sprites.extrudeSpinBox->toolTip(), sprites.extrudeLabel->toolTip());
    Ui::AdvancedSettings &texture = *panel->textureFileSettings()->form();
    EXPECT_EQ(texture.ditheringComboBox->toolTip(), texture.ditheringLabel->toolTip());
    // An editor may also carry no help at all.
    EXPECT_TRUE(texture.etc2QualityLevel->toolTip().isEmpty());
}

TEST_F(AdvancedSidebar, labelColumnHasOneWidthAlsoAfterTheDataBoxRebuiltItsRows)
{
    // The registry persists across tests in the process, so the format is added only when it is
    // not there yet.
    if (!DataExporterRegistry::instance()->contains(QStringLiteral("test-long-option-label")))
        DataExporterRegistry::instance()->add(new LongOptionLabelFormat);
    build();
    uitest::settle();
    auto labelsOfAllBoxes = [this] {
        QList<QLabel *> labels;
        for (GSideBarBox *box : boxes())
            labels += collectFormLabels(box);
        return labels;
    };
    auto expectOneWidth = [&](const char *when) {
        const QList<QLabel *> labels = labelsOfAllBoxes();
        // Expects more than 20 labels gathered from all boxes, so the check cannot pass on a
        // near-empty form.
        EXPECT_GT(labels.size(), 20) << when;
        // The column width must lie between uniformLabelWidth with 0 as its second argument and
        // uniformLabelWidth with its default.
        const int width = panel->labelColumn()->width();
        EXPECT_GE(width, uniformLabelWidth(labels, 0)) << when;
        EXPECT_LE(width, uniformLabelWidth(labels)) << when;
        for (QLabel *label : labels) {
            // Minimum and maximum both equal the column width, which fixes every label, hidden
            // ones included, to one width.
            EXPECT_EQ(label->minimumWidth(), width) << when << " " << label->objectName().toStdString();
            EXPECT_EQ(label->maximumWidth(), width) << when << " " << label->objectName().toStdString();
            EXPECT_TRUE(label->alignment() & Qt::AlignRight) << label->objectName().toStdString();
            if (label->isHidden())
                continue;
            // A label wider than the column wraps, and no piece a line may not break is wider.
            EXPECT_EQ(label->wordWrap(), labelLineWidth(label) > width) << when << " " << label->objectName().toStdString();
            EXPECT_LE(labelUnbreakableWidth(label), width) << when << " " << label->text().toStdString();
        }
        return width;
    };
    // At the width it asks for, the panel has room for every label of the boxes on one line.
    panel->resize(panel->sizeHint().width(), 1400);
    uitest::settle();
    const int before = expectOneWidth("at first");
    for (QLabel *label : labelsOfAllBoxes())
        EXPECT_TRUE(label->isHidden() || !label->wordWrap()) << label->text().toStdString();

    // The long option's label wraps rather than push the fields out of the panel; the others stay
    // on one line, and the column is as wide as the panel's room.
    controller.setDataFormat(QStringLiteral("test-long-option-label"), true);
    uitest::settle();
    EXPECT_GE(expectOneWidth("after the rebuild"), before);
    // A label in another box must follow the new width too.
    EXPECT_EQ(panel->spriteSettings()->form()->trimLabel->minimumWidth(), panel->labelColumn()->width());
    for (QLabel *label : labelsOfAllBoxes()) {
        if (label->isHidden())
            continue;
        // Only the long option's label wraps.
        EXPECT_EQ(label->wordWrap(), label->text().startsWith(QStringLiteral("An option label wider")))
            << label->text().toStdString();
    }

    // The separator spans both columns and is no label of the column.
    for (QLabel *label : labelsOfAllBoxes())
        EXPECT_NE(label->objectName(), "trimSeparator");
}

// A new spritesheet-only project has no texture name, so browsing asks "Save Texture as ..." and
// stores the chosen path as the name.
TEST_F(AdvancedSidebar, publishingWithoutTextureNameOpensSaveTextureAs)
{
    SettingsReaderWriter::staticNew(settings, QStringLiteral("spritesheet-only"));
    ASSERT_TRUE(settings->textureFileName().isEmpty());
    build();
    QStringList captions;
    const QString chosen = QDir(uitest::settingsFolder()).filePath("published/sheet.png");
    // The answerer replaces the dialog and is cleared right after, so later tests do not get this
    // answer.
    GFileDialog::setTestAnswerer([&](const GFileDialog::Request &request) {
        captions << request.caption;
        return QStringList{chosen};
    });
    panel->browseTextureFile();
    GFileDialog::setTestAnswerer(nullptr);
    EXPECT_EQ(captions, QStringList{"Save Texture as ..."});
    EXPECT_EQ(settings->textureFileName().path(), chosen);
}

TEST_F(AdvancedSidebar, browseDataFileOpensOnlyTheNamedKindsField)
{
    build();
    const QStringList kinds = settings->dataExporterInfo()->fileTypeNames();
    ASSERT_GE(kinds.size(), 2);
    const QString chosen = QDir(uitest::settingsFolder()).filePath("browsed/sheet-second-kind.h");
    int asked = 0;
    GFileDialog::setTestAnswerer([&](const GFileDialog::Request &) {
        ++asked;
        return QStringList{chosen};
    });
    // An upper-cased kind and an unknown kind open no dialog: only the exact kind name is matched.
    panel->browseDataFile(kinds[1].toUpper());
    panel->browseDataFile(QStringLiteral("no-such-kind"));
    EXPECT_EQ(asked, 0);
    panel->browseDataFile(kinds[1]);
    GFileDialog::setTestAnswerer(nullptr);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(settings->dataFileNameOfType(kinds[1]), chosen);
    // Only the named kind's file name is set.
    EXPECT_NE(settings->dataFileNameOfType(kinds[0]), chosen);
}

// The publish step of the window asks the side bar for the missing texture name.
TEST(AdvancedSidebarPublishing, aSheetOnlyProjectWithoutTextureNameOpensSaveTextureAs)
{
    constants::setWebSiteAddressOverride(QStringLiteral("https://127.0.0.1:9"));
    auto host = std::make_unique<QWidget>();
    // The controller, the status bar and the sheet editor are made with the host as parent, and
    // the editor is wired to the controller.
    auto *controller = new MainWindowController(host.get());
    auto *statusBar = new StatusBar(host.get());
    auto *editor = new SpriteSheetEditor(host.get(), controller->projectController(), statusBar);
    controller->setSheetEditor(editor, statusBar);
    const QSharedPointer<Settings> settings = controller->projectController()->settings();
    SettingsReaderWriter::staticNew(settings, QStringLiteral("spritesheet-only"));
    // Clears the texture name, and the default name must be empty as well, so publish has no name
    // to fall back on.
    settings->setTextureFileName(GFileName());
    ASSERT_TRUE(settings->defaultTextureFileName().isEmpty());

    QStringList captions;
    // An empty answer stands for a cancelled dialog: the texture name stays empty afterwards.
    GFileDialog::setTestAnswerer([&](const GFileDialog::Request &request) {
        captions << request.caption;
        return QStringList();
    });
    controller->publish(false);
    GFileDialog::setTestAnswerer(nullptr);
    EXPECT_EQ(captions, QStringList{"Save Texture as ..."});
    EXPECT_TRUE(settings->textureFileName().isEmpty());

    // The controller is shut down before the host goes. settle then runs what is left from the
    // teardown.
    controller->shutdown();
    host.reset();
    delete controller;
    uitest::settle();
}

} // namespace
