#include "qrv_tools/widgets/GScrollingPage.h"

#include <QEvent>
#include <QLayout>
#include <QScrollBar>
#include <QStackedWidget>

namespace {
// Below this the page shows no more than a line or two beside its scroll bar.
constexpr int minimumLines = 3;
} // namespace

GScrollingPage::GScrollingPage(QWidget *page, QWidget *parent) : QScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    // Tab goes on to the page's controls; the area shows the one that gets the focus.
    setFocusPolicy(Qt::NoFocus);
    setWidgetResizable(true);
    setWidget(page);
    mPageHorizontalPolicy = page->sizePolicy().horizontalPolicy();
    // The area's size hints follow the shown page; layouts cache them until told.
    if (auto *stack = qobject_cast<QStackedWidget *>(page))
        connect(stack, &QStackedWidget::currentChanged, this, [this] {
            followShownPage();
            updateGeometry();
        });
}

void GScrollingPage::setScrollsWithin(const QWidget *page)
{
    if (!mScrollingWithin.contains(page))
        mScrollingWithin.append(page);
    followShownPage();
}

void GScrollingPage::followShownPage()
{
    QWidget *page = widget();
    if (!page)
        return;
    // An ignored width leaves the area only the view's width to give, not the page's minimum.
    const bool within = mScrollingWithin.contains(shownPage());
    QSizePolicy policy = page->sizePolicy();
    policy.setHorizontalPolicy(within ? QSizePolicy::Ignored : mPageHorizontalPolicy);
    if (policy != page->sizePolicy())
        page->setSizePolicy(policy);
}

void GScrollingPage::setWidthFromPageHint(bool fromHint)
{
    mWidthFromPageHint = fromHint;
    updateGeometry();
}

void GScrollingPage::setNarrowestWidth(int width)
{
    mNarrowestWidth = width;
    updateGeometry();
}

const QWidget *GScrollingPage::shownPage() const
{
    const auto *stack = qobject_cast<const QStackedWidget *>(widget());
    return stack ? stack->currentWidget() : widget();
}

int GScrollingPage::widthFor(bool wished) const
{
    const QWidget *page = shownPage();
    if (!page)
        return -1;
    int pageWidth = qMax(page->minimumSizeHint().width(), page->minimumWidth());
    if (wished && mWidthFromPageHint)
        pageWidth = qMax(pageWidth, qMin(page->sizeHint().width(), page->maximumWidth()));
    return pageWidth + 2 * frameWidth() + verticalScrollBar()->sizeHint().width();
}

QSize GScrollingPage::sizeHint() const
{
    QSize size = QScrollArea::sizeHint();
    if (const int width = widthFor(true); width >= 0)
        size.setWidth(width);
    size.setWidth(qMax(size.width(), mNarrowestWidth));
    return size;
}

QSize GScrollingPage::minimumSizeHint() const
{
    const int height = qMax(QScrollArea::minimumSizeHint().height(),
                            fontMetrics().lineSpacing() * minimumLines + 2 * frameWidth());
    const int width = widthFor(false);
    return {qMax(width >= 0 ? width : sizeHint().width(), mNarrowestWidth), height};
}

QSize GScrollingPage::wholePageSize() const
{
    const QSize size = sizeHint();
    const QWidget *page = widget();
    if (!page)
        return size;
    // Shown whole, the page has no bar beside it.
    const int pageWidth = size.width() - 2 * frameWidth();
    int height = page->minimumSizeHint().expandedTo(page->minimumSize()).height();
    // Wrapped texts need more lines at this width than at their widest.
    if (const QLayout *layout = page->layout(); layout && layout->hasHeightForWidth())
        height = qMax(height, layout->minimumHeightForWidth(pageWidth));
    return {size.width(), height + 2 * frameWidth()};
}

bool GScrollingPage::viewportEvent(QEvent *event)
{
    if (event->type() == QEvent::LayoutRequest)
        updateGeometry();
    return QScrollArea::viewportEvent(event);
}
