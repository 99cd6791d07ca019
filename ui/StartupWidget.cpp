#include "ui/StartupWidget.h"

#include "exporters/DataExporterRegistry.h"
#include "qrv_tools/core/DragDropHelper.h"
#include "qrv_tools/shell/GApplication.h"
#include "qrv_tools/shell/GColorSchemeSource.h"
#include "qrv_tools/shell/GMainWindow.h"
#include "tracking/OnboardingTracker.h"
#include "ui/FrameworkRefinementDialog.h"

#include <QCoreApplication>
#include <QDir>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QWidget>

StartupWidget::StartupWidget()
{
    // Only Qt's own modules and the embedded scene: nothing placed beside the program is loaded.
    const QString programDir = QDir::cleanPath(QCoreApplication::applicationDirPath());
    QStringList imports;
    for (const QString &path : engine()->importPathList()) {
        if (!QDir::cleanPath(path).startsWith(programDir))
            imports << path;
    }
    engine()->setImportPathList(imports);

    rootContext()->setContextProperty(QStringLiteral("frameworkCount"),
                                      int(DataExporterRegistry::instance()->sortedByName().size()));
    rootContext()->setContextProperty(QStringLiteral("darkScheme"),
                                      GColorSchemeSource::instance()->colorScheme() == GColorSchemeSource::Dark);
    setResizeMode(QQuickView::SizeRootObjectToView);
    connect(this, &QQuickView::statusChanged, this, &StartupWidget::connectToQml);
    setSource(QUrl(QStringLiteral("qrc:/qml/StartupView.qml")));
}

StartupWidget::~StartupWidget() = default;

void StartupWidget::connectToQml(QQuickView::Status status)
{
    if (status != QQuickView::Ready || !rootObject())
        return;
    if (QObject *selector = rootObject()->findChild<QObject *>(QStringLiteral("frameworkSelector")))
        connect(selector, SIGNAL(frameworkSelected(QString)), this, SLOT(frameworkSelected(QString)));
    if (QObject *other = rootObject()->findChild<QObject *>(QStringLiteral("notInListButton")))
        connect(other, SIGNAL(clicked()), this, SLOT(otherFrameworkSelected()));
    if (QObject *only = rootObject()->findChild<QObject *>(QStringLiteral("spriteSheetOnlyButton")))
        connect(only, SIGNAL(clicked()), this, SLOT(spriteSheetOnlyClicked()));
    updateMinimumWidth();
}

void StartupWidget::frameworkSelected(QString name)
{
    QWidget *window = activeMainWindow();
    OnboardingTracker::recordButtonClicked(window, name);
    const QString refined = FrameworkRefinementDialog::refine(window, name);
    emit setExporter(refined, true);
}

void StartupWidget::otherFrameworkSelected()
{
    OnboardingTracker::recordButtonClicked(activeMainWindow(), QStringLiteral("not-in-list"));
    emit showFrameworkSelector();
}

void StartupWidget::spriteSheetOnlyClicked()
{
    OnboardingTracker::recordButtonClicked(activeMainWindow(), QStringLiteral("spritesheet-only"));
    emit setExporter(QStringLiteral("spritesheet-only"), true);
}

QWidget *StartupWidget::createContainer(QWidget *parent)
{
    mContainer = QWidget::createWindowContainer(this, parent);
    mContainer->setAcceptDrops(true);
    // The keys scroll a start screen taller than its page.
    mContainer->setFocusPolicy(Qt::StrongFocus);
    mContainer->installEventFilter(this);
    return mContainer;
}

void StartupWidget::updateMinimumWidth()
{
    if (!mContainer)
        return;
    int width = 0;
    if (mContainer->isVisible() && rootObject())
        width = qRound(rootObject()->property("minimumWidthHint").toReal());
    // Past this the window would not fit a small screen at a large scale; the buttons are
    // centred and lose only their outer margin first.
    mContainer->setMinimumWidth(qMin(width, 300));
}

bool StartupWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == mContainer) {
        switch (event->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            auto *drag = static_cast<QDragMoveEvent *>(event);
            if (drag->mimeData()->hasUrls()) {
                drag->setDropAction(Qt::LinkAction);
                drag->accept();
            }
            return true;
        }
        case QEvent::Drop: {
            auto *drop = static_cast<QDropEvent *>(event);
            if (drop->mimeData()->hasUrls()) {
                emit addFiles(localFilesFromMimeData(drop->mimeData()));
                emit hideWidget();
                drop->accept();
            }
            return true;
        }
        case QEvent::Show:
        case QEvent::Hide:
            updateMinimumWidth();
            break;
        default:
            break;
        }
    }
    return QQuickView::eventFilter(watched, event);
}
