/*
 * Builds the side bar used by settings panels out of collapsible sections. A GSideBarBox stacks a
 * painted GExpandingTitle above a content widget, and the title's toggleExpanded signal shows or
 * hides that content directly. GSideBar is a scroll area that holds its boxes either in a vertical
 * splitter or in a plain vertical layout, and records the boxes passed to addWidget so that
 * saveState and restoreState can store their expanded flags under keys built from object names.
 * GSeparatorWidget paints a faded two-pixel rule, and GridLayoutHelper moves, opens and compacts
 * rows of a QGridLayout while the program runs.
 */
#include "qrv_tools/widgets/GSideBar.h"

#include "qrv_tools/shell/ApplicationTheme.h"
#include "qrv_tools/core/GSettingsBase.h"
#include "qrv_tools/shell/ShellStyleSheets.h"
#include "qrv_tools/widgets/GTextButton.h"
#include "qrv_tools/widgets/WidgetUtils.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLinearGradient>
#include <QPainter>
#include <QScrollBar>
#include <QSplitter>
#include <QVBoxLayout>

namespace {
// The scheme colours derive from the window colour, lighter or darker by theme.
QColor sideBarSchemeColor(int darkFactor, int lightFactor)
{
    // QColor::darker with a factor below 100 gives a lighter colour. So in dark mode the factors
    // 80, 70 and 40 brighten the window colour, and in light mode 102, 105 and 150 darken it.
    const QColor window = QApplication::palette().color(QPalette::Window);
    return isDarkMode() ? window.darker(darkFactor) : window.darker(lightFactor);
}

// A QGridLayout returns the same item at every cell that item spans. Counting equal neighbours to
// the right gives the column span: an item covering columns 1 to 3, asked about at column 1,
// yields 3.
int sideBarItemColumnSpan(QGridLayout *layout, int row, int column, QLayoutItem *item)
{
    int span = 1;
    while (column + span < layout->columnCount() && layout->itemAtPosition(row, column + span) == item)
        ++span;
    return span;
}
} // namespace

GExpandingTitle::GExpandingTitle(const QString &title, QWidget *parent, int style)
    : QWidget(parent), mStyle(style)
{
    mLayout = new QHBoxLayout(this);
    mLayout->setSpacing(2);
    // Only the top and bottom margins are zeroed; the style's side margins are kept, so the title
    // stays as low as its button.
    QMargins margins = mLayout->contentsMargins();
    margins.setTop(0);
    margins.setBottom(0);
    mLayout->setContentsMargins(margins);
    setAttribute(Qt::WA_MacSmallSize);
    mButton = new GTextButton(this);
    mButton->setFocusPolicy(Qt::NoFocus);
    mButton->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    mButton->setMargin(mMargin);
    connect(mButton, &QAbstractButton::clicked, this, &GExpandingTitle::onClicked);
    // The stretch factor of 100 lets the button take all spare width, so the whole title strip is
    // clickable.
    mLayout->addWidget(mButton, 100);
    mButton->setText(title);
    setFocusPolicy(Qt::NoFocus);
    // The Fixed vertical policy keeps the title at its hint height when the sections are stretched
    // or split.
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
}

// This does not emit toggleExpanded, so the caller must show or hide the content itself, as
// GSideBarBox::setExpanded does.
void GExpandingTitle::setExpanded(bool expanded)
{
    mExpanded = expanded;
    update();
}

void GExpandingTitle::onClicked()
{
    // A title that is not collapsible ignores clicks, so its section cannot be hidden from the
    // screen.
    if (!mCollapsible)
        return;
    mExpanded = !mExpanded;
    update();
    emit toggleExpanded(mExpanded);
}

void GExpandingTitle::enterEvent(QEnterEvent *event)
{
    QWidget::enterEvent(event);
    mHovered = true;
    update();
}

void GExpandingTitle::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    mHovered = false;
    update();
}

void GExpandingTitle::paintEvent(QPaintEvent *event)
{
    const double h = rect().height();
    const double half = 0.5 * h;
    const double b = h / 3;
    const double c = h - 2 * b;
    const double d = 0.85 * c;
    // The arrow's size follows the title height, which is only known once the title is laid out,
    // so the text indent is set here. Example with h = 24: b = 8, c = 8, d = 6.8, and the indent
    // is int(6.8 + 12 − 5) = 13 with the margin of 10.
    mButton->setIndent(mCollapsible ? int(d + half - 0.5 * mMargin) : 0);
    QWidget::paintEvent(event);
    QPainter painter(this);
    // The title is highlighted on hover only when clicking it would do something.
    const QColor background = (mHovered && mCollapsible) ? sideBarSchemeColor(80, 102) : sideBarSchemeColor(70, 105);
    painter.setPen(background);
    painter.fillRect(rect(), background);
    if (mCollapsible) {
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        const QColor text = QApplication::palette().color(QPalette::Text);
        painter.setPen(text);
        painter.setBrush(text);
        QPolygonF arrow;
        // Expanded draws a triangle pointing down (base at y0, apex d lower); collapsed draws one
        // pointing right, with its base at x0 and its apex d further along.
        if (mExpanded) {
            const double y0 = half - c / 3;
            arrow << QPointF(b, y0) << QPointF(b + c / 2, y0 + d) << QPointF(b + c, y0);
        } else {
            const double x0 = half - c / 4;
            arrow << QPointF(x0, b) << QPointF(x0 + d, b + c / 2) << QPointF(x0, b + c);
        }
        painter.drawPolygon(arrow);
        painter.restore();
    }
    QPen line(sideBarSchemeColor(40, 150));
    // A width of 0 makes a cosmetic pen, one device pixel wide at any scale.
    line.setWidth(0);
    painter.setPen(line);
    if (mStyle == 1)
        painter.drawLine(rect().topLeft(), rect().topRight());
    // On a screen with a device pixel ratio of 2 the shift is 0.5, which moves the bottom line
    // onto the last device-pixel row of the title. At ratio 1 the shift is 0.
    const double shift = 1.0 - 1.0 / devicePixelRatioF();
    painter.drawLine(QLineF(QPointF(rect().bottomLeft()) + QPointF(0, shift),
                            QPointF(rect().bottomRight()) + QPointF(0, shift)));
}

