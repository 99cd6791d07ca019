#pragma once
// Texts the user cannot read whole: a label or button narrower than its text, a line edit or
// combo box narrower than its smallest size, or any of them reaching past the visible part of
// the scroll area or window that holds it. Needs no screenshot, so it runs in any language on
// the offscreen platform as well as on a real X server.

#include "qrv_tools/widgets/GComboBox.h"
#include "qrv_tools/widgets/WidgetUtils.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStringList>
#include <QWidget>

namespace clipped {

// The text a widget shows, and whether it is one of the kinds checked at all.
inline bool shownText(const QWidget *widget, QString *text)
{
    if (const auto *label = qobject_cast<const QLabel *>(widget))
        *text = label->text();
    else if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
        *text = button->text();
    else if (const auto *line = qobject_cast<const QLineEdit *>(widget))
        *text = line->text().isEmpty() ? line->placeholderText() : line->text();
    else if (const auto *combo = qobject_cast<const QComboBox *>(widget))
        *text = combo->currentText();
    else
        return false;
    return true;
}

// Part of a combo box or spin box, sized by it rather than by a layout.
inline bool isInnerPart(const QWidget *widget)
{
    const QWidget *parent = widget->parentWidget();
    return parent && (qobject_cast<const QComboBox *>(parent) || parent->inherits("QAbstractSpinBox"));
}

// Qt's file dialog shows the folder in its "Look in" box shortened in the middle, with "…",
// when the path is longer than the box: how long depends on where the user keeps the files.
inline bool shortensPathOnPurpose(const QWidget *widget)
{
    return widget->objectName() == QLatin1String("lookInCombo") && widget->window()->inherits("QFileDialog");
}

// A push button's label against the room its style leaves for it: the style's smallest button
// width says nothing about whether the text fits.
inline QString pushButtonTextCut(const QPushButton *button)
{
    const QStyleOptionButton option = pushButtonOption(button);
    const int room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button).width();
    int needed = button->fontMetrics().size(Qt::TextShowMnemonic, option.text).width();
    if (!option.icon.isNull())
        needed += option.iconSize.width() + 4;
    if (needed <= room)
        return {};
    return QStringLiteral("its text needs %1 px, the button leaves %2 px").arg(needed).arg(room);
}

// Why the widget needs more width than it has, or an empty text.
inline QString tooNarrow(const QWidget *widget)
{
    if (isInnerPart(widget))
        return {};
    int needed = 0;
    if (const auto *label = qobject_cast<const QLabel *>(widget)) {
        // Rich-text labels lay their text out in whatever width they get; a label that shortens
        // its own text on purpose shows the whole of it as tool tip.
        if (label->textFormat() == Qt::RichText || Qt::mightBeRichText(label->text())
            || label->text().trimmed().isEmpty() || widget->inherits("GElidingLabel"))
            return {};
        if (label->wordWrap()) {
            // Wrapped where it has no room, it is cut only by a word wider than its lines.
            const QRect room = label->contentsRect();
            const int flags = Qt::TextWordWrap | Qt::TextShowMnemonic;
            const int widest = label->fontMetrics().boundingRect(QRect(0, 0, room.width(), 100000), flags, label->text()).width();
            if (widest <= room.width() + 1)
                return {};
            return QStringLiteral("a word needs %1 px, its lines have %2 px").arg(widest).arg(room.width());
        }
        needed = widget->sizeHint().width();
    } else if (const auto *button = qobject_cast<const QAbstractButton *>(widget)) {
        // A button that shortens its own text on purpose shows the whole of it as tool tip.
        if (button->text().trimmed().isEmpty() || widget->inherits("GElidingPushButton")
            || widget->inherits("GElidingCheckBox"))
            return {};
        if (const auto *push = qobject_cast<const QPushButton *>(button))
            return pushButtonTextCut(push);
        needed = widget->sizeHint().width();
    } else {
        if (shortensPathOnPurpose(widget))
            return {};
        needed = widget->minimumSizeHint().width();
    }
    if (needed <= widget->width() + 1)
        return {};
    return QStringLiteral("needs %1 px, has %2 px").arg(needed).arg(widget->width());
}

inline bool isViewport(const QWidget *widget)
{
    const auto *area = widget->parentWidget() ? qobject_cast<const QAbstractScrollArea *>(widget->parentWidget())
                                              : nullptr;
    return area && area->viewport() == widget;
}

