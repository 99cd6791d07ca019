#include "tracking/WidgetActionFilter.h"

#include "qrv_tools/widgets/GComboBox.h"
#include "qrv_tools/widgets/GFilePathEdit.h"
#include "qrv_tools/widgets/GSideBar.h"
#include "qrv_tools/widgets/GSizeWidget.h"
#include "tracking/OnboardingRecorder.h"
#include "tracking/PathAnonymizer.h"
#include "tracking/TrackingTimer.h"
#include "tracking/WindowInstanceRegistry.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFocusEvent>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QMenu>
#include <QMetaEnum>
#include <QResizeEvent>
#include <QScrollBar>
#include <QSpinBox>
#include <QTimer>

namespace {
using FilterDetails = QMap<QString, QString>;

bool trackingHasComboAncestor(QObject *object)
{
    for (QObject *p = object->parent(); p; p = p->parent())
        if (qobject_cast<QComboBox *>(p))
            return true;
    return false;
}

bool trackingIsUnderOrIs(QWidget *ancestor, QWidget *widget)
{
    return ancestor && widget && (ancestor == widget || ancestor->isAncestorOf(widget));
}
} // namespace

QString standardButtonName(QObject *object)
{
    auto *button = qobject_cast<QAbstractButton *>(object);
    if (!button)
        return QString();
    auto *box = qobject_cast<QDialogButtonBox *>(button->parentWidget());
    if (!box)
        return QString();
    const QDialogButtonBox::StandardButton which = box->standardButton(button);
    if (which == QDialogButtonBox::NoButton)
        return QString();
    const QMetaObject &meta = QDialogButtonBox::staticMetaObject;
    int index = meta.indexOfEnumerator("StandardButtons");
    if (index < 0)
        index = meta.indexOfEnumerator("StandardButton");
    return index < 0 ? QString() : QString::fromLatin1(meta.enumerator(index).valueToKey(which));
}

QString describeTrackingTarget(QObject *object)
{
    const QString standard = standardButtonName(object);
    if (!standard.isEmpty())
        return standard;
    for (QObject *o = object; o; o = o->parent()) {
        const QString name = o->objectName();
        if (name.isEmpty() || name.startsWith(QLatin1String("qt_")))
            continue;
        if (name == QLatin1String("Sprites") || name == QLatin1String("spriteTreeView"))
            return QStringLiteral("SpriteTreeView");
        return name;
    }
    return QString();
}

QString trackingDialogName(QDialog *dialog)
{
    if (!dialog->objectName().isEmpty())
        return dialog->objectName();
    return QString::fromLatin1(dialog->metaObject()->className());
}

QString trackingCoordinateName(QWidget *widget)
{
    auto *size = qobject_cast<GSizeWidget *>(widget ? widget->parentWidget() : nullptr);
    if (!size)
        return QString();
    QList<GIntComboBox *> boxes = size->findChildren<GIntComboBox *>(Qt::FindDirectChildrenOnly);
    if (!boxes.isEmpty() && boxes.first() == widget)
        return QStringLiteral("w");
    if (boxes.size() >= 2 && boxes.at(1) == widget)
        return QStringLiteral("h");
    return QString();
}

WidgetActionFilter *WidgetActionFilter::install(QObject *root, const QString &context)
{
    if (!root || !OnboardingRecorder::isActive())
        return nullptr;
    auto *filter = new WidgetActionFilter(root, context);
    filter->watchRecursively(root);
    return filter;
}

WidgetActionFilter::WidgetActionFilter(QObject *root, const QString &context)
    : QObject(root), mContextName(context), mRoot(qobject_cast<QWidget *>(root))
{
    mHoverTimer = new TrackingTimer(2000, this);
    connect(mHoverTimer, &TrackingTimer::timeout, this, [this] {
        if (mHoverWidget)
            record(QStringLiteral("Hover"), describeTrackingTarget(mHoverWidget));
    });
    mValueTimer = new TrackingTimer(800, this);
    connect(mValueTimer, &TrackingTimer::timeout, this, &WidgetActionFilter::flushPendingValue);
    mSelectionTimer = new TrackingTimer(250, this);
    connect(mSelectionTimer, &TrackingTimer::timeout, this, &WidgetActionFilter::recordSelection);
}

WidgetActionFilter::~WidgetActionFilter() = default;

