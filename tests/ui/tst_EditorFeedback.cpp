// What the project window tells the user about a real preview: unreadable images are load
// errors (not sprites without space), problems of other scaling variants show on their tabs, and
// the status line keeps its zoom controls apart from temporary tips.
#include "SpriteTreeFixture.h"
#include "UiTestSupport.h"

#include "qrv_tools/core/SharedConstants.h"
#include "qrv_tools/core/GlobalSettings.h"
#include "qrv_tools/online/GHelpBox.h"
#include "qrv_tools/shell/TranslationManager.h"
#include "qrv_tools/widgets/GHelpZone.h"
#include "settings/AutoSDSettings.h"
#include "settings/AutoSDSettingsList.h"
#include "qrv_tools/widgets/ZoomWidget.h"
#include "ui/DisplayOutlinesButton.h"
#include "ui/MainWindow.h"
#include "ui/PresentationModel.h"
#include "ui/SpriteSheetEditor.h"
#include "ui/SpriteSheetScene.h"
#include "ui/StatusBar.h"
#include "ui/TreeItem.h"
#include "ui/TreeModel.h"
#include "ui/UiProjectController.h"

#include <QFile>
#include <QLabel>
#include <QTabBar>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

class EditorFeedback : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The help-item feed asks a port nobody listens on instead of the web site.
        constants::setWebSiteAddressOverride(QStringLiteral("https://127.0.0.1:9"));
        MosaicryApplication::instance()->openQueuedFiles();
        GlobalSettings().setLastExporter(QStringLiteral("spritesheet-only"));
        window = new MainWindow;
        window->newProject();
    }
    void TearDown() override { uitest::closeAllWindows(); }

    QString statusText() const { return window->mainStatusBar()->textLabel()->text(); }
    QString statusTip() const { return window->mainStatusBar()->textLabel()->toolTip(); }
    bool waitFor(const std::function<bool()> &done) { return QTest::qWaitFor(done, 30000); }
    QString helpText(const QString &id) const
    {
        for (GHelpBox *box : window->sheetEditor()->helpZone()->helpBoxes())
            if (box->item().id() == id)
                return box->item().text();
        return QString();
    }
    QString truncatedPng(const QString &relative)
    {
        QImage noise(64, 64, QImage::Format_ARGB32);
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x)
                noise.setPixel(x, y, qRgba(x * 4, y * 4, (x * y) & 255, 255));
        const QString file = project.path(relative);
        noise.save(file, "PNG");
        QFile cut(file);
        cut.resize(200);
        return file;
    }

    uitest::SpriteProject project;
    MainWindow *window = nullptr;
};

