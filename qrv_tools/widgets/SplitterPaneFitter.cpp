#include "qrv_tools/widgets/SplitterPaneFitter.h"

#include <QEvent>
#include <QSplitter>

#include <utility>

SplitterPaneFitter::SplitterPaneFitter(QSplitter *splitter, QWidget *pane, std::function<int()> wantedWidth,
                                       std::function<int()> wishedWidth)
    : QObject(splitter), mSplitter(splitter), mPane(pane), mWantedWidth(std::move(wantedWidth)),
      mWishedWidth(std::move(wishedWidth))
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
    const int wished = mWishedWidth ? qMax(mWishedWidth(), wanted) : wanted;
    if (!force && !mHeldBack && wanted == mFittedWidth && wished == mFittedWish)
        return;
    mFittedWidth = wanted;
    mFittedWish = wished;
    const int total = sizes.at(0) + sizes.at(1);
    const QWidget *other = mSplitter->widget(0);
    const int otherMinimum = qMax(other->minimumSizeHint().width(), other->minimumWidth());
    int width = qMax(qMin(wanted, total - otherMinimum), 0);
    if (wished > width)
        width += qMin(wished - width, qMax(total - otherMinimum - width, 0) / 2);
    mHeldBack = width < wished;
    if (width > sizes.at(1))
        mSplitter->setSizes({total - width, width});
}

bool SplitterPaneFitter::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == mPane && event->type() == QEvent::LayoutRequest)
        schedule(false);
    return QObject::eventFilter(watched, event);
}