void WidgetActionFilter::trackResize(QWidget *window)
{
    if (!window)
        return;
    mResizeWidget = window;
    if (!mResizeTimer) {
        mResizeTimer = new TrackingTimer(400, this);
        connect(mResizeTimer, &TrackingTimer::timeout, this, &WidgetActionFilter::recordResize);
    }
    window->installEventFilter(this);
}

void WidgetActionFilter::watchRecursively(QObject *object)
{
    if (!object)
        return;
    watch(object);
    const QList<QWidget *> children = object->findChildren<QWidget *>();
    for (QWidget *child : children)
        watch(child);
}

void WidgetActionFilter::watch(QObject *object)
{
    if (!object || mWatched.contains(object))
        return;
    mWatched.insert(object);
    connect(object, &QObject::destroyed, this, &WidgetActionFilter::onDestroyed);
    object->installEventFilter(this);
    connectWidget(object);
}

void WidgetActionFilter::record(const QString &action, const QString &target, const QMap<QString, QString> &details)
{
    mHoverTimer->stop();
    mHoverWidget = nullptr;
    OnboardingRecorder *recorder = OnboardingRecorder::instance();
    if (!recorder)
        return;
    if (!mSuffixResolved) {
        mContextSuffix = windowInstanceSuffix(mRoot.data());
        mSuffixResolved = true;
    }
    recorder->record(mContextName + mContextSuffix, action, target, details);
}

void WidgetActionFilter::connectWidget(QObject *object)
{
    if (auto *field = qobject_cast<GFileNameEdit *>(object)) {
        QPointer<GFileNameEdit> guard(field);
        connect(field, &GFileNameEdit::fileSelected, this, [this, field](const GFileName &) {
            mOpenFileDialogs.remove(field);
            record(QStringLiteral("Close"), describeTrackingTarget(field), {{QStringLiteral("result"), QStringLiteral("selected")}});
        });
        if (auto *button = field->findChild<QAbstractButton *>()) {
            connect(button, &QAbstractButton::pressed, this, [this, field] {
                mOpenFileDialogs.insert(field);
                record(QStringLiteral("Open"), describeTrackingTarget(field));
            });
            connect(button, &QAbstractButton::clicked, this, [this, guard] {
                if (guard && mOpenFileDialogs.remove(guard.data()))
                    record(QStringLiteral("Close"), describeTrackingTarget(guard),
                           {{QStringLiteral("result"), QStringLiteral("cancelled")}});
            });
        }
        return;
    }
    if (auto *title = qobject_cast<GExpandingTitle *>(object)) {
        connect(title, &GExpandingTitle::toggleExpanded, this, [this, title](bool show) {
            auto *button = title->findChild<QAbstractButton *>();
            const QString target =
                button && !button->text().isEmpty() ? button->text() : describeTrackingTarget(title);
            record(show ? QStringLiteral("Open") : QStringLiteral("Close"), target);
        });
        return;
    }
    if (auto *view = qobject_cast<QAbstractItemView *>(object); view && !trackingHasComboAncestor(view)) {
        if (QItemSelectionModel *model = view->selectionModel())
            connect(model, &QItemSelectionModel::selectionChanged, this,
                    [this, view](const QItemSelection &selected, const QItemSelection &) {
                        if (isUserInput(view) && !selected.indexes().isEmpty()) {
                            mPendingSelectionView = view;
                            mSelectionTimer->start();
                        }
                    });
        return;
    }
    if (auto *menu = qobject_cast<QMenu *>(object)) {
        connect(menu, &QMenu::aboutToShow, this, [this, menu] { record(QStringLiteral("Open"), describeTrackingTarget(menu)); });
        connect(menu, &QMenu::aboutToHide, this, [this, menu] { record(QStringLiteral("Close"), describeTrackingTarget(menu)); });
        // Menu entries may be recent files: their texts are masked like typed text.
        connect(menu, &QMenu::triggered, this, [this, menu](QAction *action) {
            recordValue(menu, action ? anonymizeFilePaths(action->text()) : QString(), false);
        });
        return;
    }
    if (auto *box = qobject_cast<QComboBox *>(object)) {
        connect(box, &QComboBox::activated, this, [this, box](int) { comboActivated(box); });
        if (box->isEditable() && box->lineEdit())
            connect(box->lineEdit(), &QLineEdit::textEdited, this,
                    [this, box](const QString &) { setPendingValue(box, QString(), QStringLiteral("value")); });
        if (QAbstractItemView *popup = box->view()) {
            watch(popup);
            mPopupOwners.insert(popup, box);
        }
        return;
    }
    if (auto *button = qobject_cast<QAbstractButton *>(object)) {
        QWidget *parent = button->parentWidget();
        if (!qobject_cast<GFileNameEdit *>(parent) && !qobject_cast<GExpandingTitle *>(parent)) {
            if (button->isCheckable())
                connect(button, &QAbstractButton::toggled, this, [this, button](bool on) {
                    recordValue(button, on ? QStringLiteral("true") : QStringLiteral("false"), true);
                });
            else
                connect(button, &QAbstractButton::pressed, this,
                        [this, button] { record(QStringLiteral("Click"), describeTrackingTarget(button)); });
            return;
        }
    }
    if (auto *spin = qobject_cast<QSpinBox *>(object)) {
        connect(spin, &QSpinBox::valueChanged, this, [this, spin](int value) {
            if (isUserInput(spin))
                setPendingValue(spin, QString::number(value), QStringLiteral("value"));
        });
        return;
    }
    if (auto *spin = qobject_cast<QDoubleSpinBox *>(object)) {
        connect(spin, &QDoubleSpinBox::valueChanged, this, [this, spin](double value) {
            if (isUserInput(spin))
                setPendingValue(spin, QString::number(value, 'g', 6), QStringLiteral("value"));
        });
        return;
    }
    if (auto *slider = qobject_cast<QAbstractSlider *>(object)) {
        connect(slider, &QAbstractSlider::valueChanged, this, [this, slider](int value) {
            if (isUserInput(slider))
                setPendingValue(slider, QString::number(value),
                                qobject_cast<QScrollBar *>(slider) ? QStringLiteral("scrollPos") : QStringLiteral("value"));
        });
        return;
    }
    if (auto *edit = qobject_cast<QLineEdit *>(object)) {
        QWidget *parent = edit->parentWidget();
        if (!qobject_cast<QComboBox *>(parent) && !qobject_cast<QAbstractSpinBox *>(parent))
            // Typed text stays on the machine: only the fact of the edit is recorded.
            connect(edit, &QLineEdit::textEdited, this,
                    [this, edit](const QString &) { setPendingValue(edit, QString(), QStringLiteral("value")); });
    }
}