GSideBarBox::GSideBarBox(const QString &title, QWidget *parent, int style) : QWidget(parent)
{
    mLayout = new QVBoxLayout(this);
    mLayout->setContentsMargins(0, 0, 0, 0);
    mLayout->setSpacing(0);
    mTitle = new GExpandingTitle(title, this, style);
    mLayout->addWidget(mTitle);
    mContent = new QWidget(this);
    // Clicks on the title show or hide the content with no further code in the box.
    QObject::connect(mTitle, &GExpandingTitle::toggleExpanded, mContent, &QWidget::setVisible);
    mLayout->addWidget(mContent);
    setThemedStyleSheet(this, comboPopupStyleSheet);
}

GSideBarBox::~GSideBarBox() = default;

QLayout *GSideBarBox::contentLayout() const
{
    return mContent->layout();
}

void GSideBarBox::setContentLayout(QLayout *layout)
{
    mContent->setLayout(layout);
}

void GSideBarBox::setCollapsible(bool collapsible)
{
    mTitle->setCollapsible(collapsible);
}

bool GSideBarBox::isCollapsible() const
{
    return mTitle->isCollapsible();
}

bool GSideBarBox::isExpanded() const
{
    return mTitle->isExpanded();
}

void GSideBarBox::setExpanded(bool expanded)
{
    mTitle->setExpanded(expanded);
    // Sets both the title and the content, because the title's setExpanded does not emit.
    mContent->setVisible(expanded);
}

void GSideBarBox::setWidgetVisible(QWidget *widget, bool visible)
{
    widget->setVisible(visible);
    // The inner layout is activated before the outer one, because the outer layout reads the
    // content's new size hints. Doing both now resizes the section within this call instead of on
    // a later layout pass.
    if (mContent->layout())
        mContent->layout()->activate();
    mLayout->activate();
}

GSideBar::GSideBar(QWidget *parent, bool withSplitter) : QScrollArea(parent)
{
    // Exactly one of mSplitter and mLayout is set, and every method below branches on which one it
    // is.
    if (withSplitter) {
        mSplitter = new QSplitter(Qt::Vertical);
        // Non-collapsible children mean the user cannot drag a section down to zero height.
        mSplitter->setChildrenCollapsible(false);
        setWidget(mSplitter);
    } else {
        auto *inner = new QWidget;
        mLayout = new QVBoxLayout(inner);
        mLayout->setContentsMargins(0, 0, 0, 0);
        mLayout->setSpacing(0);
        setWidget(inner);
    }
    setWidgetResizable(true);
}

GSideBar::~GSideBar() = default;

void GSideBar::addWidget(GSideBarBox *box)
{
    // Only boxes added here are recorded in mBoxes and take part in saveState and restoreState;
    // widgets from addBottomWidget are not.
    mBoxes.append(box);
    if (mSplitter)
        mSplitter->addWidget(box);
    else
        mLayout->addWidget(box, 0);
}

void GSideBar::addBottomWidget(QWidget *widget)
{
    if (mSplitter)
        mSplitter->addWidget(widget);
    else
        mLayout->addWidget(widget, 0, Qt::AlignBottom);
}

void GSideBar::addStretch()
{
    // In splitter mode this does nothing, because a splitter has no stretch items.
    if (mLayout)
        mLayout->addStretch(100);
}

QSize GSideBar::minimumSizeHint() const
{
    // When the vertical bar may show, the width gains the bar's width so content never runs under
    // it. The height falls back to the side bar's own minimumHeight, so the side bar can be made
    // shorter and scroll.
    const QSize inner = mSplitter ? mSplitter->minimumSizeHint() : mLayout->minimumSize();
    if (verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOff)
        return inner;
    return QSize(inner.width() + verticalScrollBar()->sizeHint().width(), minimumHeight());
}

bool GSideBar::viewportEvent(QEvent *event)
{
    // The sections' minimum is this side bar's: a section that opens or shows a wider row
    // makes the layout holding the side bar ask again.
    if (event->type() == QEvent::LayoutRequest)
        updateGeometry();
    return QScrollArea::viewportEvent(event);
}

