#include "splitter/TextureSplitterWindow.h"

#include "exporters/DataExporterRegistry.h"
#include "qrv_tools/shell/ApplicationTheme.h"
#include "qrv_tools/core/DragDropHelper.h"
#include "qrv_tools/shell/GAction.h"
#include "qrv_tools/shell/GApplication.h"
#include "qrv_tools/shell/GFileDialog.h"
#include "qrv_tools/shell/GSvgIconEngine.h"
#include "qrv_tools/core/GlobalSettings.h"
#include "qrv_tools/shell/MessageBoxes.h"
#include "qrv_tools/online/Metrics.h"
#include "qrv_tools/shell/ShellStyleSheets.h"
#include "qrv_tools/lib_imageio/ImageLoader.h"
#include "qrv_tools/widgets/GScrollingPage.h"
#include "qrv_tools/widgets/ZoomWidget.h"
#include "splitter/SplitController.h"
#include "splitter/SplitterSettings.h"
#include "splitter/TextureSplitterView.h"
#include "sprites/ImageFileSuffix.h"
#include "ui/DisplayOutlinesButton.h"
#include "ui/StatusBar.h"

#include <QCoreApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QSplitter>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

const QString kSplitterWindowSettingsName = QStringLiteral("TextureSplitterWindow");

GApplication *splitterApplication()
{
    return qobject_cast<GApplication *>(QCoreApplication::instance());
}

} // namespace

TextureSplitterWindow::TextureSplitterWindow() : GMainWindow(nullptr)
{
    setAcceptDrops(true);

    auto *splitter = new QSplitter(Qt::Horizontal, this);
    setCentralWidgetFramed(this, splitter, 1);

    mSplitController = new SplitController;
    mSplitController->setMetricsSink([](const QString &event, const QVariantMap &properties) {
        QVariantHash hash;
        for (auto it = properties.cbegin(); it != properties.cend(); ++it)
            hash.insert(it.key(), it.value());
        Metrics::track(event, hash);
    });

    mPageStack = new QStackedWidget(splitter);
    mPageStack->addWidget(createDropPage());

    mSplitterView = new TextureSplitterView(mPageStack);
    mPageStack->addWidget(mSplitterView);
    connect(mSplitController, &SplitController::newTextureImage, mSplitterView, &TextureSplitterView::setImage);
    connect(mSplitController, &SplitController::newSpriteFrames, mSplitterView, &TextureSplitterView::setSpriteRects);
    connect(mSplitterView, &TextureSplitterView::selectionChanged, mSplitController, &SplitController::setSelection);

    splitter->addWidget(mPageStack);
    splitter->setStretchFactor(0, 100);
    setThemedStyleSheet(splitter, splitterStyleSheet);

    mSplitterSettings = new SplitterSettings;
    connect(mSplitterSettings, &SplitterSettings::algorithmChanged, mSplitController, &SplitController::setAlgorithm);
    connect(mSplitterSettings, &SplitterSettings::gridSettingsChanged, mSplitController,
            &SplitController::setGridSettings);
    connect(mSplitterSettings, &SplitterSettings::rectSettingsChanged, mSplitController,
            &SplitController::setRectSettings);
    connect(mSplitterSettings, &SplitterSettings::removeBackgroundChanged, mSplitController,
            &SplitController::setRemoveBackground);
    connect(mSplitController, &SplitController::backgroundRemovalChanged, mSplitterSettings,
            &SplitterSettings::setBackgroundRemoval);
    connect(mSplitterSettings, &SplitterSettings::saveSpritesClicked, mSplitController, &SplitController::saveSprites);
    connect(mSplitController, &SplitController::savedSpritesStatus, mSplitterSettings, &SplitterSettings::setStatus);
    if (GApplication *app = splitterApplication())
        connect(mSplitController, &SplitController::savedSpritesStatus, app, &GApplication::activate);
    // On a small screen at a large scale the panel scrolls, so that saving stays within reach.
    splitter->addWidget(new GScrollingPage(mSplitterSettings, splitter));
    splitter->setStretchFactor(1, 0);

    mStatusBar = new StatusBar(this);
    mStatusBar->displayOutlinesButton()->hide();
    mSplitterView->connectZoomWidget(mStatusBar->zoomWidget());
    connect(mSplitController, &SplitController::newSpriteFrames, this, &TextureSplitterWindow::onNewSpriteFrames);
    connect(mSplitterView, &TextureSplitterView::selectionChanged, this, &TextureSplitterWindow::onSelectionChanged);
    setStatusBar(mStatusBar);

    mOpenTextureAction = new GAction(createSvgIcon(QStringLiteral(":qrv_icons/toolbar/open.svg")),
                                     tr("&Open texture..."), this);
    mOpenTextureAction->setShortcuts(QKeySequence::Open);
    mOpenTextureAction->setStatusTip(tr("Open a sprite sheet texture"));
    connect(mOpenTextureAction, &QAction::triggered, this, &TextureSplitterWindow::openTextureFile);
    createMenus();

    splitter->setSizes({1000, 10});
    splitter->setChildrenCollapsible(false);

    setWindowTitle(tr("Sprite sheet splitter"));
    resizeWindowToScreen(this, 800, 600);
    restoreWindowSettings(kSplitterWindowSettingsName);
    Metrics::track(QStringLiteral("TextureSplitter: Opened splitter dialog"));
}