void WidgetActionFilter::onDestroyed(QObject *object)
{
    mWatched.remove(object);
    mOpenFileDialogs.remove(object);
    mPopupOwners.remove(object);
    mPopupOpenTexts.remove(static_cast<QComboBox *>(object));
}

void WidgetActionFilter::recordValue(QWidget *widget, const QString &value, bool userInputTest)
{
    if (userInputTest && !isUserInput(widget))
        return;
    FilterDetails details;
    if (!value.isEmpty())
        details.insert(QStringLiteral("value"), value);
    const QString coord = trackingCoordinateName(widget);
    if (!coord.isEmpty())
        details.insert(QStringLiteral("coord"), coord);
    record(QStringLiteral("ValueChanged"), describeTrackingTarget(widget), details);
}

void WidgetActionFilter::comboActivated(QComboBox *box)
{
    const QString current = box->currentText();
    if (current == mPopupOpenTexts.value(box))
        return;
    // Item texts may name files (recent paths): masked like typed text.
    recordValue(box, anonymizeFilePaths(current), false);
}

void WidgetActionFilter::setPendingValue(QWidget *widget, const QString &value, const QString &key)
{
    if (mPendingValueWidget && mPendingValueWidget != widget)
        flushPendingValue();
    mPendingValueWidget = widget;
    mPendingValue = value;
    mPendingValueKey = key;
    mValueTimer->start();
}

void WidgetActionFilter::flushPendingValue()
{
    if (!mPendingValueWidget) {
        mValueTimer->stop();
        return;
    }
    FilterDetails details;
    if (!mPendingValue.isEmpty())
        details.insert(mPendingValueKey, mPendingValue);
    QWidget *widget = mPendingValueWidget;
    mValueTimer->stop();
    mPendingValueWidget = nullptr;
    mPendingValue.clear();
    record(QStringLiteral("ValueChanged"), describeTrackingTarget(widget), details);
}

