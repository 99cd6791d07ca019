#include "qrv_tools/widgets/WidgetUtils.h"

#include "qrv_tools/shell/GColorSchemeSource.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QEvent>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QTextLayout>
#include <QTextDocument>
#include <QRegularExpression>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QSlider>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextEdit>
#include <QToolTip>
#include <QCursor>
#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>
#include <cmath>

bool isDarkMode()
{
    const GColorSchemeSource *source = GColorSchemeSource::instance();
    return source && source->colorScheme() == GColorSchemeSource::Dark;
}

QPixmap loadHiDpiPixmap(const QString &fileName, double devicePixelRatio, int width, int height)
{
    QString hiDpiName = fileName;
    const int dot = hiDpiName.lastIndexOf(QLatin1Char('.'));
    if (dot >= 0)
        hiDpiName.insert(dot, QStringLiteral("@2x"));
    else
        hiDpiName += QStringLiteral("@2x");
    const bool useOriginal = qFuzzyCompare(devicePixelRatio, 1.0) && QFileInfo::exists(fileName);
    QPixmap pixmap(useOriginal ? fileName : hiDpiName);
    if (pixmap.isNull())
        return pixmap;
    if (width < 1 || height < 1) {
        width = int(pixmap.width() / pixmap.devicePixelRatio());
        height = int(pixmap.height() / pixmap.devicePixelRatio());
    }
    const QSize target(int(std::lround(width * devicePixelRatio)), int(std::lround(height * devicePixelRatio)));
    if (pixmap.size() != target) {
        pixmap = pixmap.scaled(target, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        pixmap.setDevicePixelRatio(devicePixelRatio);
    }
    return pixmap;
}

bool ToolTipIgnore::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::ToolTip)
        return true;
    return QObject::eventFilter(watched, event);
}

void installToolTipIgnore(QObject *root)
{
    if (!root)
        return;
    root->installEventFilter(new ToolTipIgnore(root));
    const QList<QWidget *> children = root->findChildren<QWidget *>();
    for (QWidget *child : children)
        child->installEventFilter(new ToolTipIgnore(child));
}

bool EventEater::eventFilter(QObject *watched, QEvent *event)
{
    if ((mEatWheel && event->type() == QEvent::Wheel)
        || (mEatShortcutOverride && event->type() == QEvent::ShortcutOverride)) {
        event->ignore();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

bool ToolTipOnEnter::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Enter)
        if (auto *widget = qobject_cast<QWidget *>(watched))
            QToolTip::showText(QCursor::pos(), widget->toolTip(), widget, QRect());
    return QObject::eventFilter(watched, event);
}

void installWheelEater(QWidget *widget)
{
    widget->installEventFilter(new EventEater(widget, true, false));
}

void installShortcutOverrideEater(QWidget *widget)
{
    widget->installEventFilter(new EventEater(widget, false, true));
}

void installToolTipOnEnter(QObject *root)
{
    if (!root)
        return;
    root->installEventFilter(new ToolTipOnEnter(root));
    const QList<QWidget *> children = root->findChildren<QWidget *>();
    for (QWidget *child : children)
        child->installEventFilter(new ToolTipOnEnter(child));
}

QWidget *wrapWidgetRightAligned(QWidget *parent, QWidget *widget, int margin)
{
    auto *container = new QWidget(parent);
    auto *layout = new QHBoxLayout(container);
    layout->setContentsMargins(margin, margin, margin, margin);
    layout->addStretch(100);
    layout->addWidget(widget);
    return container;
}

QWidget *wrapWidgetLeftAligned(QWidget *parent, QWidget *widget, int margin)
{
    auto *container = new QWidget(parent);
    auto *layout = new QHBoxLayout(container);
    layout->setContentsMargins(margin, margin, margin, margin);
    layout->addWidget(widget);
    layout->addStretch(100);
    return container;
}

namespace {
QWidget *wrapWidgetsInBox(QBoxLayout *layout, QWidget *parent, QWidget *first, QWidget *second, QWidget *third,
                          int spacing, int margin)
{
    auto *container = new QWidget(parent);
    container->setLayout(layout);
    layout->setContentsMargins(margin, margin, margin, margin);
    layout->setSpacing(spacing);
    for (QWidget *widget : {first, second, third})
        if (widget)
            layout->addWidget(widget);
    return container;
}
} // namespace