TEST_F(EditorFeedback, unreadableImagesAreLoadErrorsAndNotSpritesWithoutSpace)
{
    for (const char *name : {"set/a.png", "set/b.png", "set/c.png"})
        project.image(name);
    truncatedPng("set/broken.png");
    QFile text(project.path("set/x.png"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("not an image\n");
    text.close();

    window->projectController()->addFilesToCurrentSheet({project.path("set")});
    ASSERT_TRUE(waitFor([&] { return statusText().contains("could not be loaded"); })) << qPrintable(statusText());
    EXPECT_EQ(statusText(), "2 images could not be loaded");
    EXPECT_TRUE(statusTip().contains("broken.png")) << qPrintable(statusTip());
    EXPECT_FALSE(statusTip().contains("increase texture size")) << qPrintable(statusTip());
    SpriteSheetScene *scene = window->sheetEditor()->sheetScene();
    EXPECT_TRUE(scene->nonFittingShapes().isEmpty()) << "no empty placeholder under the sheet";
    EXPECT_FALSE(scene->textures().isEmpty()) << "the three good images are packed";

    QHash<QString, int> shown = window->sheetEditor()->helpZone()->shownItems();
    EXPECT_TRUE(shown.contains("images-not-loaded"));
    EXPECT_FALSE(shown.contains("sprites-too-big"));
    QString help = helpText("images-not-loaded");
    EXPECT_EQ(help.count("broken.png"), 1) << qPrintable(help);
    EXPECT_FALSE(help.contains("x.png")) << "only the first is named";
    EXPECT_TRUE(help.remove(project.path("set/broken.png").toHtmlEscaped()).contains('2')) << qPrintable(help);
}

// The readers' messages used to reach the tree and the help zone in English whatever the
// language: the image is read on a worker thread, and its message must be translated there.
TEST_F(EditorFeedback, aBrokenImageIsReportedInTheUserLanguage)
{
    TranslationManager &translations = TranslationManager::instance();
    translations.install(QCoreApplication::instance());
    struct Restore
    {
        TranslationManager &translations;
        QString language;
        ~Restore() { translations.setLanguage(language); }
    } restore{translations, translations.language()};
    const struct
    {
        const char *language;
        const char *error; // %1: the broken file
        // Every way the language says that an image could not be loaded.
        QStringList failurePhrases;
    } cases[] = {{"en", "%1: Broken PNG file: chunk IDAT runs past the end of the file",
                  {"could not be loaded", "failed to load"}},
                 {"de", "%1: Beschädigte PNG-Datei: Chunk IDAT reicht über das Dateiende hinaus", {"nicht geladen"}},
                 {"ja", "%1: 壊れた PNG ファイルです: チャンク IDAT がファイルの終端を越えています",
                  {"読み込めません"}}};
    for (const auto &c : cases) {
        // A reader with a specific reason, and one that can only say it could not load the file.
        for (const bool plain : {false, true}) {
            SCOPED_TRACE(std::string(c.language) + (plain ? " plain" : " specific"));
            translations.setLanguage(QString::fromLatin1(c.language));
            uitest::closeAllWindows();
            window = new MainWindow;
            window->newProject();
            const QString folder = QString::fromLatin1(c.language) + (plain ? "-plain" : "-specific");
            project.image(folder + "/good.png");
            QString broken = project.path(folder + "/broken.png");
            if (plain) {
                QFile text(broken);
                ASSERT_TRUE(text.open(QIODevice::WriteOnly));
                text.write("not an image\n");
            } else {
                broken = truncatedPng(folder + "/broken.png");
            }
            window->projectController()->addFilesToCurrentSheet({project.path(folder)});
            GHelpZone *zone = window->sheetEditor()->helpZone();
            ASSERT_TRUE(waitFor([&] { return zone->shownItems().contains("images-not-loaded"); }));

            QString toolTip;
            for (TreeItem *item : window->presentationModel()->treeModel()->allItems())
                if (item->filePath() == broken)
                    toolTip = item->toolTip();
            EXPECT_EQ(toolTip.count(broken), 1) << qPrintable(toolTip);
            if (!plain) {
                EXPECT_EQ(toolTip, QString::fromUtf8(c.error).arg(broken));
            }
            QString help = helpText("images-not-loaded");
            EXPECT_EQ(help.count(broken.toHtmlEscaped()), 1) << qPrintable(help);
            if (!plain) {
                EXPECT_TRUE(help.contains(toolTip.toHtmlEscaped())) << "the reader's reason: " << qPrintable(help);
            }
            for (const QString &text : {help, statusText() + "\n" + statusTip()}) {
                int said = 0;
                for (const QString &phrase : c.failurePhrases)
                    said += int(text.count(phrase, Qt::CaseInsensitive));
                EXPECT_LE(said, 1) << qPrintable(text);
            }
            EXPECT_EQ(statusTip().count(broken.toHtmlEscaped()), 1) << qPrintable(statusTip());
        }
    }
}

TEST_F(EditorFeedback, aVariantWithSpritesThatDoNotFitIsMarkedOnItsTabAndInTheStatus)
{
    const QSharedPointer<Settings> settings = window->projectController()->settings();
    settings->setMaxTextureSize(QSize(512, 512));
    settings->autoSDSettings()->clear();
    for (const auto &[name, scale] : QList<QPair<QString, double>>{{"@2x", 1.0}, {"", 0.5}}) {
        auto variant = AutoSDSettingsPtr::create(nullptr);
        variant->setExtension(name);
        variant->setScale(scale);
        variant->setMaxTextureSize(QSize(512, 512));
        settings->autoSDSettings()->append(variant);
    }
    project.image("art/wide.png", QSize(600, 300));
    project.image("art/small.png", QSize(20, 20));
    window->projectController()->addFilesToCurrentSheet({project.path("art")});

    QTabBar *tabs = window->sheetEditor()->variantTabs();
    ASSERT_TRUE(waitFor([&] { return tabs->count() == 2; }));
    tabs->setCurrentIndex(tabs->tabData(0).toInt() == 1 ? 0 : 1);
    ASSERT_TRUE(waitFor([&] { return statusText().contains("other variants have problems"); }))
        << qPrintable(statusText());
    ASSERT_EQ(tabs->count(), 2);
    EXPECT_EQ(tabs->tabText(tabs->currentIndex()), "50%");
    const int first = tabs->tabData(0).toInt() == 0 ? 0 : 1;
    EXPECT_FALSE(tabs->tabIcon(first).isNull()) << "the @2x tab carries a marker";
    EXPECT_EQ(tabs->tabToolTip(first), "1 not fitting sprite");
    EXPECT_TRUE(tabs->tabIcon(1 - first).isNull());
    EXPECT_TRUE(statusTip().contains("Variant 100%, @2x: 1 not fitting sprite")) << qPrintable(statusTip());
    EXPECT_FALSE(window->mainStatusBar()->statusIcon().isNull());
    EXPECT_FALSE(statusText().contains(" ,")) << qPrintable(statusText());
}

TEST_F(EditorFeedback, temporaryTipsHideTheZoomControlsInEveryMode)
{
    StatusBar *bar = window->mainStatusBar();
    window->show();
    for (const bool sheetMode : {true, false}) {
        bar->setSheetMode(sheetMode, true);
        ASSERT_TRUE(bar->zoomWidget()->isVisible());
        bar->showMessage("Publish the sprite sheet");
        EXPECT_FALSE(bar->zoomWidget()->isVisible());
        // A repack ends while the tip shows: the editor sets its mode again.
        bar->setSheetMode(sheetMode, true);
        EXPECT_FALSE(bar->zoomWidget()->isVisible()) << "the tip would be drawn over the zoom controls";
        EXPECT_FALSE(bar->displayOutlinesButton()->isVisible());
        bar->clearMessage();
        EXPECT_TRUE(bar->zoomWidget()->isVisible());
        EXPECT_EQ(bar->displayOutlinesButton()->isVisible(), sheetMode);
    }
}

} // namespace
