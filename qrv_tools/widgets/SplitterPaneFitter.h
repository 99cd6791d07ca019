#pragma once
// Gives the second pane of a two-pane splitter the width it asks for, as far as the first pane
// can give way down to its own minimum. It fits again when the pane's layout changes, and when
// its owner asks (a page switch, a restored splitter, a window that grew). A width the user
// drags is kept until the next fit that changes the need.

#include <QObject>

#include <functional>

class QSplitter;
class QWidget;

class SplitterPaneFitter : public QObject
{
public:
    // wishedWidth, where given, is what the pane would take beyond its need (a drop-down's longest
    // entry): it gets that only from the room the first pane has beyond its minimum, and no more
    // than half of it, so that the first pane is never squeezed for it.
    SplitterPaneFitter(QSplitter *splitter, QWidget *pane, std::function<int()> wantedWidth,
                       std::function<int()> wishedWidth = {});

    // Fits once the layouts have taken in the change that asked; force fits also when the need
    // is the one last met (a splitter restored narrower).
    void schedule(bool force);
    // For a window that grew: a pane held back gets its width once there is room.
    void scheduleIfHeldBack();
    // The user has dragged the splitter since it was made.
    bool wasDragged() const { return mDragged; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void fit(bool force);

    QSplitter *mSplitter;
    QWidget *mPane;
    std::function<int()> mWantedWidth;
    std::function<int()> mWishedWidth;
    int mFittedWidth = -1;
    int mFittedWish = -1;
    bool mHeldBack = false;
    bool mPending = false;
    bool mForce = false;
    bool mDragged = false;
};
