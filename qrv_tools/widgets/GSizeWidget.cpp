/*
 * Defines three compound editors. GSizeWidget joins a width box and a height box, each preset to
 * powers of two, and routes every edit through coordinateChanged, which writes a QSize back only
 * when the boxes pass their checks. setValue fills the boxes while mIgnoreChanges holds edits
 * back, and validate runs each box's validators before the pluggable size validators, whose
 * results go to the popup icon. GScaleWidget edits a factor as text in the C locale and writes
 * back only in-range, non-zero values; leaving the field puts the stored value back.
 * GPointEditWidget reports x and y as one QPointF.
 */
#include "qrv_tools/widgets/GSizeWidget.h"

#include "qrv_tools/shell/ApplicationTheme.h"
#include "qrv_tools/widgets/GGlobalIgnoreList.h"
#include "qrv_tools/shell/GSvgIconEngine.h"
#include "qrv_tools/shell/ShellStyleSheets.h"
#include "qrv_tools/widgets/GComboBox.h"
#include "qrv_tools/widgets/GImageButton.h"
#include "qrv_tools/widgets/GPopupIcon.h"
#include "qrv_tools/widgets/GSpinBox.h"

#include <QCursor>
#include <QDoubleValidator>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>

#include <cmath>

GSizeWidget::GSizeWidget(QWidget *parent) : QWidget(parent)
{
    // The spacing of 3 keeps the two boxes and the × sign close together.
    mLayout = new QHBoxLayout;
    mLayout->setSpacing(3);
    mLayout->setContentsMargins(0, 0, 0, 0);
    setLayout(mLayout);

    mWidthBox = new GIntComboBox(this);
    mWidthBox->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    mWidthBox->setMinimumWidth(65);
    setFocusPolicy(Qt::StrongFocus);
    // Focus given to the widget goes to the width box, which is the first field.
    setFocusProxy(mWidthBox);
    mLayout->addWidget(mWidthBox, 100);
    // A zero stretch between the width box and the × sign; the boxes' stretch of 100 takes the
    // spare room.
    mLayout->addStretch(0);

    mTimesLabel = new QLabel(QStringLiteral("<span>&times;</span>"), this);
    mTimesLabel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    mLayout->addWidget(mTimesLabel, 0);

    mHeightBox = new GIntComboBox(this);
    mHeightBox->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    mHeightBox->setMinimumWidth(65);
    mLayout->addWidget(mHeightBox, 100);

    mPopupIcon = new GPopupIcon(this);
    connect(mPopupIcon, &GPopupIcon::revalidate, this, &GSizeWidget::reValidate);
    mLayout->addWidget(mPopupIcon, 0);
    connect(GGlobalIgnoreList::instance(), &GGlobalIgnoreList::ignoredWarningsChanged, this, &GSizeWidget::reValidate);

    for (GIntComboBox *box : {mWidthBox, mHeightBox}) {
        // The empty entry stands for -1 and is valid only when setAllowEmpty(true). It is followed
        // by ten presets, 32, 64, … 16384, doubling each time.
        box->addItem(QString(), QVariant(-1));
        for (int side = 32; side <= 16384; side *= 2)
            box->addItem(QString::number(side), QVariant(side));
        box->addValidator(this, &GSizeWidget::checkCoordinate);
        connect(box, SIGNAL(valueChanged(int)), this, SLOT(coordinateChanged()));
        // Never so narrow that the widest side shows cut.
        box->setMinimumWidth(qMax(box->minimumWidth(), box->minimumSizeHint().width()));
    }
}

GSizeWidget::~GSizeWidget() = default;

void GSizeWidget::bindProperty(QObject *object, const char *propertyName, bool storeOnly)
{
    bindValue<QSize>(object, propertyName, this, "setValue(QSize)", storeOnly);
}

void GSizeWidget::setValue(QSize p)
{
    // Writing the boxes fires coordinateChanged, and the flag stops a loaded value from being
    // written straight back to the bound property.
    mIgnoreChanges = true;
    if (mWidthBox->value() != p.width())
        mWidthBox->setValue(p.width());
    if (mHeightBox->value() != p.height())
        mHeightBox->setValue(p.height());
    mIgnoreChanges = false;
    // Runs once both boxes hold the new value, so the size validators never see half an update.
    validate();
}

