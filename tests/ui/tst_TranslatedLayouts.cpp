// Every offered language at the default window size: each page of the settings column (the
// simple page, the advanced page with every box open) and the sprite editor's side bar show
// their labels, buttons, fields and lists whole, without a sideways scroll, and so do the
// scaling-variants and publish dialogs. And the whole window fits a small screen at 200 %.
#include "SheetSceneSupport.h"
#include "SpriteTreeFixture.h"
#include "UiTestSupport.h"
#include "WindowStates.h"
#include "common/ClippedWidgets.h"
#include "common/ScalingVariantsSample.h"

#include "qrv_tools/online/GHelpBox.h"
#include "qrv_tools/shell/TranslationManager.h"
#include "qrv_tools/widgets/GHelpZone.h"
#include "qrv_tools/widgets/GSideBar.h"
#include "qrv_tools/widgets/ZoomWidget.h"
#include "settings/Settings.h"
#include "sprites/PackedResult.h"
#include "ui/DisplayOutlinesButton.h"
#include "ui/MainWindow.h"
#include "ui/PresentationModel.h"
#include "ui/PublishDialog.h"
#include "ui/ScalingVariantsDialog.h"
#include "ui/SpriteEditor.h"
#include "ui/SpriteSheetEditor.h"
#include "ui/StatusBar.h"
#include "ui/TextureSettings.h"
#include "ui/TreeModel.h"
#include "ui/UiProjectController.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QScrollArea>
#include <QSplitter>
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
    testutils::setThreeScalingVariants(*project.settings);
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

// 1366 x 768 at 200 % leaves 683 x 384 device-independent pixels. The whole window fits there
// in every language: the sprite tree, the sheet with the help zone showing the hint with three
// buttons or three hints at once, either settings page, and the status bar with all its controls,
// a long status and the spinner; and the sprite editor with every row of its side bar.
TEST_P(TranslatedLayoutsTest, theWholeWindowFitsASmallScreenAtDoubleScale)
{
    const QSize smallest(683, 384);
    const auto checkMinimum = [&](const QString &state) {
        uitest::settle();
        const QSize minimum = window->minimumSizeHint().expandedTo(window->minimumSize());
        if (minimum.width() > smallest.width() || minimum.height() > smallest.height())
            findings << QStringLiteral("%1, %2: the window needs %3 x %4")
                            .arg(language(), state)
                            .arg(minimum.width())
                            .arg(minimum.height());
    };
    ASSERT_TRUE(uitest::stopBackgroundPacking(window));
    project.settings->setDataFormat(QStringLiteral("json-array"));
    // A packed sheet: the status bar shows its zoom controls and the outline switch.
    const auto sources = sheettest::sourcesOf(project.tree.get());
    window->sheetEditor()->updateFromResult(sheettest::result(
        {sheettest::sheet(QSize(64, 64), {sheettest::placed(sheettest::preparedSprite(sources.value("a.png"), {10, 12}), 0, 0)})}));
    StatusBar *statusBar = window->mainStatusBar();
    statusBar->showStatus(QStringLiteral(" 2048x2048 (") + QCoreApplication::translate("MainWindowController", "RAM: ")
                              + QStringLiteral("16384kB/8192kB/4096kB) "),
                          QIcon(), QString());
    statusBar->jobStarted();
    uitest::settle();
    ASSERT_TRUE(statusBar->zoomWidget()->isVisible());
    ASSERT_TRUE(statusBar->displayOutlinesButton()->isVisible());
    int hints = 0;
    for (GHelpBox *box : window->sheetEditor()->helpZone()->findChildren<GHelpBox *>())
        hints += box->isVisible() && box->item().solutions().size() == 3 ? 1 : 0;
    ASSERT_EQ(hints, 1) << "the Phaser or PixiJS hint";
    window->sheetEditor()->showSimpleSettings();
    checkMinimum(QStringLiteral("a hint, simple settings"));
    window->sheetEditor()->showAdvancedSettings();
    checkMinimum(QStringLiteral("a hint, advanced settings"));
    window->sheetEditor()->showSimpleSettings();

    // The Phaser hint stays until the next packed sheet: three hints at once.
    uitest::showTwoHints(window, project);
    ASSERT_EQ(uitest::shownHelpBoxes(window).size(), 3);
    checkMinimum(QStringLiteral("three hints"));

    uitest::showSpriteEditorWithEveryRow(window, project);
    checkMinimum(QStringLiteral("sprite editor"));
    EXPECT_TRUE(findings.isEmpty()) << findings.join(QLatin1Char('\n')).toStdString();
}

// The sprite editor's side bar gives way on a small screen. With the room of the default window
// size every label and field of it shows whole: after the window was small, and when the window
// state saved on a small screen left the side bar narrow.
TEST_P(TranslatedLayoutsTest, spriteEditorShowsEveryTextWhole)
{
    ASSERT_TRUE(uitest::stopBackgroundPacking(window));
    uitest::showSpriteEditorWithEveryRow(window, project);
    window->resize(683, 384);
    uitest::settle();
    EXPECT_LE(window->width(), 683);
    window->resize(1300, 750);
    collect(QStringLiteral("sprite editor after a small window"), window->spriteEditor());

    window->presentationModel()->setSpriteEditorVisible(false);
    uitest::settle();
    auto *splitter = window->spriteEditor()->findChild<QSplitter *>(QStringLiteral("spriteEditorSplitter"));
    const int total = splitter->sizes().value(0) + splitter->sizes().value(1);
    splitter->setSizes({total - 180, 180});
    window->presentationModel()->setSpriteEditorVisible(true);
    collect(QStringLiteral("sprite editor with a side bar stored narrow"), window->spriteEditor());
    EXPECT_TRUE(findings.isEmpty()) << findings.join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, TranslatedLayoutsTest, ::testing::ValuesIn(offeredLanguages),
                         [](const ::testing::TestParamInfo<const char *> &info) {
                             return QString::fromLatin1(info.param).replace(QLatin1Char('-'), QLatin1Char('_')).toStdString();
                         });

} // namespace