// Which ancestor up to root cuts the widget off; a scroll area's viewport cuts only at its left
// and right edges, since scrolling up and down is what it is for. Empty when nothing does.
inline QString cutByEdge(const QWidget *widget, const QWidget *root)
{
    QRect rect = widget->geometry();
    for (const QWidget *parent = widget->parentWidget(); parent; parent = parent->parentWidget()) {
        const QRect room = parent->rect();
        if (isViewport(parent)) {
            if (rect.left() < room.left() || rect.right() > room.right())
                return QStringLiteral("cut by the edge of the scroll area %1 at x %2..%3 of %4 px")
                    .arg(parent->parentWidget()->objectName())
                    .arg(rect.left())
                    .arg(rect.right())
                    .arg(room.width());
            rect.setTop(qMax(rect.top(), room.top()));
            rect.setBottom(qMin(rect.bottom(), room.bottom()));
            if (rect.isEmpty())
                return {}; // scrolled out of sight, not cut
        } else if (!room.contains(rect)) {
            return QStringLiteral("cut by the edge of %1 '%2': %3,%4 %5x%6 outside %7x%8")
                .arg(QString::fromLatin1(parent->metaObject()->className()), parent->objectName())
                .arg(rect.x())
                .arg(rect.y())
                .arg(rect.width())
                .arg(rect.height())
                .arg(room.width())
                .arg(room.height());
        }
        if (parent == root || parent->isWindow())
            break;
        rect.translate(parent->pos());
    }
    return {};
}

// One line per visible label, button, line edit or combo box below root whose text is cut, as
// "Class 'objectName' "text": reason". The edges that may cut them are those up to edgesUpTo, by
// default root itself.
inline QStringList clippedWidgets(const QWidget *root, const QWidget *edgesUpTo = nullptr)
{
    if (!edgesUpTo)
        edgesUpTo = root;
    QStringList found;
    for (const QWidget *widget : root->findChildren<QWidget *>()) {
        QString text;
        if (!widget->isVisible() || widget->window() != root->window() || !shownText(widget, &text))
            continue;
        QString why = tooNarrow(widget);
        if (why.isEmpty())
            why = cutByEdge(widget, edgesUpTo);
        if (why.isEmpty())
            continue;
        text.replace(QLatin1Char('\n'), QLatin1String("\\n"));
        found << QStringLiteral("%1 '%2' \"%3\": %4")
                     .arg(QString::fromLatin1(widget->metaObject()->className()), widget->objectName(), text, why);
    }
    return found;
}

// Why a drop-down without an edit field shows its entry cut, or an empty text when it shows
// it whole or shortened with "…". The style paints the entry in its field and cuts it there.
inline QString comboTextCut(const QComboBox *box)
{
    if (box->isEditable())
        return {};
    const bool placeholder = box->currentIndex() < 0 && !box->placeholderText().isEmpty();
    const QString text = placeholder ? box->placeholderText() : box->currentText();
    QStyleOptionComboBox option;
    option.initFrom(box);
    option.editable = false;
    option.frame = box->hasFrame();
    option.currentText = text;
    option.currentIcon = placeholder ? QIcon() : box->itemIcon(box->currentIndex());
    option.iconSize = box->iconSize();
    const QRect field = box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box);
    int room = field.width() - 2;
    if (!option.currentIcon.isNull())
        room -= option.iconSize.width() + 4;
    const QFontMetrics metrics = box->fontMetrics();
    if (metrics.horizontalAdvance(text) <= room)
        return {};
    const auto *shortening = qobject_cast<const GComboBox *>(box);
    const QString shown = shortening ? shortening->shownText() : text;
    if (shown.endsWith(QChar(0x2026)) && metrics.horizontalAdvance(shown) <= room)
        return {};
    return QStringLiteral("its entry needs %1 px, the field leaves %2 px and shows \"%3\"")
        .arg(metrics.horizontalAdvance(text))
        .arg(room)
        .arg(shown);
}

// One line per visible drop-down below root whose entry shows cut, as "Class 'objectName'
// "text": reason".
inline QStringList cutComboTexts(const QWidget *root)
{
    QStringList found;
    for (const QComboBox *box : root->findChildren<QComboBox *>()) {
        if (!box->isVisible())
            continue;
        if (const QString why = comboTextCut(box); !why.isEmpty())
            found << QStringLiteral("%1 '%2' \"%3\": %4")
                         .arg(QString::fromLatin1(box->metaObject()->className()), box->objectName(),
                              box->currentText(), why);
    }
    return found;
}

} // namespace clipped