QWidget *wrapWidgetsInRow(QWidget *parent, QWidget *first, QWidget *second, QWidget *third, int spacing, int margin)
{
    return wrapWidgetsInBox(new QHBoxLayout, parent, first, second, third, spacing, margin);
}

QWidget *wrapWidgetsInColumn(QWidget *parent, QWidget *first, QWidget *second, QWidget *third, int spacing,
                             int margin)
{
    return wrapWidgetsInBox(new QVBoxLayout, parent, first, second, third, spacing, margin);
}

QLabel *createHelpLabel(const QString &text, QWidget *parent)
{
    QString table = QStringLiteral("<table><tr><td>") + text + QStringLiteral("</td></tr></table>");
    table.replace(QLatin1Char('|'), QStringLiteral("</td><td>&nbsp;&nbsp;&nbsp;"));
    table.replace(QLatin1Char('\n'), QStringLiteral("</td></tr><tr><td>"));
    auto *label = new QLabel(table, parent);
    label->setProperty("type", QStringLiteral("helpLabel"));
    return label;
}

void copyLabelToolTipsToBuddies(QObject *root)
{
    const QList<QLabel *> labels = root->findChildren<QLabel *>();
    for (QLabel *label : labels)
        if (label->buddy())
            label->buddy()->setToolTip(label->toolTip());
}

void addShortcut(QObject *receiver, const QKeySequence &key, const char *slot, bool alsoWhenAmbiguous)
{
    auto *shortcut = new QShortcut(receiver);
    shortcut->setKey(key);
    shortcut->setContext(Qt::WidgetShortcut);
    QObject::connect(shortcut, SIGNAL(activated()), receiver, slot);
    if (alsoWhenAmbiguous)
        QObject::connect(shortcut, SIGNAL(activatedAmbiguously()), receiver, slot);
}

void setExpandingPolicy(QWidget *widget, bool horizontal, bool vertical)
{
    QSizePolicy policy = widget->sizePolicy();
    policy.setHorizontalPolicy(horizontal ? QSizePolicy::Expanding : QSizePolicy::Minimum);
    policy.setHorizontalStretch(horizontal ? 100 : 0);
    policy.setVerticalPolicy(vertical ? QSizePolicy::Expanding : QSizePolicy::Minimum);
    policy.setVerticalStretch(vertical ? 100 : 0);
    widget->setSizePolicy(policy);
}

QStyleOptionButton pushButtonOption(const QPushButton *button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    if (button->isFlat())
        option.features |= QStyleOptionButton::Flat;
    if (button->autoDefault())
        option.features |= QStyleOptionButton::AutoDefaultButton;
    if (button->isDefault())
        option.features |= QStyleOptionButton::DefaultButton;
    return option;
}

void capButtonWidth(QPushButton *button, int maximum)
{
    const QStyleOptionButton option = pushButtonOption(button);
    // The style's own smallest button width does not count, only what the label takes.
    const QRect contents = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    int needed = option.rect.width() - contents.width()
                 + button->fontMetrics().size(Qt::TextShowMnemonic, option.text).width();
    if (!option.icon.isNull())
        needed += option.iconSize.width() + 4;
    button->setMaximumWidth(std::max(maximum, needed));
}

QString toolTipWithWholeText(const QString &wholeText, const QString &ownToolTip)
{
    static const QRegularExpression mnemonic(QStringLiteral("&(?!&)"));
    const QString whole = QString(wholeText).remove(mnemonic).replace(QStringLiteral("&&"), QStringLiteral("&"));
    if (ownToolTip.isEmpty())
        return whole;
    if (Qt::mightBeRichText(ownToolTip))
        return whole.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>")) + QStringLiteral("<br><br>")
               + ownToolTip;
    return whole + QStringLiteral("\n\n") + ownToolTip;
}

void scaleFont(QWidget *widget, double factor)
{
    QFont font = widget->font();
    font.setPointSizeF(font.pointSizeF() * factor);
    widget->setFont(font);
}

