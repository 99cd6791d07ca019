#include "ui/StatusBar.h"

#include "qrv_tools/shell/ApplicationTheme.h"
#include "qrv_tools/shell/GColorSchemeSource.h"
#include "qrv_tools/shell/GSvgIconEngine.h"
#include "qrv_tools/shell/ShellStyleSheets.h"
#include "qrv_tools/widgets/GElidingCheckBox.h"
#include "qrv_tools/widgets/GElidingLabel.h"
#include "qrv_tools/widgets/GNumberEdit.h"
#include "qrv_tools/widgets/GSpinner.h"
#include "qrv_tools/widgets/ZoomWidget.h"
#include "ui/DisplayOutlinesButton.h"

#include <QEvent>
#include <QLabel>
#include <QLayout>
#include <QRegularExpression>

namespace {
constexpr QSize statusBarIconSize(16, 16);
// The zoom edit's widest, which it keeps whenever the bar has room.
constexpr int zoomEditMaximumWidth = 300;
} // namespace

StatusBar::StatusBar(QWidget *parent)
    : QStatusBar(parent), mZoomWidget(new ZoomWidget(this, true)),
      mDisplayOutlinesButton(new DisplayOutlinesButton(this)), mTextLabel(new GElidingLabel(this)),
      mIconLabel(new QLabel(this)), mSpinner(new GSpinner(this))
{
    if (parent)
        mZoomWidget->addShortcutActions(parent);
    mIconLabel->setFixedSize(statusBarIconSize);
    // A long status ends in "…" (the whole of it in the tool tip) instead of making the window
    // wider than a small screen.
    mTextLabel->setMinimumWidth(40);
    setThemedStyleSheet(this, statusBarStyleSheet);
    addWidget(mZoomWidget);
    addWidget(mDisplayOutlinesButton);
    addPermanentWidget(mIconLabel);
    addPermanentWidget(mTextLabel);
    addPermanentWidget(mSpinner);
    // Qt 6.4 has no colour-scheme signal of its own.
    connect(GColorSchemeSource::instance(), &GColorSchemeSource::colorSchemeChanged, this,
            &StatusBar::refreshStatusIcon);
    mSpinner->stop();
    mSpinner->hide();
    // Qt hides the left-hand widgets while a tip shows, but re-shows only those nobody showed
    // or hid explicitly; the zoom controls are set explicitly, so their state is ours to keep.
    connect(this, &QStatusBar::messageChanged, this, &StatusBar::applyLeftWidgetsVisibility);
}

StatusBar::~StatusBar() = default;

void StatusBar::showStatus(const QString &text, const QIcon &icon, const QString &toolTip)
{
    if (mTextLabel->isHidden())
        return;
    mTextLabel->setText(text);
    mTextLabel->setToolTip(toolTip);
    mStatusIcon = icon;
    refreshStatusIcon();
}

void StatusBar::refreshStatusIcon()
{
    if (mStatusIcon.isNull())
        mIconLabel->clear();
    else
        mIconLabel->setPixmap(mStatusIcon.pixmap(statusBarIconSize, QIcon::Normal, QIcon::Off));
}

void StatusBar::setSheetMode(bool sheetMode, bool hasContent)
{
    mModeSet = true;
    mZoomWanted = !sheetMode || hasContent;
    mOutlinesButtonWanted = sheetMode && hasContent;
    applyLeftWidgetsVisibility();
    mIconLabel->setVisible(sheetMode);
    mTextLabel->setVisible(sheetMode);
    mSpinner->setVisible(sheetMode);
}

void StatusBar::applyLeftWidgetsVisibility()
{
    // Windows without editor modes leave the left-hand widgets to Qt.
    if (!mModeSet)
        return;
    // A temporary message is drawn where these widgets sit.
    const bool message = !currentMessage().isEmpty();
    mZoomWidget->setVisible(mZoomWanted && !message);
    mDisplayOutlinesButton->setVisible(mOutlinesButtonWanted && !message);
}

bool StatusBar::event(QEvent *event)
{
    const bool handled = QStatusBar::event(event);
    // A new status text or a control shown or hidden asks for another width.
    if (event->type() == QEvent::LayoutRequest)
        shareOutWidth();
    return handled;
}