void GSizeWidget::coordinateChanged()
{
    if (mIgnoreChanges)
        return;
    QSize size;
    const bool widthValid = GValidationState::hasNoErrors(mWidthBox->validationStates());
    const bool heightValid = GValidationState::hasNoErrors(mHeightBox->validationStates());
    // In square mode the hidden height box is not consulted, and the width is used for both sides.
    if (widthValid && (heightValid || mSquared)) {
        const int width = mWidthBox->value();
        size = QSize(width, mSquared ? width : mHeightBox->value());
        mPopupIcon->setValidationStates({});
        writeBack(QVariant(size));
    }
    // A check failure still emits, with a default QSize of −1 × −1, so listeners can tell that no
    // valid size is entered.
    emit sizeChanged(size);
}

void GSizeWidget::setError(GValidationStateList error)
{
    mPopupIcon->setValidationStates(error);
}

void GSizeWidget::setWidthError(GValidationStateList error)
{
    mWidthBox->setError(error);
}

void GSizeWidget::setHeightError(GValidationStateList error)
{
    mHeightBox->setError(error);
}

void GSizeWidget::setWidthEnabled(bool enabled)
{
    mWidthBox->setEnabled(enabled);
}

void GSizeWidget::setHeightEnabled(bool enabled)
{
    mHeightBox->setEnabled(enabled);
}

void GSizeWidget::setWidthVisible(bool visible)
{
    // Both visibility setters toggle the same × label, so the later call decides whether it shows.
    mWidthBox->setVisible(visible);
    mTimesLabel->setVisible(visible);
}

void GSizeWidget::setHeightVisible(bool visible)
{
    mHeightBox->setVisible(visible);
    mTimesLabel->setVisible(visible);
}

void GSizeWidget::setAllowEmpty(bool allow)
{
    mAllowEmpty = allow;
    mWidthBox->setEmptyValue(allow, -1);
    mHeightBox->setEmptyValue(allow, -1);
    // Revalidates because checkCoordinate accepts -1 only while mAllowEmpty is true.
    validate();
}

void GSizeWidget::setHeight(int value)
{
    mHeightBox->setValue(value);
}

void GSizeWidget::setWidth(int value)
{
    mWidthBox->setValue(value);
}

void GSizeWidget::validate()
{
    mWidthBox->reValidate();
    mHeightBox->reValidate();
    const QSize size(mWidthBox->value(), mHeightBox->value());
    mPopupIcon->setValidationStates(runValidators(this, size));
}

void GSizeWidget::reValidate()
{
    validate();
}

void GSizeWidget::setSquared(bool squared)
{
    mSquared = squared;
    mTimesLabel->setVisible(!squared);
    mHeightBox->setVisible(!squared);
    // Copies the width once, at the switch, so the hidden height matches it.
    if (squared)
        mHeightBox->setValue(mWidthBox->value());
}

GValidationStateList GSizeWidget::checkCoordinate(QWidget *, int value)
{
    // Only positive sides pass, plus -1 when empty is allowed. Example: 0 fails, and so does -1
    // without setAllowEmpty(true).
    if ((value != -1 && value > 0) || (value == -1 && mAllowEmpty))
        return {};
    return GValidationState::errorList(tr("Size must be a positive integer value"));
}

// The C locale makes the text independent of the user's locale. Group separators are left out, so
// 1234.5 shows as "1234.5" and the validator, which uses the same locale, accepts what is shown.
GScaleWidget::GScaleWidget(QWidget *parent) : QWidget(parent), mLocale(QLocale::c())
{
    mLocale.setNumberOptions(QLocale::OmitGroupSeparator);
    auto *layout = new QHBoxLayout(this);
    layout->setSpacing(4);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSizeConstraint(QLayout::SetMinimumSize);

    mLineEdit = new QLineEdit(this);
    mLineEdit->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFocusProxy(mLineEdit);
    layout->addWidget(mLineEdit);
    connect(mLineEdit, &QLineEdit::textChanged, this, &GScaleWidget::textChanged);
    mLineEdit->installEventFilter(this);

    mValidator = new QDoubleValidator(this);
    mValidator->setNotation(QDoubleValidator::StandardNotation);
    mValidator->setDecimals(6);
    mValidator->setLocale(mLocale);
    mLineEdit->setValidator(mValidator);
    // With 'g' and 6 significant digits, 1.0 shows as "1" and 0.125 as "0.125".
    mLineEdit->setText(mLocale.toString(1.0, 'g', 6));

    mMenuButton = new GImageButton(createSvgIcon(QStringLiteral(":qrv_icons/small/list.svg")), this);
    mMenu = new QMenu(mMenuButton);
    // The menu opens at the cursor on press, not on release.
    connect(mMenuButton, &QAbstractButton::pressed, mMenu, [this] { mMenu->popup(QCursor::pos()); });
    layout->addWidget(mMenuButton);
}

