#include "tracking/SheetEditorTracker.h"

#include "qrv_tools/widgets/EditorGraphicsView.h"
#include "qrv_tools/widgets/GNumberEdit.h"
#include "tracking/OnboardingRecorder.h"
#include "tracking/TrackingTimer.h"
#include "tracking/WindowInstanceRegistry.h"
#include "ui/SpriteShape.h"
#include "ui/SpriteSheetScene.h"

#include <QApplication>
#include <QDropEvent>
#include <QGraphicsItem>
#include <QHelpEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QWheelEvent>

SheetEditorTracker::SheetEditorTracker(QWidget *editor, QGraphicsScene *scene, EditorGraphicsView *view,
                                       QWidget *zoomWidget)
    : QObject(editor)
    , mEditor(editor)
    , mScene(scene)
    , mView(view)
{
    if (!scene || !view)
        return;
    if (zoomWidget) {
        if (auto *edit = zoomWidget->findChild<GIntEdit *>())
            connect(edit, &GIntEdit::valueChanged, this, [this] { setZoomOrigin(QStringLiteral("slider")); });
        for (QPushButton *button : zoomWidget->findChildren<QPushButton *>())
            connect(button, &QPushButton::clicked, this, [this] { setZoomOrigin(QStringLiteral("button")); });
    }
    mSelectionTimer = new TrackingTimer(250, this);
    mZoomTimer = new TrackingTimer(400, this);
    mScrollTimer = new TrackingTimer(400, this);
    connect(mSelectionTimer, &TrackingTimer::timeout, this, &SheetEditorTracker::flushPendingSelection);
    connect(mZoomTimer, &TrackingTimer::timeout, this, &SheetEditorTracker::recordZoom);
    connect(mScrollTimer, &TrackingTimer::timeout, this, &SheetEditorTracker::recordScroll);
    connect(scene, &QGraphicsScene::selectionChanged, this, &SheetEditorTracker::onSelectionChanged);
    connect(view, &EditorGraphicsView::zoomChanged, this, [this](double zoom) {
        mZoom = zoom;
        mZoomTimer->start();
    });
    view->viewport()->installEventFilter(this);
    if (editor)
        editor->installEventFilter(this);
}

bool SheetEditorTracker::eventFilter(QObject *watched, QEvent *event)
{
    if (!mView)
        return false;
    const bool onViewport = watched == mView->viewport();
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        if (onViewport) {
            mMousePressed = true;
            mPressPosition = static_cast<QMouseEvent *>(event)->position().toPoint();
            mRubberBandActive = false;
        }
        break;
    case QEvent::MouseMove:
        if (onViewport && !mRubberBandActive) {
            auto *move = static_cast<QMouseEvent *>(event);
            if (move->buttons() & Qt::LeftButton) {
                const QPoint d = move->position().toPoint() - mPressPosition;
                if (d.manhattanLength() > QApplication::startDragDistance()) {
                    mRubberBandActive = true;
                    mSelectionRateTimer.invalidate();
                    record(QStringLiteral("Open"), QStringLiteral("rubberband"));
                }
            }
        }
        break;
    case QEvent::MouseButtonRelease:
        if (onViewport) {
            if (mRubberBandActive) {
                mRubberBandActive = false;
                mSelectionTimer->stop();
                record(QStringLiteral("Close"), QStringLiteral("rubberband"),
                       {{QStringLiteral("count"), QString::number(selectedCount())}});
            }
            // Still pressed while the view handles this release: its selection is the user's.
            QTimer::singleShot(0, this, [this] { mMousePressed = false; });
        }
        break;
    case QEvent::Wheel:
        if (onViewport) {
            if (static_cast<QWheelEvent *>(event)->modifiers() & Qt::AltModifier)
                setZoomOrigin(QStringLiteral("wheel"));
            else
                mScrollTimer->start();
        }
        break;
    case QEvent::Drop:
        recordDrop(static_cast<QDropEvent *>(event));
        break;
    case QEvent::ToolTip:
        if (onViewport)
            recordSpriteHover(static_cast<QHelpEvent *>(event)->pos());
        break;
    default:
        break;
    }
    return false;
}

void SheetEditorTracker::setZoomOrigin(const QString &origin)
{
    mZoomOrigin = origin;
    mZoomOriginTimer.start();
}

void SheetEditorTracker::onSelectionChanged()
{
    if (!mMousePressed)
        return;
    if (!mRubberBandActive) {
        mSelectionPending = true;
        mSelectionTimer->start();
        return;
    }
    if (!mSelectionRateTimer.isValid() || mSelectionRateTimer.elapsed() >= 150) {
        recordSelection(false);
        mSelectionRateTimer.start();
    }
}

void SheetEditorTracker::flushPendingSelection()
{
    if (!mSelectionPending)
        return;
    mSelectionPending = false;
    recordSelection(true);
}

void SheetEditorTracker::recordSelection(bool forced)
{
    if (!mScene)
        return;
    const int count = selectedCount();
    if (count > 0 || forced)
        record(QStringLiteral("Select"), QStringLiteral("spriteSheet"), {{QStringLiteral("count"), QString::number(count)}});
}

void SheetEditorTracker::recordZoom()
{
    QString origin;
    if (mZoomOriginTimer.isValid() && mZoomOriginTimer.elapsed() < 1500)
        origin = mZoomOrigin;
    else
        origin = (mView && mView->isAutoFit()) ? QStringLiteral("autofit") : QStringLiteral("other");
    mZoomOriginTimer.invalidate();
    record(QStringLiteral("ValueChanged"), QStringLiteral("zoom"),
           {{QStringLiteral("value"), QString::number(mZoom, 'f', 2)}, {QStringLiteral("origin"), origin}});
}

void SheetEditorTracker::recordScroll()
{
    record(QStringLiteral("Scroll"), QStringLiteral("spriteSheet"));
}

void SheetEditorTracker::recordDrop(QDropEvent *event)
{
    const QMimeData *data = event->mimeData();
    const qsizetype count = data ? data->urls().size() : 0;
    record(QStringLiteral("ValueChanged"), QStringLiteral("spriteList"),
           {{QStringLiteral("action"), QStringLiteral("added")},
            {QStringLiteral("source"), QStringLiteral("drop")},
            {QStringLiteral("count"), QString::number(count)}});
}

void SheetEditorTracker::recordSpriteHover(const QPoint &viewportPosition)
{
    if (!mScene || !mView)
        return;
    const QPointF scenePoint = mView->mapToScene(viewportPosition);
    for (QGraphicsItem *item = mScene->itemAt(scenePoint, mView->transform()); item; item = item->parentItem()) {
        if (auto *shape = dynamic_cast<SpriteShape *>(item)) {
            if (shape->sourceNodeId() >= 0)
                record(QStringLiteral("Hover"), QStringLiteral("sprite"),
                       {{QStringLiteral("id"), QString::number(shape->sourceNodeId())}});
            return;
        }
    }
}

void SheetEditorTracker::record(const QString &action, const QString &target, const QMap<QString, QString> &details)
{
    if (OnboardingRecorder *recorder = OnboardingRecorder::instance())
        recorder->record(QStringLiteral("MainWindow") + windowInstanceSuffix(mEditor), action, target, details);
}

int SheetEditorTracker::selectedCount() const
{
    auto *scene = qobject_cast<SpriteSheetScene *>(mScene.data());
    return scene ? int(scene->selectedNodeIds().size()) : 0;
}
