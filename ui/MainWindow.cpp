#include "ui/MainWindow.h"

#include "exporters/DataExporterInfo.h"
#include "exporters/DataExporterRegistry.h"
#include "qrv_tools/Error.h"
#include "qrv_tools/GAction.h"
#include "qrv_tools/GApplication.h"
#include "qrv_tools/GFrameworkSelector.h"
#include "qrv_tools/GRecentFileProvider.h"
#include "qrv_tools/GToolBar.h"
#include "qrv_tools/GlobalSettings.h"
#include "settings/ProjectController.h"
#include "settings/SettingsReaderWriter.h"

#include <QFileInfo>
#include <QFormLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QSplitter>
#include <QStatusBar>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

QList<GFrameworkDescription *> mainWindowDescriptions(const QList<DataExporterInfo *> &infos)
{
    QList<GFrameworkDescription *> list;
    for (DataExporterInfo *info : infos)
        list << info;
    return list;
}

} // namespace

MainWindow::MainWindow(QWidget *parent) : GMainWindow(parent), mController(new ProjectController)
{
    mController->setParent(this);

    mSplitter = new QSplitter(Qt::Horizontal, this);
    mSplitter->setObjectName(QStringLiteral("mainWindowSplitter"));

    auto *spritesPane = new QWidget(mSplitter);
    auto *spritesLayout = new QVBoxLayout(spritesPane);
    spritesLayout->addWidget(new QLabel(tr("Sprites"), spritesPane));
    mSpriteList = new QListWidget(spritesPane);
    mSpriteList->setObjectName(QStringLiteral("spriteList"));
    spritesLayout->addWidget(mSpriteList);

    auto *details = new QWidget(mSplitter);
    mDetailsLayout = new QVBoxLayout(details);
    auto *form = new QFormLayout;
    mFileNameLabel = new QLabel(details);
    mFileNameLabel->setObjectName(QStringLiteral("fileNameLabel"));
    mFileNameLabel->setTextFormat(Qt::PlainText);
    form->addRow(tr("Project file:"), mFileNameLabel);
    auto *formatRow = new QHBoxLayout;
    mDataFormatLabel = new QLabel(details);
    mDataFormatLabel->setObjectName(QStringLiteral("dataFormatLabel"));
    auto *change = new QPushButton(tr("Change..."), details);
    change->setObjectName(QStringLiteral("changeDataFormatButton"));
    connect(change, &QPushButton::clicked, this, &MainWindow::chooseDataFormat);
    formatRow->addWidget(mDataFormatLabel, 1);
    formatRow->addWidget(change);
    form->addRow(tr("Data format:"), formatRow);
    mSheetLabel = new QLabel(details);
    mSheetLabel->setTextFormat(Qt::PlainText);
    form->addRow(tr("Texture file:"), mSheetLabel);
    mDataFileLabel = new QLabel(details);
    mDataFileLabel->setTextFormat(Qt::PlainText);
    form->addRow(tr("Data file:"), mDataFileLabel);
    mDetailsLayout->addLayout(form);
    mDetailsLayout->addStretch();
    mSplitter->setStretchFactor(1, 1);
    mSplitter->setSizes({260, 700});
    setCentralWidgetFramed(this, mSplitter, 1);

    createMenus();
    createToolBar();
    statusBar();
    setContextMenuPolicy(Qt::NoContextMenu);
    resizeWindowToScreen(this, 1300, 750);

    connect(mController, &ProjectController::exporterChanged, this, &MainWindow::refreshView);
    connect(mController->settings().data(), &GSerializable::propertyChanged, this,
            [this] { setWindowModified(isModified()); });
    refreshView();
}

MainWindow::~MainWindow()
{
    delete mToolBar;
}

void MainWindow::createMenus()
{
    auto *app = dynamic_cast<GApplication *>(QCoreApplication::instance());
    mFileMenu = menuBar()->addMenu(tr("&File"));
    mFileMenu->setObjectName(QStringLiteral("fileMenu"));
    if (app)
        mFileMenu->addActions(app->fileMenuActions());
    createRecentFileMenu(mFileMenu);
    mFileMenu->addSeparator();
    mFileMenu->addAction(mSaveAction);
    mFileMenu->addAction(mSaveAsAction);
    mFileMenu->addAction(mCloseAction);
    if (app && app->windowMenu())
        menuBar()->addMenu(app->windowMenu());
    mHelpMenu = menuBar()->addMenu(tr("&Help"));
    mHelpMenu->setObjectName(QStringLiteral("helpMenu"));
    if (app)
        mHelpMenu->addActions(app->helpMenuActions());
    addApplicationMenuActions(mFileMenu, mHelpMenu);
}