bool isInputWidget(QWidget *widget)
{
    return qobject_cast<QLineEdit *>(widget) || qobject_cast<QTextEdit *>(widget)
           || qobject_cast<QAbstractButton *>(widget) || qobject_cast<QAbstractSpinBox *>(widget)
           || qobject_cast<QSlider *>(widget) || qobject_cast<QComboBox *>(widget);
}

void setTabOrderForInputs(const QList<QWidget *> &roots)
{
    QList<QWidget *> all;
    for (QWidget *root : roots) {
        all.append(root);
        all += root->findChildren<QWidget *>();
    }
    QWidget *previous = nullptr;
    for (QWidget *widget : std::as_const(all)) {
        if (!isInputWidget(widget))
            continue;
        if (previous)
            QWidget::setTabOrder(previous, widget);
        previous = widget;
    }
}

QWidget *previousFocusWidget(QWidget *widget)
{
    if (!widget)
        return nullptr;
    QWidget *candidate = widget;
    do {
        if (candidate->focusPolicy() != Qt::NoFocus)
            return candidate;
        candidate = candidate->previousInFocusChain();
    } while (candidate && candidate != widget);
    return nullptr;
}

int widestUnbreakableRun(const QFontMetrics &metrics, const QString &text, int flags)
{
    // The label shows the text without its mnemonic ampersands, and breaks it as shown.
    QString shown = text;
    if (flags & (Qt::TextShowMnemonic | Qt::TextHideMnemonic)) {
        shown.clear();
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (text.at(i) == QLatin1Char('&') && ++i == text.size())
                break;
            shown += text.at(i);
        }
        flags &= ~(Qt::TextShowMnemonic | Qt::TextHideMnemonic);
    }
    // Qt's own layout finds the breaks: the Unicode rules alone would break Korean between
    // syllables, which Qt wraps at blanks only. At no width, every line is one piece.
    QTextLayout layout(shown);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    int widest = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(0);
        int end = line.textStart() + line.textLength();
        while (end > line.textStart() && shown.at(end - 1).isSpace())
            --end;
        if (end > line.textStart())
            widest = qMax(widest, metrics.size(flags, shown.mid(line.textStart(), end - line.textStart())).width());
    }
    layout.endLayout();
    return widest;
}

void alignFirstColumns(const QList<QLayout *> &layouts)
{
    int common = 0;
    for (QLayout *layout : layouts) {
        if (auto *grid = qobject_cast<QGridLayout *>(layout)) {
            for (int row = 0; row < grid->rowCount(); ++row)
                if (QLayoutItem *item = grid->itemAtPosition(row, 0); item && item->widget())
                    common = qMax(common, item->widget()->sizeHint().width());
        } else if (auto *form = qobject_cast<QFormLayout *>(layout)) {
            for (int row = 0; row < form->rowCount(); ++row)
                if (QLayoutItem *item = form->itemAt(row, QFormLayout::LabelRole); item && item->widget())
                    common = qMax(common, item->widget()->sizeHint().width());
        }
    }
    for (QLayout *layout : layouts) {
        if (auto *grid = qobject_cast<QGridLayout *>(layout)) {
            grid->setColumnMinimumWidth(0, common);
        } else if (auto *form = qobject_cast<QFormLayout *>(layout); form && form->rowCount() > 0) {
            if (QLayoutItem *item = form->itemAt(0, QFormLayout::LabelRole); item && item->widget())
                item->widget()->setMinimumWidth(common);
        }
    }
}

void letOnlyTheShownPageAskForWidth(QStackedWidget *stack)
{
    const auto onlyShownPageCounts = [stack] {
        for (int i = 0; i < stack->count(); ++i) {
            QWidget *page = stack->widget(i);
            QSizePolicy policy = page->sizePolicy();
            policy.setHorizontalPolicy(page == stack->currentWidget() ? QSizePolicy::Preferred : QSizePolicy::Ignored);
            page->setSizePolicy(policy);
        }
    };
    QObject::connect(stack, &QStackedWidget::currentChanged, stack, onlyShownPageCounts);
    onlyShownPageCounts();
}
