// What the editor tells a user, on a real X server: a folder with unreadable images, a scaling
// variant whose sprites do not fit behind another variant's tab, a tool tip in the status line
// beside the zoom controls, a publish that errors stop, and the format dialog's search and icons.
// Each state is photographed into the given folder; the run fails when a check does.
// Usage: editor_feedback_shot ARTEFACT_FOLDER EXPORTER_FOLDER
#include "GalleryEditorWindow.h"
#include "ScreenGrab.h"

#include "qrv_tools/core/SharedConstants.h"
#include "exporters/DataExporterInfo.h"
#include "exporters/DataExporterInfoGeneric.h"
#include "exporters/DataExporterRegistry.h"
#include "qrv_tools/shell/GFrameworkSelector.h"
#include "qrv_tools/core/GlobalSettings.h"
#include "qrv_tools/online/GHelpBox.h"
#include "qrv_tools/shell/TranslationManager.h"
#include "qrv_tools/widgets/GHelpZone.h"
#include "qrv_tools/widgets/ZoomWidget.h"
#include "settings/AutoSDSettings.h"
#include "settings/AutoSDSettingsList.h"
#include "settings/Settings.h"
#include "ui/MainWindowController.h"
#include "ui/PresentationModel.h"
#include "ui/PublishDialog.h"
#include "ui/SpriteSheetEditor.h"
#include "ui/SpriteSheetScene.h"
#include "ui/SpriteSidebar.h"
#include "ui/SpriteTreeView.h"
#include "ui/StatusBar.h"
#include "ui/TreeItem.h"
#include "ui/TreeModel.h"
#include "ui/UiProjectController.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QPainter>
#include <QPushButton>
#include <QSplitter>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>
#include <QTranslator>

#include <cstdio>
#include <memory>

namespace {

int feedbackFailures = 0;
void feedbackCheck(bool ok, const QString &what)
{
    std::fprintf(stderr, "editor_feedback_shot: %s: %s\n", ok ? "ok" : "FAILED", qPrintable(what));
    if (!ok)
        ++feedbackFailures;
}

QString writeSprite(const QString &path, QSize size, QColor colour)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(colour);
    painter.setPen(QPen(colour.darker(), 3));
    painter.drawRoundedRect(QRectF(2, 2, size.width() - 4, size.height() - 4), 8, 8);
    painter.end();
    image.save(path, "PNG");
    return path;
}

// The editor as a user sees it after "New project" with the start screen passed.
class FeedbackWindow : public GalleryEditorWindow
{
public:
    FeedbackWindow()
    {
        setWindowTitle(QStringLiteral("Mosaicry"));
        resize(1200, 760);
        controller->newProject();
        editor->hideStartupScreen();
        show();
        feedbackCheck(QTest::qWaitForWindowExposed(this), "the editor window is shown");
    }
    QSharedPointer<Settings> settings() const { return controller->projectController()->settings(); }
    QString status() const { return statusBar->textLabel()->text(); }
    bool waitForStatus(const QString &part)
    {
        return QTest::qWaitFor([&] { return status().contains(part); }, 60000);
    }
};

void unreadableImages(const QString &out, const QString &folder)
{
    for (int i = 0; i < 3; ++i)
        writeSprite(folder + QStringLiteral("/good_%1.png").arg(i), QSize(64, 48 + 16 * i),
                    QColor::fromHsv(40 * i, 160, 230));
    const QString cut = writeSprite(folder + QStringLiteral("/broken.png"), QSize(200, 200), Qt::darkCyan);
    QFile(cut).resize(200);
    QFile text(folder + QStringLiteral("/x.png"));
    if (text.open(QIODevice::WriteOnly))
        text.write("not an image\n");
    text.close();

    FeedbackWindow window;
    window.controller->projectController()->addFilesToCurrentSheet({folder});
    const bool loadErrorsShown = window.waitForStatus(QStringLiteral("could not be loaded"));
    feedbackCheck(loadErrorsShown, "status: " + window.status());
    feedbackCheck(QTest::qWaitFor([&] { return window.status() == QLatin1String("2 images could not be loaded"); }, 60000),
                  "the status counts the two files: " + window.status());
    feedbackCheck(window.statusBar->textLabel()->toolTip().contains(QStringLiteral("broken.png")),
                  "the status tip gives the first file's reason");
    feedbackCheck(window.editor->sheetScene()->nonFittingShapes().isEmpty(), "no empty placeholder under the sheet");
    feedbackCheck(window.editor->helpZone()->shownItems().contains(QStringLiteral("images-not-loaded")),
                  "the help zone names the load errors");
    waitUntilPainted();
    saveScreenGrab(out + QStringLiteral("/feedback-load-errors.png"));
}

