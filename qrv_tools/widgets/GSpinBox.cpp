#include "qrv_tools/widgets/GSpinBox.h"

#include "qrv_tools/widgets/GPopupIcon.h"

#include <QLineEdit>
#include <QWheelEvent>

#include <limits>

namespace {

// The Qt widgets hold signed ints; larger unsigned values would turn negative.
constexpr uint kLargestShownUnsigned = uint(std::numeric_limits<int>::max());

bool declaresProperty(const QObject *object, const char *name)
{
    return object && name && object->metaObject()->indexOfProperty(name) >= 0;
}

} // namespace

GSpinBox::GSpinBox(QWidget *parent) : QSpinBox(parent), mPopupIcon(new GPopupIcon(this))
{
    applyTextMargin();
}

GSpinBox::~GSpinBox() = default;

QSize GSpinBox::sizeHint() const
{
    QSize size = QAbstractSpinBox::sizeHint();
    size.setHeight(size.height() + 2);
    return size;
}

void GSpinBox::setError(GValidationStateList list)
{
    mValid = GValidationState::hasNoErrors(list);
    setStyleSheet(mValid ? QString() : QStringLiteral("color:red"));
    mPopupIcon->setValidationStates(list);
    applyTextMargin();
}

void GSpinBox::applyTextMargin()
{
    QMargins margins = lineEdit()->textMargins();
    margins.setRight(mValid ? 0 : 24);
    lineEdit()->setTextMargins(margins);
}

QValidator::State GSpinBox::validate(QString &input, int &pos) const
{
    if (input.contains(QLatin1Char('.')) || input.contains(QLatin1Char(',')))
        return QValidator::Invalid;
    return QSpinBox::validate(input, pos);
}

void GSpinBox::wheelEvent(QWheelEvent *event)
{
    event->ignore();
}

void GSpinBox::resizeEvent(QResizeEvent *event)
{
    QSpinBox::resizeEvent(event);
    const QPoint p = mapFromGlobal(lineEdit()->mapToGlobal(QPoint(0, 0)));
    mPopupIcon->setGeometry(p.x() + lineEdit()->width() - 20, p.y() - 1, 16, 16);
    applyTextMargin();
}

void GSpinBox::writeProperty(int value)
{
    if (mHoldWrite || !declaresProperty(mObject, mPropertyName))
        return;
    mObject->setProperty(mPropertyName, QVariant(value));
}

GSpinBoxInt::GSpinBoxInt(QWidget *parent) : GSpinBox(parent)
{
    setRange(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    connect(this, &QSpinBox::valueChanged, this, &GSpinBoxInt::updateProperty);
}

GSpinBoxInt::~GSpinBoxInt() = default;

void GSpinBoxInt::bindProperty(QObject *object, const char *propertyName, bool storeOnly)
{
    bindValue<int>(object, propertyName, this, "setValue(int)", storeOnly);
}

void GSpinBoxInt::updateProperty(int value)
{
    writeProperty(value);
}

GSpinBoxUInt::GSpinBoxUInt(QWidget *parent) : GSpinBox(parent)
{
    setRange(0, std::numeric_limits<int>::max());
    connect(this, &QSpinBox::valueChanged, this, &GSpinBoxUInt::updateProperty);
}

GSpinBoxUInt::~GSpinBoxUInt() = default;

void GSpinBoxUInt::bindProperty(QObject *object, const char *propertyName, bool storeOnly)
{
    bindValue<uint>(object, propertyName, this, "setUnsignedValue(uint)", storeOnly);
}

void GSpinBoxUInt::setUnsignedValue(uint value)
{
    // Writing the cut value back would replace what the property holds.
    mHoldWrite = value > kLargestShownUnsigned;
    setValue(int(qMin(value, kLargestShownUnsigned)));
    mHoldWrite = false;
}

void GSpinBoxUInt::updateProperty(int value)
{
    writeProperty(value);
}

GSliderUInt::GSliderUInt(QWidget *parent) : QSlider(parent)
{
    connect(this, &QSlider::valueChanged, this, &GSliderUInt::updateProperty);
}

GSliderUInt::~GSliderUInt() = default;

void GSliderUInt::bindProperty(QObject *object, const char *propertyName, bool storeOnly)
{
    bindValue<uint>(object, propertyName, this, "setUnsignedValue(uint)", storeOnly);
}

void GSliderUInt::setUnsignedValue(uint value)
{
    const int shown = int(qMin(value, kLargestShownUnsigned));
    if (shown == this->value())
        return;
    mHoldWrite = value > kLargestShownUnsigned;
    setValue(shown);
    mHoldWrite = false;
}

void GSliderUInt::updateProperty(int value)
{
    if (mHoldWrite || !declaresProperty(mObject, mPropertyName))
        return;
    mObject->setProperty(mPropertyName, QVariant(value));
}

void GSliderUInt::wheelEvent(QWheelEvent *event)
{
    event->ignore();
}

GDoubleSpinBox::GDoubleSpinBox(QWidget *parent)
    : QDoubleSpinBox(parent), mExpression(QStringLiteral("^-?(\\d*)\\.?(\\d*)$"))
{
    QLocale c = QLocale::c();
    c.setNumberOptions(QLocale::OmitGroupSeparator);
    setLocale(c);
    setDecimals(2);
    setRange(-99999999999999.0, 99999999999999.0);
    setSingleStep(0.1);
    setAlignment(Qt::AlignRight);
}

GDoubleSpinBox::~GDoubleSpinBox() = default;

QSize GDoubleSpinBox::sizeForText(const QString &text) const
{
    ensurePolished();
    return QSize(fontMetrics().horizontalAdvance(text) + 35, QAbstractSpinBox::sizeHint().height() + 2);
}

QSize GDoubleSpinBox::sizeHint() const
{
    return sizeForText(QStringLiteral("-1000.00"));
}

QSize GDoubleSpinBox::minimumSizeHint() const
{
    return sizeForText(QStringLiteral("9.9"));
}

void GDoubleSpinBox::setValueAndFitWidth(double value)
{
    if (value == this->value())
        return;
    setValue(value);
    setMinimumSize(sizeForText(text()));
}

void GDoubleSpinBox::wheelEvent(QWheelEvent *event)
{
    event->ignore();
}

QValidator::State GDoubleSpinBox::validate(QString &input, int &) const
{
    const QRegularExpressionMatch match = mExpression.match(input);
    if (!match.hasMatch())
        return QValidator::Invalid;
    if (match.captured(1).isEmpty() && match.captured(2).isEmpty())
        return QValidator::Intermediate;
    if (match.captured(2).size() > decimals())
        return QValidator::Intermediate;
    return QValidator::Acceptable;
}

void GDoubleSpinBox::fixup(QString &input) const
{
    const QRegularExpressionMatch match = mExpression.match(input);
    if (match.hasMatch() && match.captured(2).size() > decimals())
        input = QString::number(QLocale::c().toDouble(input), 'f', decimals());
}

GPlainDoubleSpinBox::GPlainDoubleSpinBox(QWidget *parent) : QDoubleSpinBox(parent)
{
    QLocale c = QLocale::c();
    c.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
    setLocale(c);
}

QValidator::State GPlainDoubleSpinBox::validate(QString &input, int &pos) const
{
    input.replace(QLatin1Char(','), QLatin1Char('.'));
    return QDoubleSpinBox::validate(input, pos);
}

void GPlainDoubleSpinBox::fixup(QString &input) const
{
    input.replace(QLatin1Char(','), QLatin1Char('.'));
    QDoubleSpinBox::fixup(input);
}