GScaleWidget::~GScaleWidget() = default;

double GScaleWidget::value() const
{
    bool ok = false;
    const double x = mLocale.toDouble(mLineEdit->text(), &ok);
    // Empty or partial text such as "-" does not parse and gives NaN.
    return ok ? x : std::nan("");
}

void GScaleWidget::setValue(double value)
{
    const double shown = this->value();
    // Setting an equal value leaves the text alone, so no textChanged is fired and nothing is
    // written back. NaN never compares equal, so it always replaces the text.
    if (!std::isnan(value) && !std::isnan(shown) && value == shown)
        return;
    mLineEdit->setText(mLocale.toString(value, 'g', 6));
}

void GScaleWidget::setRange(double bottom, double top)
{
    mValidator->setRange(bottom, top);
}

void GScaleWidget::addPreset(const QString &text, double value)
{
    QAction *action = mMenu->addAction(text);
    connect(action, &QAction::triggered, this, [this, value] {
        const double shown = this->value();
        // The same guard as setValue: a preset equal to the shown value changes nothing.
        if (std::isnan(shown) || value != shown)
            mLineEdit->setText(mLocale.toString(value, 'g', 6));
    });
}

void GScaleWidget::bindProperty(QObject *object, const char *propertyName, bool storeOnly)
{
    bindValue<double>(object, propertyName, this, "setValue(double)", storeOnly);
}

bool GScaleWidget::inRange(double x) const
{
    // The bounds are inclusive, and NaN is never in range.
    return !std::isnan(x) && x >= mValidator->bottom() && x <= mValidator->top();
}

void GScaleWidget::textChanged()
{
    const double x = value();
    // A factor outside the range must not reach the settings; leaving the field brings the
    // stored one back.
    if (!std::isnan(x) && x != 0 && inRange(x)) {
        writeBack(QVariant(x));
        emit valueChanged(x);
    }
    showValidity();
}

void GScaleWidget::showValidity()
{
    // Registered either way, so a colour-scheme switch cannot bring back a cleared error.
    if (inRange(value()))
        setThemedStyleSheet(mLineEdit, [] { return QString(); }, true);
    else
        setThemedStyleSheet(mLineEdit, lineEditErrorStyleSheet);
}

bool GScaleWidget::eventFilter(QObject *watched, QEvent *event)
{
    // Resetting the text fires textChanged, which writes the stored value back if it is in range.
    // The event still goes on to the base handler, so the line edit loses focus as usual.
    if (watched == mLineEdit && event->type() == QEvent::FocusOut && mObject) {
        const double stored = mObject->property(mPropertyName).toDouble();
        mLineEdit->setText(mLocale.toString(stored, 'g', 6));
        showValidity();
    }
    return QWidget::eventFilter(watched, event);
}

GPointEditWidget::GPointEditWidget(QWidget *parent) : QWidget(parent)
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *xLabel = new QLabel(QStringLiteral("x:"), this);
    xLabel->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    mXSpinBox = new GDoubleSpinBox(this);
    auto *yLabel = new QLabel(QStringLiteral("y:"), this);
    yLabel->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    mYSpinBox = new GDoubleSpinBox(this);
    layout->addWidget(xLabel);
    layout->addWidget(mXSpinBox);
    layout->addWidget(yLabel);
    layout->addWidget(mYSpinBox);
    connect(mXSpinBox, SIGNAL(valueChanged(double)), this, SLOT(coordinateChanged()));
    connect(mYSpinBox, SIGNAL(valueChanged(double)), this, SLOT(coordinateChanged()));
}

GPointEditWidget::~GPointEditWidget() = default;

void GPointEditWidget::coordinateChanged()
{
    // Either spin box changing emits the whole point, so setPointF can announce twice.
    emit pointChanged(QPointF(mXSpinBox->value(), mYSpinBox->value()));
}

void GPointEditWidget::setPointF(QPointF p)
{
    mXSpinBox->setValueAndFitWidth(p.x());
    mYSpinBox->setValueAndFitWidth(p.y());
}
