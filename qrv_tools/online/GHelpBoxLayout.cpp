#include "qrv_tools/online/GHelpBoxLayout.h"

#include <QWidget>

#include <algorithm>
#include <utility>

GHelpBoxLayout::GHelpBoxLayout(QWidget *parent) : QLayout(parent) {}

GHelpBoxLayout::~GHelpBoxLayout()
{
    for (QLayoutItem *item : {mMessage, mSolutions, mClose})
        delete item;
}

void GHelpBoxLayout::setMessage(QWidget *message)
{
    addChildWidget(message);
    delete std::exchange(mMessage, new QWidgetItem(message));
    invalidate();
}

void GHelpBoxLayout::setSolutions(QLayout *solutions)
{
    addChildLayout(solutions);
    delete std::exchange(mSolutions, solutions);
    invalidate();
}

void GHelpBoxLayout::setCloseButton(QWidget *closeButton)
{
    addChildWidget(closeButton);
    delete std::exchange(mClose, new QWidgetItem(closeButton));
    invalidate();
}

void GHelpBoxLayout::addItem(QLayoutItem *item)
{
    // Every part has its own place; anything else would have none.
    delete item;
}

int GHelpBoxLayout::count() const
{
    return int(mMessage != nullptr) + int(mSolutions != nullptr) + int(mClose != nullptr);
}

QLayoutItem *GHelpBoxLayout::itemAt(int index) const
{
    for (QLayoutItem *item : {mMessage, mSolutions, mClose}) {
        if (!item)
            continue;
        if (index == 0)
            return item;
        --index;
    }
    return nullptr;
}

QLayoutItem *GHelpBoxLayout::takeAt(int index)
{
    QLayoutItem *item = itemAt(index);
    for (QLayoutItem **slot : {&mMessage, &mSolutions, &mClose})
        if (*slot && *slot == item)
            *slot = nullptr;
    if (item)
        invalidate();
    return item;
}

int GHelpBoxLayout::gap() const
{
    return std::max(spacing(), 0);
}

QSize GHelpBoxLayout::solutionsSize() const
{
    return mSolutions && !mSolutions->isEmpty() ? mSolutions->sizeHint() : QSize(0, 0);
}

int GHelpBoxLayout::closeWidth() const
{
    return mClose && !mClose->isEmpty() ? mClose->sizeHint().width() + gap() : 0;
}

bool GHelpBoxLayout::stacksAt(int width) const
{
    const QSize solutions = solutionsSize();
    if (solutions.isEmpty())
        return false;
    const QMargins m = contentsMargins();
    const int messageMinimum = mMessage ? mMessage->minimumSize().width() : 0;
    return width - m.left() - m.right() < messageMinimum + gap() + solutions.width() + closeWidth();
}

int GHelpBoxLayout::stackedOverlap() const
{
    // Below the message, the margin around its text already keeps the buttons apart from it.
    if (!mMessage || !mMessage->widget() || !mSolutions || !mSolutions->layout())
        return 0;
    return std::min(mMessage->widget()->contentsMargins().bottom(), mSolutions->layout()->contentsMargins().top());
}

int GHelpBoxLayout::messageWidth(int w, bool stacked) const
{
    const int beside = stacked ? 0 : solutionsSize().width() + gap();
    return std::max(w - beside - closeWidth(), 0);
}

int GHelpBoxLayout::messageHeight(int width) const
{
    if (!mMessage)
        return 0;
    const int height = mMessage->hasHeightForWidth() ? mMessage->heightForWidth(width) : mMessage->sizeHint().height();
    return std::max(height, mMessage->minimumSize().height());
}

int GHelpBoxLayout::contentHeight(int w) const
{
    const bool stacked = stacksAt(w + contentsMargins().left() + contentsMargins().right());
    const int closeHeight = mClose && !mClose->isEmpty() ? mClose->sizeHint().height() : 0;
    const int top = std::max(messageHeight(messageWidth(w, stacked)), closeHeight);
    const int solutions = solutionsSize().height();
    return stacked ? top + solutions - stackedOverlap() : std::max(top, solutions);
}

QSize GHelpBoxLayout::sizeHint() const
{
    const QMargins m = contentsMargins();
    const int message = mMessage ? std::max(mMessage->sizeHint().width(), mMessage->minimumSize().width()) : 0;
    const QSize solutions = solutionsSize();
    const int w = message + (solutions.isEmpty() ? 0 : gap() + solutions.width()) + closeWidth();
    return QSize(w + m.left() + m.right(), contentHeight(w) + m.top() + m.bottom());
}

QSize GHelpBoxLayout::minimumSize() const
{
    const QMargins m = contentsMargins();
    const QSize message = mMessage ? mMessage->minimumSize() : QSize(0, 0);
    const QSize solutions = mSolutions && !mSolutions->isEmpty() ? mSolutions->minimumSize() : QSize(0, 0);
    const int w = std::max(message.width() + closeWidth(), solutions.width());
    // The height side by side; a narrower box asks for more through its height for width.
    const int closeHeight = mClose && !mClose->isEmpty() ? mClose->minimumSize().height() : 0;
    const int h = std::max({message.height(), solutions.height(), closeHeight});
    return QSize(w + m.left() + m.right(), h + m.top() + m.bottom());
}

Qt::Orientations GHelpBoxLayout::expandingDirections() const
{
    return Qt::Horizontal;
}

bool GHelpBoxLayout::hasHeightForWidth() const
{
    return true;
}

int GHelpBoxLayout::heightForWidth(int width) const
{
    const QMargins m = contentsMargins();
    return contentHeight(width - m.left() - m.right()) + m.top() + m.bottom();
}

void GHelpBoxLayout::setGeometry(const QRect &rect)
{
    QLayout::setGeometry(rect);
    const QRect area = rect.marginsRemoved(contentsMargins());
    const bool stacked = stacksAt(rect.width());
    const int messageW = messageWidth(area.width(), stacked);
    const int closeHeight = mClose && !mClose->isEmpty() ? mClose->sizeHint().height() : 0;
    const int top = stacked ? std::max(messageHeight(messageW), closeHeight) : area.height();
    if (mMessage)
        mMessage->setGeometry(QRect(area.left(), area.top(), messageW, top));
    const QSize solutions = solutionsSize();
    if (mSolutions && !solutions.isEmpty()) {
        if (stacked)
            mSolutions->setGeometry(QRect(area.left(), area.top() + top - stackedOverlap(),
                                          std::min(solutions.width(), area.width()), solutions.height()));
        else
            mSolutions->setGeometry(QRect(area.left() + messageW + gap(), area.top(), solutions.width(), area.height()));
    }
    if (mClose && !mClose->isEmpty()) {
        const QSize close = mClose->sizeHint();
        mClose->setGeometry(QRect(area.right() + 1 - close.width(), area.top(), close.width(), close.height()));
    }
}