// The readers' messages are made on the loading threads; a German user reads them in German.
void unreadableImageInGerman(const QString &out, const QString &folder)
{
    TranslationManager &translations = TranslationManager::instance();
    translations.install(QCoreApplication::instance());
    translations.setLanguage(QStringLiteral("de"));
    writeSprite(folder + QStringLiteral("/good.png"), QSize(64, 48), QColor(60, 140, 220));
    const QString cut = writeSprite(folder + QStringLiteral("/broken.png"), QSize(200, 200), Qt::darkCyan);
    QFile(cut).resize(200);
    const QString reason = cut + QString::fromUtf8(": Beschädigte PNG-Datei: Chunk IDAT reicht über das Dateiende hinaus");
    {
        FeedbackWindow window;
        window.controller->projectController()->addFilesToCurrentSheet({folder});
        GHelpZone *zone = window.editor->helpZone();
        feedbackCheck(QTest::qWaitFor([&] { return zone->shownItems().contains(QStringLiteral("images-not-loaded")); },
                                      60000),
                      "German: the help zone names the load error");
        bool helpInGerman = false;
        for (GHelpBox *box : zone->helpBoxes())
            helpInGerman = helpInGerman || box->item().text().contains(reason.toHtmlEscaped());
        feedbackCheck(helpInGerman, "German: the help item gives the reason in German");
        TreeItem *row = nullptr;
        for (TreeItem *item : window.controller->presentationModel()->treeModel()->allItems())
            if (item->filePath() == cut)
                row = item;
        feedbackCheck(row && row->toolTip() == reason, "German: the tree's tool tip gives the reason in German");
        SpriteTreeView *tree = window.sidebar->treeView();
        if (row) {
            tree->expandAll();
            tree->scrollTo(row->index());
            waitUntilPainted();
            QToolTip::showText(tree->viewport()->mapToGlobal(tree->visualRect(row->index()).center()), row->toolTip(),
                               tree);
        }
        waitUntilPainted();
        saveScreenGrab(out + QStringLiteral("/feedback-load-errors-de.png"));
        QToolTip::hideText();
    }
    translations.setLanguage(QStringLiteral("en"));
}

void variantProblems(const QString &out, const QString &folder)
{
    writeSprite(folder + QStringLiteral("/banner.png"), QSize(600, 200), QColor(200, 80, 40));
    for (int i = 0; i < 4; ++i)
        writeSprite(folder + QStringLiteral("/coin_%1.png").arg(i), QSize(40, 40),
                    QColor::fromHsv(50, 200, 120 + 30 * i));

    FeedbackWindow window;
    const QSharedPointer<Settings> settings = window.settings();
    settings->setMaxTextureSize(QSize(512, 512));
    settings->autoSDSettings()->clear();
    for (const auto &[name, scale] : QList<QPair<QString, double>>{{QStringLiteral("@2x"), 1.0}, {QString(), 0.5}}) {
        auto variant = AutoSDSettingsPtr::create(nullptr);
        variant->setExtension(name);
        variant->setScale(scale);
        variant->setMaxTextureSize(QSize(512, 512));
        settings->autoSDSettings()->append(variant);
    }
    settings->setDataFormat(QStringLiteral("json"));
    const QString output = folder + QStringLiteral("-out");
    QDir().mkpath(output);
    settings->setDataFileNameOfType(QStringLiteral("data"), output + QStringLiteral("/sheet{v}.json"));
    settings->setTextureFileName(GFileName(output + QStringLiteral("/sheet{v}.png")));
    window.controller->projectController()->addFilesToCurrentSheet({folder});

    QTabBar *tabs = window.editor->variantTabs();
    feedbackCheck(QTest::qWaitFor([&] { return tabs->count() == 2; }, 60000), "two variant tabs");
    const int half = tabs->tabData(0).toInt() == 1 ? 0 : 1;
    tabs->setCurrentIndex(half);
    const bool othersShown = window.waitForStatus(QStringLiteral("other variants have problems"));
    feedbackCheck(othersShown, "status: " + window.status());
    feedbackCheck(QTest::qWaitFor([&] { return !tabs->tabIcon(1 - half).isNull(); }, 60000),
                  "the @2x tab carries a marker");
    feedbackCheck(tabs->tabToolTip(1 - half) == QLatin1String("1 not fitting sprite"), "its tip counts the sprite");
    const QRect tab = tabs->tabRect(1 - half);
    QToolTip::showText(tabs->mapToGlobal(tab.center() + QPoint(0, tab.height() / 2)), tabs->tabToolTip(1 - half), tabs);
    waitUntilPainted();
    saveScreenGrab(out + QStringLiteral("/feedback-variant-problems.png"));
    QToolTip::hideText();

    // A tip in the status line while the sheet is repacked: the zoom controls stay hidden.
    window.statusBar->showMessage(QStringLiteral("Publish the sprite sheet"));
    window.statusBar->setSheetMode(true, true);
    feedbackCheck(!window.statusBar->zoomWidget()->isVisible(), "the zoom controls hide behind the tip");
    waitUntilPainted();
    saveScreenGrab(out + QStringLiteral("/feedback-status-tip.png"));
    window.statusBar->clearMessage();
    feedbackCheck(QTest::qWaitFor([&] { return window.statusBar->zoomWidget()->isVisible(); }, 30000),
                  "the zoom controls come back");

    // Publishing: the @2x variant cannot be written, so nothing is.
    window.publishAction->trigger();
    PublishDialog *dialog = nullptr;
    feedbackCheck(QTest::qWaitFor(
                      [&] {
                          for (QWidget *w : QApplication::topLevelWidgets())
                              if (auto *d = qobject_cast<PublishDialog *>(w); d && d->isVisible())
                                  dialog = d;
                          return dialog != nullptr;
                      },
                      5000),
                  "the publish dialog opens");
    QPushButton *close = dialog ? dialog->findChild<QPushButton *>(QStringLiteral("pushButton")) : nullptr;
    feedbackCheck(close && QTest::qWaitFor([&] { return close->text() == QLatin1String("Close"); }, 60000),
                  "the publish ends");
    if (dialog) {
        auto *log = dialog->findChild<QListWidget *>(QStringLiteral("log"));
        const QString last = log && log->count() > 0 ? log->item(log->count() - 1)->text() : QString();
        feedbackCheck(last == QLatin1String("Publishing failed: no file was written."), "the log ends: " + last);
    }
    feedbackCheck(QDir(output).isEmpty(), "no file was written");
    waitUntilPainted();
    saveScreenGrab(out + QStringLiteral("/feedback-publish-failed.png"));
    if (close)
        close->click();
    feedbackCheck(!dialog || QTest::qWaitFor([&] { return !dialog->isVisible(); }, 30000), "the publish dialog closes");
}

