#pragma once
// Watches the sheet editor without changing it: click and rubber-band selections, zoom
// (and what started it), wheel scrolling, dropped files and sprite tooltips. Quick series
// are condensed by timers into one action each.

#include <QElapsedTimer>
#include <QMap>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>

class EditorGraphicsView;
class QDropEvent;
class QGraphicsScene;
class QWidget;
class TrackingTimer;

class SheetEditorTracker : public QObject
{
    Q_OBJECT
public:
    SheetEditorTracker(QWidget *editor, QGraphicsScene *scene, EditorGraphicsView *view, QWidget *zoomWidget);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setZoomOrigin(const QString &origin);
    void onSelectionChanged();
    void flushPendingSelection();
    void recordSelection(bool forced);
    void recordZoom();
    void recordScroll();
    void recordDrop(QDropEvent *event);
    void recordSpriteHover(const QPoint &viewportPosition);
    void record(const QString &action, const QString &target, const QMap<QString, QString> &details = {});
    int selectedCount() const;

    QPointer<QWidget> mEditor;
    QPointer<QGraphicsScene> mScene;
    QPointer<EditorGraphicsView> mView;
    bool mMousePressed = false;
    bool mSelectionPending = false;
    TrackingTimer *mSelectionTimer = nullptr;
    QPoint mPressPosition;
    bool mRubberBandActive = false;
    QElapsedTimer mSelectionRateTimer;
    TrackingTimer *mZoomTimer = nullptr;
    double mZoom = 1.0;
    QString mZoomOrigin;
    QElapsedTimer mZoomOriginTimer;
    TrackingTimer *mScrollTimer = nullptr;
};