void MainWindow::createToolBar()
{
    mToolBar = new GToolBar(tr("Toolbar"), this);
    auto *app = dynamic_cast<GApplication *>(QCoreApplication::instance());
    if (app)
        mToolBar->addAction(app->openAction());
    mToolBar->addAction(mSaveAction);
    if (app) {
        mToolBar->toolBar()->addSeparator();
        mToolBar->addAction(app->tutorialsAction());
        mToolBar->addAction(app->feedbackAction());
    }
    mToolBar->addTo(this);
}

void MainWindow::newProject()
{
    const QString format = GlobalSettings().lastExporter(QStringLiteral("spritesheet-only"));
    try {
        SettingsReaderWriter::staticNew(mController->settings(), format);
    } catch (const Error &) {
        // A format that no longer exists: start with the plain one instead.
        SettingsReaderWriter::staticNew(mController->settings(), QStringLiteral("spritesheet-only"));
    }
    refreshView();
}

QString MainWindow::dataFormat() const
{
    return mController->settings()->dataFormat();
}

void MainWindow::setCurrentFileName(const QString &fileName)
{
    GMainWindow::setCurrentFileName(fileName);
    refreshView();
}

bool MainWindow::readDocument(const QString &fileName)
{
    try {
        QString warnings;
        SettingsReaderWriter::staticLoad(mController->settings(), fileName, warnings);
        if (!warnings.isEmpty())
            QMessageBox::warning(this, tr("Project loaded with warnings"), warnings);
    } catch (const Error &e) {
        QMessageBox::critical(this, tr("Can't open project"), e.fullMessage());
        return false;
    }
    refreshView();
    return true;
}

bool MainWindow::writeDocument(const QString &fileName)
{
    try {
        SettingsReaderWriter::save(fileName, mController->settings());
    } catch (const Error &e) {
        QMessageBox::critical(this, tr("Can't save project"), e.fullMessage());
        return false;
    }
    GlobalSettings().setLastExporter(dataFormat());
    refreshView();
    return true;
}

bool MainWindow::isModified() const
{
    return mController->settings()->isChanged();
}

void MainWindow::chooseDataFormat()
{
    DataExporterRegistry *registry = DataExporterRegistry::instance();
    GFrameworkSelector selector(this, mainWindowDescriptions(registry->popularFormats()),
                                mainWindowDescriptions(registry->genericFormats()),
                                mainWindowDescriptions(registry->sortedByName()), dataFormat());
    selector.setTexts(tr("Data format"), tr("Choose the data format of the project:"));
    if (selector.exec() != QDialog::Accepted || selector.selectedFramework().isEmpty())
        return;
    try {
        mController->setDataFormat(selector.selectedFramework(), selector.applyDefaults());
    } catch (const Error &e) {
        QMessageBox::critical(this, tr("Data format"), e.fullMessage());
    }
    refreshView();
}

void MainWindow::refreshView()
{
    const QSharedPointer<Settings> settings = mController->settings();
    mSpriteList->clear();
    for (const QString &input : settings->inputFiles())
        mSpriteList->addItem(QFileInfo(input).fileName());
    const QString name = currentFileName();
    mFileNameLabel->setText(name.isEmpty() ? tr("untitled") : name);
    QString format = settings->dataFormat();
    if (DataExporterInfo *info = DataExporterRegistry::instance()->find(format))
        format = info->plainDisplayName();
    mDataFormatLabel->setText(format);
    mSheetLabel->setText(settings->textureFileName().path());
    QString dataFile = settings->dataFileName().path();
    if (dataFile.isEmpty())
        dataFile = settings->dataFileNameOfType(QStringLiteral("data"));
    mDataFileLabel->setText(dataFile);
    setWindowModified(isModified());

    const bool untitled = name.isEmpty();
    if (untitled && !mRecentFiles) {
        mRecentFiles = new GRecentFileWidget(mDetailsLayout->parentWidget(), QColor());
        mDetailsLayout->insertWidget(1, mRecentFiles);
    } else if (!untitled && mRecentFiles) {
        delete mRecentFiles;
        mRecentFiles = nullptr;
    }
}

void MainWindow::saveViewState(GSettingsBase &settings)
{
    Q_UNUSED(settings)
}

void MainWindow::restoreViewState(GSettingsBase &settings)
{
    Q_UNUSED(settings)
}
