#include "qrv_tools/widgets/GNumberEdit.h"

#include "qrv_tools/widgets/WidgetUtils.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QShortcut>
#include <QSlider>

#include <algorithm>
#include <limits>

GNumberEdit::GNumberEdit(QWidget *parent) : QWidget(parent)
{
    auto *layout = new QHBoxLayout(this);
    mSlider = new QSlider(Qt::Horizontal, this);
    mLineEdit = new QLineEdit(this);
    layout->addWidget(mSlider);
    layout->addWidget(mLineEdit);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(3);
    setFocusProxy(mSlider);
    mLineEdit->setFixedWidth(50);
    mLineEdit->installEventFilter(this);
    mSlider->setMinimumWidth(120);
    setStepCount(GIntEditRange().count());
    installWheelEater(mSlider);
    mSliderPosition = -1;

    connect(mLineEdit, &QLineEdit::textEdited, this, [this] { setValueFromText(); });
    connect(mLineEdit, &QLineEdit::textEdited, this, [this] { updateStyleSheet(); });
    connect(mSlider, &QSlider::valueChanged, this, &GNumberEdit::sliderMoved);
    connect(this, &QObject::objectNameChanged, this,
            [this](const QString &name) { mLineEdit->setObjectName(name + QStringLiteral("LineEdit")); });

    const auto addKey = [this](const QKeySequence &key, auto action) {
        auto *shortcut = new QShortcut(key, mLineEdit);
        shortcut->setContext(Qt::WidgetShortcut);
        connect(shortcut, &QShortcut::activated, this, action);
        connect(shortcut, &QShortcut::activatedAmbiguously, this, action);
    };
    const auto focusSlider = [this] { mSlider->setFocus(); };
    addKey(QKeySequence(Qt::Key_Escape), focusSlider);
    addKey(QKeySequence(Qt::Key_Return), focusSlider);
    addKey(QKeySequence(Qt::Key_Enter), focusSlider);
    addKey(QKeySequence(Qt::Key_Up), [this] { stepUp(); });
    addKey(QKeySequence(Qt::Key_Down), [this] { stepDown(); });
    addKey(QKeySequence(Qt::Key_PageUp), [this] { pageStepUp(); });
    addKey(QKeySequence(Qt::Key_PageDown), [this] { pageStepDown(); });

    mSlider->setObjectName(QStringLiteral("GNumberEdit.slider"));
    mLineEdit->setObjectName(QStringLiteral("GNumberEdit.lineedit"));
    updateStyleSheet();
}

GNumberEdit::~GNumberEdit()
{
    delete mLineEdit->validator();
}

void GNumberEdit::clearText()
{
    mLineEdit->clear();
}

void GNumberEdit::setStepCount(int count)
{
    mSlider->setMinimum(0);
    mSlider->setMaximum(count - 1);
    mSlider->setSingleStep(count / 100);
    mSlider->setPageStep(count / 10);
}

void GNumberEdit::setSliderPosition(int step)
{
    mSliderPosition = step;
    mSlider->setValue(step);
}

void GNumberEdit::sliderMoved(int position)
{
    if (position == mSliderPosition)
        return;
    mSliderPosition = position;
    setValueFromSlider(position);
}

void GNumberEdit::updateStyleSheet()
{
    if (!mLineEdit->hasFocus())
        mLineEdit->setStyleSheet(QStringLiteral("border:none; margin:1px; background:rgba(0,0,0,0)"));
    else if (mLineEdit->hasAcceptableInput())
        mLineEdit->setStyleSheet(QStringLiteral("border:1px solid palette(shadow); background:palette(base)"));
    else
        mLineEdit->setStyleSheet(QStringLiteral("border:1px solid palette(shadow); background:#e0a0a0"));
}

bool GNumberEdit::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == mLineEdit && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
        updateStyleSheet();
        if (event->type() == QEvent::FocusOut)
            updateText();
    }
    return false;
}

GIntEdit::GIntEdit(QWidget *parent, bool percent, bool powerOfTwo)
    : GNumberEdit(parent), mValidator(percent, powerOfTwo)
{
    mLineEdit->setValidator(&mValidator);
    mSuffix = percent ? QStringLiteral(" %") : QString();
}

GIntEdit::~GIntEdit()
{
    mLineEdit->setValidator(nullptr);
}