void WidgetActionFilter::recordSelection()
{
    QPointer<QAbstractItemView> view = mPendingSelectionView;
    mPendingSelectionView = nullptr;
    if (!view || !view->selectionModel())
        return;
    QModelIndex index = view->selectionModel()->currentIndex();
    if (!index.isValid()) {
        const QModelIndexList selected = view->selectionModel()->selectedIndexes();
        if (selected.isEmpty())
            return;
        index = selected.first();
    }
    QVariant data = index.data(Qt::UserRole + 1);
    if (!data.isValid())
        data = index.data(Qt::DisplayRole);
    const QString text = data.toString();
    FilterDetails details;
    if (!text.isEmpty())
        details.insert(QStringLiteral("item"), text);
    record(QStringLiteral("Select"), describeTrackingTarget(view), details);
}

void WidgetActionFilter::recordResize()
{
    record(QStringLiteral("Resize"), QString(),
           {{QStringLiteral("w"), QString::number(mLastSize.width())},
            {QStringLiteral("h"), QString::number(mLastSize.height())}});
}

bool WidgetActionFilter::isUserInput(QWidget *widget) const
{
    return trackingIsUnderOrIs(widget, mLastInputWidget.data());
}

void WidgetActionFilter::markUserInput(QWidget *widget)
{
    mLastInputWidget = widget;
    QTimer::singleShot(0, this, [this] { mLastInputWidget = nullptr; });
}

bool WidgetActionFilter::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if ((type == QEvent::Show || type == QEvent::Hide) && mPopupOwners.contains(watched)) {
        QComboBox *box = mPopupOwners.value(watched);
        if (!box)
            return false;
        if (type == QEvent::Show) {
            mPopupOpenTexts.insert(box, box->currentText());
            record(QStringLiteral("Open"), describeTrackingTarget(box));
        } else {
            record(QStringLiteral("Close"), describeTrackingTarget(box));
        }
        return false;
    }
    auto *widget = qobject_cast<QWidget *>(watched);
    if (!widget)
        return false;
    switch (type) {
    case QEvent::MouseButtonPress:
        mLastInputWidget = widget;
        if (trackingIsUnderOrIs(mRoot.data(), widget)) {
            for (QWidget *w = widget; w; w = w->parentWidget())
                if (qobject_cast<QAbstractSpinBox *>(w) || qobject_cast<QLineEdit *>(w)) {
                    record(QStringLiteral("Click"), describeTrackingTarget(w));
                    break;
                }
        }
        break;
    case QEvent::MouseButtonRelease:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Wheel:
        markUserInput(widget);
        break;
    case QEvent::FocusIn: {
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason)
            record(QStringLiteral("TabFocus"), describeTrackingTarget(widget));
        break;
    }
    case QEvent::FocusOut:
        flushPendingValue();
        break;
    case QEvent::Enter:
        if (!widget->toolTip().isEmpty()) {
            mHoverWidget = widget;
            mHoverTimer->start();
        }
        break;
    case QEvent::Leave:
        if (widget == mHoverWidget) {
            mHoverTimer->stop();
            mHoverWidget = nullptr;
        }
        break;
    case QEvent::Resize:
        if (widget == mResizeWidget && widget->isVisible() && mResizeTimer) {
            mLastSize = static_cast<QResizeEvent *>(event)->size();
            mResizeTimer->start();
        }
        break;
    case QEvent::Show:
    case QEvent::Hide: {
        const QString action = type == QEvent::Show ? QStringLiteral("Open") : QStringLiteral("Close");
        if (auto *dialog = qobject_cast<QDialog *>(widget))
            record(action, trackingDialogName(dialog));
        else if (widget == mRoot && mRoot->window()->isVisible())
            record(action, describeTrackingTarget(widget));
        break;
    }
    case QEvent::ChildAdded: {
        auto *child = qobject_cast<QWidget *>(static_cast<QChildEvent *>(event)->child());
        if (child && trackingIsUnderOrIs(mRoot.data(), widget)) {
            QPointer<QWidget> guard(child);
            QTimer::singleShot(0, this, [this, guard] {
                if (guard)
                    watchRecursively(guard);
            });
        }
        break;
    }
    default:
        break;
    }
    return false;
}
