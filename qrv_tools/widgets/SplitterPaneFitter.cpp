#include "qrv_tools/widgets/SplitterPaneFitter.h"

#include <QEvent>
#include <QSplitter>

#include <utility>

SplitterPaneFitter::SplitterPaneFitter(QSplitter *splitter, QWidget *pane, std::function<int()> wantedWidth)
    : QObject(splitter), mSplitter(splitter), mPane(pane), mWantedWidth(std::move(wantedWidth))
{
    pane->installEventFilter(this);
    connect(splitter, &QSplitter::splitterMoved, this, [this] {
        mHeldBack = false;
        mDragged = true;
    });
}

void SplitterPaneFitter::schedule(bool force)
{
    mForce |= force;
    if (mPending)
        return;
    mPending = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            mPending = false;
            fit(std::exchange(mForce, false));
        },
        Qt::QueuedConnection);
}

void SplitterPaneFitter::scheduleIfHeldBack()
{
    if (mHeldBack)
        schedule(false);
}

void SplitterPaneFitter::fit(bool force)
{
    const QList<int> sizes = mSplitter->sizes();
    if (!mSplitter->isVisible() || sizes.size() != 2 || sizes.at(0) + sizes.at(1) <= 0)
        return;
    const int wanted = mWantedWidth();
    if (!force && !mHeldBack && wanted == mFittedWidth)
        return;
    mFittedWidth = wanted;
    const int total = sizes.at(0) + sizes.at(1);
    const QWidget *other = mSplitter->widget(0);
    const int otherMinimum = qMax(other->minimumSizeHint().width(), other->minimumWidth());
    const int width = qMax(qMin(wanted, total - otherMinimum), 0);
    mHeldBack = width < wanted;
    if (width > sizes.at(1))
        mSplitter->setSizes({total - width, width});
}

bool SplitterPaneFitter::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == mPane && event->type() == QEvent::LayoutRequest)
        schedule(false);
    return QObject::eventFilter(watched, event);
}