void GIntEdit::setRange(const GIntEditRange &range)
{
    if (range.isEmpty())
        return;
    mRange = range;
    mValidator.setRange(range.minimum(), range.maximum());
    mValue = mRange.clamp(mValue);
    setStepCount(mRange.count());
    updateText();
    setSliderPosition(mRange.stepForValue(mValue));
}

void GIntEdit::setValue(int value)
{
    mValue = mRange.clamp(value);
    if (mLineEdit->hasAcceptableInput() && mValidator.valueFromText(mLineEdit->text()) == mValue)
        return;
    updateText();
    setSliderPosition(mRange.stepForValue(mValue));
}

void GIntEdit::updateWidget(int value)
{
    if (value != mValue)
        setValue(value);
}

void GIntEdit::updateProperty(int value)
{
    if (mObject)
        mObject->setProperty(mPropertyName, QVariant(value));
}

void GIntEdit::bindProperty(QObject *object, const char *propertyName, bool storeOnly)
{
    bindValue<int>(object, propertyName, this, "updateWidget(int)", storeOnly);
    connect(this, &GIntEdit::valueChanged, this, &GIntEdit::updateProperty);
}

void GIntEdit::setValueFromSlider(int step)
{
    mValue = mRange.valueAt(step);
    updateText();
    emit valueChanged(mValue);
}

void GIntEdit::setValueFromText()
{
    if (!mLineEdit->hasAcceptableInput())
        return;
    mValue = mValidator.valueFromText(mLineEdit->text());
    setSliderPosition(mRange.stepForValue(mValue));
    emit valueChanged(mValue);
}

void GIntEdit::updateText()
{
    mLineEdit->setText(QString::number(mValue) + mSuffix);
}

void GIntEdit::stepBy(int delta)
{
    setValue(int(std::clamp<qint64>(qint64(mValue) + delta, std::numeric_limits<int>::min(),
                                    std::numeric_limits<int>::max())));
    emit valueChanged(mValue);
}

void GIntEdit::stepUp()
{
    stepBy(1);
}

void GIntEdit::stepDown()
{
    stepBy(-1);
}

void GIntEdit::pageStepUp()
{
    stepBy(10);
}

void GIntEdit::pageStepDown()
{
    stepBy(-10);
}

GDoubleEdit::GDoubleEdit(QWidget *parent, bool percent) : GNumberEdit(parent), mValidator(percent)
{
    mLineEdit->setValidator(&mValidator);
    mValidator.setPercent(percent);
    mSuffix = percent ? QStringLiteral(" %") : QString();
}

GDoubleEdit::~GDoubleEdit()
{
    mLineEdit->setValidator(nullptr);
}

void GDoubleEdit::setRange(const GDoubleEditRange &range)
{
    mRange = range;
    mValidator.setRange(range.minimum(), range.maximum());
    mValue = mRange.clamp(mValue);
    updateText();
    setSliderPosition(mRange.stepForValue(mValue));
}

void GDoubleEdit::setValue(double value)
{
    mValue = mRange.clamp(value);
    if (mLineEdit->hasAcceptableInput() && mValidator.valueFromText(mLineEdit->text()) == mValue)
        return;
    updateText();
    setSliderPosition(mRange.stepForValue(mValue));
}

void GDoubleEdit::bindProperty(QObject *, const char *, bool) {}

void GDoubleEdit::setValueFromSlider(int step)
{
    mValue = mRange.valueAt(step);
    updateText();
    emit valueChanged(mValue);
}

void GDoubleEdit::setValueFromText()
{
    if (!mLineEdit->hasAcceptableInput())
        return;
    mValue = mValidator.valueFromText(mLineEdit->text());
    setSliderPosition(mRange.stepForValue(mValue));
    emit valueChanged(mValue);
}

void GDoubleEdit::updateText()
{
    QString text = QString::number(mValue, 'f', mValue < 100 ? 1 : 0);
    if (text.endsWith(QLatin1String(".0")))
        text.chop(2);
    if (text == QLatin1String("-0"))
        text = QStringLiteral("0");
    mLineEdit->setText(text + mSuffix);
}

void GDoubleEdit::stepBy(double delta)
{
    setValue(mValue + delta);
    emit valueChanged(mValue);
}

void GDoubleEdit::stepUp()
{
    stepBy(1);
}

void GDoubleEdit::stepDown()
{
    stepBy(-1);
}

void GDoubleEdit::pageStepUp()
{
    stepBy(10);
}

void GDoubleEdit::pageStepDown()
{
    stepBy(-10);
}