void GSideBar::saveState(GSettingsBase &settings) const
{
    // Non-collapsible sections store nothing. The key is the object name plus "-expanded", so
    // object names are what tell sections apart.
    for (GSideBarBox *box : mBoxes)
        if (box->isCollapsible())
            settings.setValue(box->objectName() + QStringLiteral("-expanded"), QVariant(bool(box->isExpanded())));
    // The splitter layout is stored only when the side bar has a name to build its key from.
    if (mSplitter && !objectName().isEmpty())
        settings.setValue(objectName() + QStringLiteral("Splitter"), QVariant(mSplitter->saveState()));
}

void GSideBar::restoreState(GSettingsBase &settings)
{
    // Every box is restored, defaulting to expanded when no key exists. A non-collapsible box
    // therefore normally ends up expanded.
    for (GSideBarBox *box : mBoxes)
        box->setExpanded(settings.value(box->objectName() + QStringLiteral("-expanded"), true).toBool());
    if (mSplitter && !objectName().isEmpty())
        mSplitter->restoreState(settings.value(objectName() + QStringLiteral("Splitter"), QVariant()).toByteArray());
}

GSeparatorWidget::GSeparatorWidget(QWidget *parent) : QWidget(parent)
{
    // Two one-pixel rows: a dark line and a light line below it, giving an engraved look.
    setMaximumHeight(2);
}

QSize GSeparatorWidget::minimumSizeHint() const
{
    return QSize(1, 2);
}

void GSeparatorWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The pen is fully transparent, so the gradient brush alone fills each row.
    painter.setPen(QColor(0, 0, 0, 0));
    QLinearGradient dark(0, 0, width(), 0);
    dark.setColorAt(0, QColor(0, 0, 0, 0));
    dark.setColorAt(0.5, QColor(0, 0, 0, 196));
    dark.setColorAt(1, QColor(0, 0, 0, 0));
    painter.setBrush(dark);
    painter.drawRect(0, 0, width(), 1);
    QLinearGradient light(0, 0, width(), 0);
    light.setColorAt(0, QColor(255, 255, 255, 0));
    light.setColorAt(0.5, QColor(255, 255, 255, 196));
    // Unlike the dark row, the light row does not fade at its right end but becomes opaque there.
    light.setColorAt(1, QColor(255, 255, 255, 255));
    painter.setBrush(light);
    painter.drawRect(0, 1, width(), 1);
}

namespace GridLayoutHelper {

void widgetPosition(QGridLayout *layout, QWidget *widget, int *row, int *column)
{
    // The scan goes row by row, so for a spanning widget the top-left cell it covers is reported.
    for (int r = 0; r < layout->rowCount(); ++r)
        for (int c = 0; c < layout->columnCount(); ++c) {
            QLayoutItem *item = layout->itemAtPosition(r, c);
            if (item && item->widget() == widget) {
                *row = r;
                *column = c;
                return;
            }
        }
    *row = -1;
    *column = -1;
}

void insertRows(QGridLayout *layout, int row, int count)
{
    // Rows are moved from the bottom up, so each target row r + count has already been emptied.
    // Example: with row = 2 and count = 1, rows 3 to 5 become rows 4 to 6. Items are re-added with
    // a row span of 1.
    for (int r = layout->rowCount() - 1; r > row; --r) {
        for (int c = 0; c < layout->columnCount();) {
            QLayoutItem *item = layout->itemAtPosition(r, c);
            if (!item) {
                ++c;
                continue;
            }
            const int span = sideBarItemColumnSpan(layout, r, c, item);
            // takeAt only detaches the item; it is re-added under the same pointer, and stepping
            // by the span keeps a spanning item from being moved twice.
            layout->takeAt(layout->indexOf(item));
            layout->addItem(item, r + count, c, 1, span);
            c += span;
        }
    }
}

int removeMarkedWidgets(QGridLayout *layout, const char *propertyName)
{
    // target is the row the current row's unmarked items move to. It advances only past rows that
    // lost no widget, so the items of the next row move up into a row that lost one.
    int target = 0;
    for (int i = 0; i < layout->rowCount(); ++i) {
        bool lostWidget = false;
        for (int j = 0; j < layout->columnCount();) {
            QLayoutItem *item = layout->itemAtPosition(i, j);
            if (!item) {
                ++j;
                continue;
            }
            QWidget *widget = item->widget();
            if (widget && widget->property(propertyName).isValid()) {
                const int span = sideBarItemColumnSpan(layout, i, j, item);
                // The detached layout item is deleted first and then its widget, so neither the
                // layout nor the widget's parent keeps a stale pointer.
                delete layout->takeAt(layout->indexOf(item));
                delete widget;
                lostWidget = true;
                j += span;
                continue;
            }
            const int span = sideBarItemColumnSpan(layout, i, j, item);
            layout->takeAt(layout->indexOf(item));
            layout->addItem(item, target, j, 1, span);
            j += span;
        }
        if (!lostWidget)
            ++target;
    }
    return layout->rowCount();
}

} // namespace GridLayoutHelper