void formatDialog(const QString &out)
{
    QList<GFrameworkDescription *> popular, generic, all;
    DataExporterRegistry *registry = DataExporterRegistry::instance();
    for (DataExporterInfo *info : registry->popularFormats())
        popular << info;
    for (DataExporterInfo *info : registry->genericFormats())
        generic << info;
    for (DataExporterInfo *info : registry->sortedByName())
        all << info;
    GFrameworkSelector selector(nullptr, popular, generic, all, QString());
    selector.resize(560, 640);
    selector.show();
    feedbackCheck(QTest::qWaitForWindowExposed(&selector), "the format dialog is shown");
    for (const char *id : {"phaser", "godot-spritesheet"}) {
        const DataExporterInfo *info = registry->find(QString::fromLatin1(id));
        feedbackCheck(info && info->iconPath() != QLatin1String(":/framework_icons/default.png"),
                      QStringLiteral("%1 has its icon").arg(QString::fromLatin1(id)));
    }
    waitUntilPainted();
    saveScreenGrab(out + QStringLiteral("/feedback-format-icons.png"));
    auto *filter = selector.findChild<QLineEdit *>(QStringLiteral("filterLineEdit"));
    QTest::keyClicks(filter, QStringLiteral("json"));
    waitUntilPainted();
    saveScreenGrab(out + QStringLiteral("/feedback-format-search.png"));
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: editor_feedback_shot ARTEFACT_FOLDER EXPORTER_FOLDER\n");
        return 2;
    }
    qputenv("QT_QUICK_BACKEND", "software");
    GallerySession session(argc, argv);
    // English as the program shows it, plural forms included.
    QTranslator english;
    if (english.load(QStringLiteral(":/translations/en.qm")))
        QCoreApplication::installTranslator(&english);
    const QString out = QString::fromLocal8Bit(argv[1]);
    DataExporterRegistry::setTemplateExporterFactory(DataExporterInfoGeneric::create);
    DataExporterRegistry::instance()->scanFolder(QString::fromLocal8Bit(argv[2]));
    // The help-item feed asks a port nobody listens on instead of the web site.
    constants::setWebSiteAddressOverride(QStringLiteral("https://127.0.0.1:9"));
    GlobalSettings().setLastExporter(QStringLiteral("spritesheet-only"));

    QTemporaryDir dir;
    unreadableImages(out, dir.filePath(QStringLiteral("mixed")));
    variantProblems(out, dir.filePath(QStringLiteral("variants")));
    formatDialog(out);
    unreadableImageInGerman(out, dir.filePath(QStringLiteral("german")));
    return feedbackFailures == 0 ? 0 : 1;
}