TextureSplitterWindow::~TextureSplitterWindow()
{
    // The controller has no parent; its signals must not reach widgets being torn down, nor
    // the view's reach this half-destroyed window.
    disconnect(mSplitterView, nullptr, this, nullptr);
    delete mSplitController;
    mSplitController = nullptr;
}

QWidget *TextureSplitterWindow::createDropPage()
{
    const auto text = [](const char *source) {
        return QCoreApplication::translate("TextureSplitterBackground", source);
    };
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("TextureSplitterBackground"));
    page->setStyleSheet(QStringLiteral(".QWidget { background: #707070 } QLabel { color: #fff }"));
    page->resize(488, 291);
    auto *layout = new QVBoxLayout(page);
    layout->addStretch(1);
    auto *drop
        = new QLabel(text(QT_TRANSLATE_NOOP("TextureSplitterBackground", "Drop your sprite sheet here...")), page);
    layout->addWidget(drop, 0, Qt::AlignHCenter);
    //: Between "Drop your sprite sheet here..." and the button "Open sprite sheet"
    auto *orLabel = new QLabel(text(QT_TRANSLATE_NOOP("TextureSplitterBackground", "or")), page);
    layout->addWidget(orLabel, 0, Qt::AlignHCenter);
    auto *openButton = new QPushButton(text(QT_TRANSLATE_NOOP("TextureSplitterBackground", "Open sprite sheet")), page);
    openButton->setObjectName(QStringLiteral("openButton"));
    layout->addWidget(openButton, 0, Qt::AlignHCenter);
    layout->addStretch(1);
    connect(openButton, &QPushButton::clicked, this, &TextureSplitterWindow::openTextureFile);
    return page;
}

void TextureSplitterWindow::createMenus()
{
    QMenu *fileMenu = menuBar()->addMenu(tr("&File"));
    fileMenu->addAction(mOpenTextureAction);
    createRecentFileMenu(fileMenu);
    fileMenu->addSeparator();
    fileMenu->addAction(mCloseAction);

    QMenu *viewMenu = menuBar()->addMenu(tr("&View"));
    mStatusBar->zoomWidget()->addShortcutActions(viewMenu);

    GApplication *app = splitterApplication();
    if (app && app->windowMenu())
        menuBar()->addMenu(app->windowMenu());
    QMenu *helpMenu = menuBar()->addMenu(tr("&Help"));
    if (app)
        helpMenu->addActions(app->helpMenuActions());
}

void TextureSplitterWindow::saveWindowSettings(const QString &)
{
    GMainWindow::saveWindowSettings(kSplitterWindowSettingsName);
}

void TextureSplitterWindow::restoreWindowSettings(const QString &)
{
    GMainWindow::restoreWindowSettings(kSplitterWindowSettingsName);
}

void TextureSplitterWindow::openTextureFile()
{
    FileFilterTable types;
    const QMap<QString, QString> formats = QtUniversalImageLoader::ImageLoader::instance()->formatDescriptions(true);
    for (auto it = formats.cbegin(); it != formats.cend(); ++it) {
        const QString extension = QLatin1Char('.') + it.key();
        types.extensions.append(extension);
        types.descriptions.insert(extension, it.value());
    }
    const QString path = GFileDialog::getOpenFileName(this, tr("Open sprite sheet"), GlobalSettings().lastSplitterFile(),
                                                      types, false, true, QFileDialog::Options());
    if (!path.isEmpty())
        readDocument(path);
}

