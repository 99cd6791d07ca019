#pragma once
// Small helpers the windows use while they build their forms: event filters for the wheel,
// shortcut overrides and tool tips, container widgets, help labels, shortcuts, size policies,
// tab order, label-column alignment, high-resolution pixmaps and the dark-mode test. Each
// filter object is owned by the object it watches.

#include <QFontMetrics>
#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QPixmap>
#include <QString>
#include <QStyleOptionButton>

class QLabel;
class QPushButton;
class QLayout;
class QStackedWidget;
class QWidget;

// True when the colour-scheme source reports Dark; asked anew on every call.
bool isDarkMode();

// Loads fileName, or its "@2x" sibling when the ratio is not 1 or the file is missing, and
// scales it to width × height logical pixels at the ratio (below 1: the picture's own size).
// A file that cannot be read gives a null pixmap.
QPixmap loadHiDpiPixmap(const QString &fileName, double devicePixelRatio, int width, int height);

// Swallows the tool-tip events of the object it is installed on.
class ToolTipIgnore : public QObject
{
    Q_OBJECT
public:
    explicit ToolTipIgnore(QObject *parent) : QObject(parent) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

// One ToolTipIgnore on the root and on each widget below it, each owned by what it filters.
void installToolTipIgnore(QObject *root);

// Swallows wheel and/or shortcut-override events, marked ignored so the parent or the shortcut
// system gets them instead.
class EventEater : public QObject
{
    Q_OBJECT
public:
    EventEater(QObject *parent, bool eatWheel, bool eatShortcutOverride)
        : QObject(parent), mEatWheel(eatWheel), mEatShortcutOverride(eatShortcutOverride)
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool mEatWheel;
    bool mEatShortcutOverride;
};

// Shows the watched widget's tool tip as soon as the mouse enters it.
class ToolTipOnEnter : public QObject
{
    Q_OBJECT
public:
    explicit ToolTipOnEnter(QObject *parent) : QObject(parent) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

void installWheelEater(QWidget *widget);
void installShortcutOverrideEater(QWidget *widget);
void installToolTipOnEnter(QObject *root);

QWidget *wrapWidgetRightAligned(QWidget *parent, QWidget *widget, int margin = 0);
QWidget *wrapWidgetLeftAligned(QWidget *parent, QWidget *widget, int margin = 0);
// second and third may be null.
QWidget *wrapWidgetsInRow(QWidget *parent, QWidget *first, QWidget *second = nullptr, QWidget *third = nullptr,
                          int spacing = 6, int margin = 0);
QWidget *wrapWidgetsInColumn(QWidget *parent, QWidget *first, QWidget *second = nullptr, QWidget *third = nullptr,
                             int spacing = 6, int margin = 0);

// Lines of "key|meaning" become the rows of a two-column table.
QLabel *createHelpLabel(const QString &text, QWidget *parent = nullptr);
void copyLabelToolTipsToBuddies(QObject *root);

// slot carries its code prefix (SLOT()).
void addShortcut(QObject *receiver, const QKeySequence &key, const char *slot, bool alsoWhenAmbiguous = false);

void setExpandingPolicy(QWidget *widget, bool horizontal, bool vertical);
// Only the page the stack shows asks for width, now and after every page switch: a wide page
// in the background does not hold the window wider than the screen.
void letOnlyTheShownPageAskForWidth(QStackedWidget *stack);
// At most maximum pixels wide, unless the button's text (and icon) needs more, as translated
// texts often do. Call it once the text is set.
void capButtonWidth(QPushButton *button, int maximum);
// The style option a push button paints itself with (QPushButton keeps its own one protected).
QStyleOptionButton pushButtonOption(const QPushButton *button);
// The tool tip of a widget that shortens its text to its room: the whole text (mnemonic
// ampersands taken out) in front of the widget's own tool tip, in the own tip's format.
QString toolTipWithWholeText(const QString &wholeText, const QString &ownToolTip);
void scaleFont(QWidget *widget, double factor);
bool isInputWidget(QWidget *widget);
void setTabOrderForInputs(const QList<QWidget *> &roots);
QWidget *previousFocusWidget(QWidget *widget);
// The widest run of text that a line may not break where Qt's text layout wraps it: between
// ideographs and kana, after a blank or a hyphen, and Korean only at blanks. Blanks a line ends
// with take no room. flags as for QFontMetrics::size (Qt::TextShowMnemonic for labels and
// buttons).
int widestUnbreakableRun(const QFontMetrics &metrics, const QString &text, int flags = 0);
// One minimum width for the first column of the grid and form layouts given.
void alignFirstColumns(const QList<QLayout *> &layouts);
