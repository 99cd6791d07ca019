// Every offered language at the default window size: each page of the settings column (the
// simple page, the advanced page with every box open) shows its labels, buttons, fields and
// lists whole, without a sideways scroll, and so do the scaling-variants and publish dialogs.
// And with a hint showing, the columns still fit a small screen at 200 %.
#include "SpriteTreeFixture.h"
#include "UiTestSupport.h"
#include "common/ClippedWidgets.h"

#include "qrv_tools/online/GHelpBox.h"
#include "qrv_tools/shell/TranslationManager.h"
#include "qrv_tools/widgets/GHelpZone.h"
#include "qrv_tools/widgets/GSideBar.h"
#include "settings/AutoSDSettings.h"
#include "settings/AutoSDSettingsList.h"
#include "settings/Settings.h"
#include "sprites/PackedResult.h"
#include "ui/MainWindow.h"
#include "ui/PresentationModel.h"
#include "ui/PublishDialog.h"
#include "ui/ScalingVariantsDialog.h"
#include "ui/SpriteSheetEditor.h"
#include "ui/TextureSettings.h"
#include "ui/TreeModel.h"
#include "ui/UiProjectController.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QScrollArea>
#include <QTest>

namespace {

const char *const offeredLanguages[] = {"en", "de", "fr", "es", "it", "pt-BR", "pl", "nl", "ja", "ko", "zh-CN", "zh-TW"};

// Formats whose data box shows the most rows of their kinds: file names with options, and the
// texture filter boxes.
const QStringList dataFormats = {"json-array", "libgdx"};

class TranslatedLayoutsTest : public ::testing::TestWithParam<const char *>
{
protected:
    void SetUp() override
    {
        TranslationManager &translations = TranslationManager::instance();
        translations.install(QCoreApplication::instance());
        previous = translations.language();
        ASSERT_TRUE(translations.availableLanguages().contains(language()));
        translations.setLanguage(language());

        MosaicryApplication::instance()->openQueuedFiles();
        window = new MainWindow;
        window->newProject();
        project.settings = window->projectController()->settings();
        project.settings->addFiles("default", {project.image("a.png"), project.image("b.png")});
        window->presentationModel()->treeModel()->syncSpriteList(project.scan(), project.spriteSettings());
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        // The offscreen screen is smaller than the window's default size; once the window has
        // been fitted to it, it gets that size all the same.
        uitest::settle();
        window->resize(1300, 750);
        uitest::settle();
        ASSERT_EQ(window->size(), QSize(1300, 750));
    }
    void TearDown() override
    {
        uitest::closeAllWindows();
        TranslationManager::instance().setLanguage(previous);
    }

    static QString language() { return QString::fromLatin1(GetParam()); }
    QWidget *settingsColumn() const
    {
        return window->findChild<QScrollArea *>(QStringLiteral("settingsScrollArea"))->parentWidget();
    }
    // The findings of one state, each with the language and the state it was seen in.
    void collect(const QString &state, const QWidget *root)
    {
        uitest::settle();
        for (const QString &line : clipped::clippedWidgets(root))
            findings << QStringLiteral("%1, %2: %3").arg(language(), state, line);
    }

    uitest::SpriteProject project;
    MainWindow *window = nullptr;
    QString previous;
    QStringList findings;
};

TEST_P(TranslatedLayoutsTest, settingsPagesShowEveryTextWhole)
{
    SpriteSheetEditor *editor = window->sheetEditor();
    for (const QString &format : dataFormats) {
        window->projectController()->setDataFormat(format, true);
        editor->showSimpleSettings();
        collect(format + QStringLiteral(", simple page"), settingsColumn());
        editor->showAdvancedSettings();
        const QList<GSideBarBox *> boxes = editor->advancedSettings()->findChild<GSideBar *>()->boxes();
        ASSERT_EQ(boxes.size(), 5);
        for (GSideBarBox *box : boxes)
            box->setExpanded(true);
        collect(format + QStringLiteral(", advanced page"), settingsColumn());
    }
    EXPECT_TRUE(findings.isEmpty()) << findings.join(QLatin1Char('\n')).toStdString();
}

TEST_P(TranslatedLayoutsTest, scalingVariantsDialogShowsEveryTextWhole)
{
    // Three rows, each with its identical-layout row shown.
    AutoSDSettingsList &variants = *project.settings->autoSDSettings();
    variants.clear();
    for (const auto &[name, scale] : {std::pair{"@2x", 1.0}, std::pair{"", 0.5}, std::pair{"@sd", 0.25}}) {
        auto variant = AutoSDSettingsPtr::create(nullptr);
        variant->setExtension(QString::fromLatin1(name));
        variant->setScale(scale);
        variants.append(variant);
    }
    project.settings->setForceIdenticalLayout(true);
    ScalingVariantsDialog dialog(window, project.settings);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    collect(QStringLiteral("scaling variants"), &dialog);
    EXPECT_TRUE(findings.isEmpty()) << findings.join(QLatin1Char('\n')).toStdString();
}

TEST_P(TranslatedLayoutsTest, publishDialogShowsEveryTextWhole)
{
    auto *dialog = new PublishDialog(window);
    dialog->setOutputFilesProvider([this] { return QStringList{project.path("out/sheet.png")}; });
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
    collect(QStringLiteral("publish, waiting"), dialog);
    dialog->activity(1, QStringLiteral("Writing sheet.png"));
    dialog->warning(QStringLiteral("a warning"));
    dialog->error(QStringLiteral("an error"));
    collect(QStringLiteral("publish, running"), dialog);
    dialog->done();
    collect(QStringLiteral("publish, finished"), dialog);
    delete dialog;
    EXPECT_TRUE(findings.isEmpty()) << findings.join(QLatin1Char('\n')).toStdString();
}

// 1366 x 768 at 200 % leaves 683 x 384 device-independent pixels: with the help zone showing
// the hint with three buttons, the sprite tree, the sheet and the settings column still fit
// there side by side in every language.
TEST_P(TranslatedLayoutsTest, aHintLeavesTheColumnsNarrowEnoughForASmallScreenAtDoubleScale)
{
    project.settings->setDataFormat(QStringLiteral("json-array"));
    window->sheetEditor()->updateFromResult(PackedResult());
    // The hints come from a validation queued after the change: wait for the box, not a while.
    const auto hints = [this] {
        int shown = 0;
        for (GHelpBox *box : window->sheetEditor()->helpZone()->findChildren<GHelpBox *>())
            shown += box->isVisible() && box->item().solutions().size() == 3 ? 1 : 0;
        return shown;
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return hints() == 1; }, 10000)) << "the Phaser or PixiJS hint: " << hints();
    uitest::settle();
    for (bool simple : {true, false}) {
        if (simple)
            window->sheetEditor()->showSimpleSettings();
        else
            window->sheetEditor()->showAdvancedSettings();
        uitest::settle();
        const QWidget *columns = window->centralWidget();
        const QSize minimum = columns->minimumSizeHint().expandedTo(columns->minimumSize());
        EXPECT_LE(minimum.width(), 683) << language().toStdString() << (simple ? ", simple" : ", advanced");
        EXPECT_LE(window->minimumSizeHint().height(), 384) << language().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, TranslatedLayoutsTest, ::testing::ValuesIn(offeredLanguages),
                         [](const ::testing::TestParamInfo<const char *> &info) {
                             return QString::fromLatin1(info.param).replace(QLatin1Char('-'), QLatin1Char('_')).toStdString();
                         });

} // namespace