bool TextureSplitterWindow::readDocument(const QString &fileName)
{
    if (!mSplitController->openTexture(fileName)) {
        // The path is outside input: shown as written, never as markup.
        showPlainTextCriticalMessage(tr("Failed to read image"),
                                     tr("Mosaicry cannot read image data from '%1'.").arg(fileName));
        return false;
    }
    const GridSettings grid = mSplitController->gridSettings();
    mSplitterSettings->setImageSize(mSplitController->imageSize());
    mSplitterSettings->setGridSettings(grid.spriteWidth, grid.spriteHeight, grid.shapePadding, grid.borderPadding);
    mSplitterSettings->setRectSettings(mSplitController->rectPadding());
    mSplitterSettings->setFileInfo(mSplitController->fileInfo());
    mSplitterSettings->setTextureFile(fileName);
    mSplitterSettings->setAlgorithm(mSplitController->algorithm());
    mPageStack->setCurrentWidget(mSplitterView);
    mSplitterView->fitInView();
    setCurrentFileName(fileName);
    GlobalSettings().setLastSplitterFile(fileName);
    return true;
}

bool TextureSplitterWindow::writeDocument(const QString &)
{
    return false;
}

void TextureSplitterWindow::dragEnterEvent(QDragEnterEvent *event)
{
    if (event->mimeData()->hasUrls()) {
        event->setDropAction(Qt::CopyAction);
        event->accept();
    } else {
        event->ignore();
    }
}

void TextureSplitterWindow::dropEvent(QDropEvent *event)
{
    if (!event->mimeData()->hasUrls())
        return;
    const QStringList paths = localFilesFromMimeData(event->mimeData());
    for (const QString &path : paths) {
        if (!path.isEmpty() && !imageFileSuffix(path).isEmpty() && readDocument(path)) {
            event->acceptProposedAction();
            return;
        }
    }
    const QStringList extensions = DataExporterRegistry::dataFileExtensions();
    for (const QString &path : paths) {
        const QString fileName = QFileInfo(path).fileName();
        const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
        if (path.isEmpty() || dot < 0 || !extensions.contains(fileName.mid(dot + 1), Qt::CaseInsensitive))
            continue;
        const QString sheet = findTextureForDataFile(path);
        if (!sheet.isEmpty() && readDocument(sheet)) {
            event->acceptProposedAction();
            return;
        }
    }
    event->ignore();
}

QString TextureSplitterWindow::findTextureForDataFile(const QString &dataFilePath)
{
    const QFileInfo info(dataFilePath);
    const QDir dir = info.dir();
    // Compared as text rather than through a name filter, so "[", "*" and "?" in the base
    // name match only themselves.
    const QString prefix = info.completeBaseName() + QLatin1Char('.');
    const QStringList entries = dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QString &entry : entries) {
        if (entry.startsWith(prefix, Qt::CaseInsensitive) && !imageFileSuffix(entry).isEmpty())
            return dir.path() + QDir::separator() + entry;
    }
    return QString();
}

void TextureSplitterWindow::onNewSpriteFrames(const FrameList &frames)
{
    showFrameStatus(frames, QStringLiteral("sprites"));
}

void TextureSplitterWindow::onSelectionChanged(const FrameList &selection)
{
    mSplitterSettings->setSelectionCount(int(selection.size()));
    if (!selection.isEmpty())
        showFrameStatus(selection, QStringLiteral("sprites selected"));
    else
        showFrameStatus(mSplitController->frames(), QStringLiteral("sprites"));
}

void TextureSplitterWindow::showFrameStatus(const FrameList &frames, const QString &word)
{
    const QSize size = mSplitController->imageSize();
    const QString text = size.isEmpty() ? QString()
                                        : QStringLiteral("%1 x %2, %3 %4")
                                              .arg(size.width())
                                              .arg(size.height())
                                              .arg(frames.size())
                                              .arg(word);
    mStatusBar->showStatus(text, QIcon(), QString());
}

QString TextureSplitterWindow::statusText() const
{
    return mStatusBar->textLabel()->text();
}

void TextureSplitterWindow::saveViewState(GSettingsBase &)
{
}

void TextureSplitterWindow::restoreViewState(GSettingsBase &)
{
}
