#pragma once
// A page or a side column that scrolls up and down rather than make its window taller than a
// small screen at a large scale. Sideways it asks for the room its shown page needs, with space
// for the vertical bar, so that its texts show whole and the bar calls for no horizontal one.

#include <QList>
#include <QScrollArea>

class GScrollingPage : public QScrollArea
{
public:
    // Takes page; of a stacked widget only the current page counts sideways.
    explicit GScrollingPage(QWidget *page, QWidget *parent = nullptr);

    // Sideways, ask for the shown page's size hint where it is wider than its minimum: for pages
    // whose hint says the width they read best at, and which give way down to their minimum.
    void setWidthFromPageHint(bool fromHint);
    // Never narrower than this, whatever the page. Unlike QWidget::setMinimumWidth, which layouts
    // and splitters take in place of minimumSizeHint(), the shown page's own minimum still counts.
    void setNarrowestWidth(int width);
    // A page with a scrolling area of its own, which scrolls sideways in that area: the page is
    // laid out no wider than the view, so that the area's vertical bar stays in view rather than
    // past the view's edge. Its size hints still count as any page's.
    void setScrollsWithin(const QWidget *page);

    QSize sizeHint() const override;
    // As wide as the shown page's minimum, as low as a few lines.
    QSize minimumSizeHint() const override;
    // The smallest size that shows the whole page without scrolling.
    QSize wholePageSize() const;

protected:
    // A page that needs another size tells the area, which asks its layout again.
    bool viewportEvent(QEvent *event) override;

private:
    const QWidget *shownPage() const;
    // Sideways, the shown page's minimum counts for the layout in the view unless it scrolls within.
    void followShownPage();
    // The width the shown page asks for, or when wished may take, with room for the bar.
    int widthFor(bool wished) const;

    bool mWidthFromPageHint = false;
    int mNarrowestWidth = 0;
    QList<const QWidget *> mScrollingWithin;
    QSizePolicy::Policy mPageHorizontalPolicy = QSizePolicy::Preferred;
};