void StatusBar::resizeEvent(QResizeEvent *event)
{
    QStatusBar::resizeEvent(event);
    shareOutWidth();
}

// Narrower than its controls and texts need, the bar takes the width from the zoom slider first,
// then the "Zoom:" label goes whole (the edit beside it shows the zoom all the same, a lone "…"
// would say nothing), then the outline check box ends in "…", then the status text (the whole of
// each in its tool tip); the auto-zoom check box, whose text alone says what the switch beside
// the zoom buttons does, gives way last.
void StatusBar::shareOutWidth()
{
    struct GivesWay
    {
        QWidget *widget;
        int widest;
        // Shown whole or not at all.
        bool whole = false;
    };
    QList<GivesWay> order{{mZoomWidget->zoomEdit(), zoomEditMaximumWidth}};
    for (QWidget *text : mZoomWidget->findChildren<GElidingLabel *>())
        order.append({text, QWIDGETSIZE_MAX, true});
    for (QWidget *box : mDisplayOutlinesButton->findChildren<GElidingCheckBox *>())
        order.append({box, QWIDGETSIZE_MAX});
    order.append({mTextLabel, QWIDGETSIZE_MAX});
    for (QWidget *box : mZoomWidget->findChildren<GElidingCheckBox *>())
        order.append({box, QWIDGETSIZE_MAX});
    const auto natural = [](const GivesWay &item) { return qMin(item.widget->sizeHint().width(), item.widest); };
    // A whole item takes its width and the spacing before the next control of its row.
    const auto wholeWidth = [](const GivesWay &item) {
        const QLayout *row = item.widget->parentWidget()->layout();
        return item.widget->sizeHint().width() + (row ? qMax(row->spacing(), 0) : 0);
    };
    const auto counts = [this](const GivesWay &item) {
        return item.whole ? item.widget->parentWidget()->isVisibleTo(this) : item.widget->isVisibleTo(this);
    };
    // The bar's own wish counts each of them at the width it is held to now, and a whole item
    // given up as shown.
    int deficit = sizeHint().width() - width();
    for (const GivesWay &item : std::as_const(order)) {
        if (!counts(item))
            continue;
        if (item.whole)
            deficit += mGivenUp.contains(item.widget) ? wholeWidth(item) : 0;
        else
            deficit += natural(item) - qMin(natural(item), item.widget->maximumWidth());
    }
    for (const GivesWay &item : std::as_const(order)) {
        if (item.whole) {
            const bool giveUp = counts(item) && deficit > 0;
            if (giveUp)
                deficit -= wholeWidth(item);
            if (giveUp != mGivenUp.contains(item.widget)) {
                if (giveUp)
                    mGivenUp.append(item.widget);
                else
                    mGivenUp.removeAll(item.widget);
                item.widget->setVisible(!giveUp);
            }
            continue;
        }
        int widest = item.widest;
        if (item.widget->isVisibleTo(this) && deficit > 0) {
            const int smallest = item.widget->minimumWidth() > 0 ? item.widget->minimumWidth()
                                                                  : item.widget->minimumSizeHint().width();
            const int given = qBound(0, deficit, qMax(natural(item) - smallest, 0));
            deficit -= given;
            if (given > 0)
                widest = natural(item) - given;
        }
        if (item.widget->maximumWidth() != widest)
            item.widget->setMaximumWidth(widest);
    }
}

void StatusBar::activity(int, const QString &message)
{
    showStatus(message, QIcon(), QString());
}

void StatusBar::warning(const QString &message)
{
    static const QRegularExpression restOfMessage(QStringLiteral("\n.*"));
    QString firstLine = message;
    firstLine.replace(restOfMessage, QString());
    showStatus(firstLine, createSvgIcon(QStringLiteral(":qrv_icons/small-colored/warning.svg")), QString());
}

void StatusBar::error(const QString &message)
{
    showStatus(message, createSvgIcon(QStringLiteral(":qrv_icons/small-colored/error.svg")), QString());
}

void StatusBar::jobStarted()
{
    mSpinner->start();
    mSpinner->show();
}

void StatusBar::packerIdle()
{
    mSpinner->stop();
    mSpinner->hide();
}
