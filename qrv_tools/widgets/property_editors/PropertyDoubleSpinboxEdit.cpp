#include "PropertyDoubleSpinboxEdit.h"

#include "qrv_tools/properties/PropertyDescription.h"
#include "qrv_tools/widgets/GSpinBox.h"
#include "qrv_tools/widgets/WidgetUtils.h"

#include <QDoubleSpinBox>
#include <QSignalBlocker>

PropertyDoubleSpinboxEdit::PropertyDoubleSpinboxEdit(QWidget *parent, PropertyDescriptionDouble *description,
                                                     GProject *project)
    : PropertyEditT<PropertyDouble, double>(description, project)
{
    auto *spinBox = new GPlainDoubleSpinBox(parent);
    installShortcutOverrideEater(spinBox);
    installWheelEater(spinBox);
    spinBox->setMinimumWidth(100);
    spinBox->setRange(description->minimum(), description->maximum());
    spinBox->setDecimals(description->decimals());
    if (description->maximum() - description->minimum() < 10)
        spinBox->setSingleStep(0.1);
    mSpinBox = spinBox;
    QObject::connect(spinBox, &QDoubleSpinBox::valueChanged, this, [this] {
        if (mSpinBox)
            applyValue(mSpinBox->value());
    });
    updateToolTip();
    spinBox->clear();
    spinBox->setEnabled(false);
}

PropertyDoubleSpinboxEdit::~PropertyDoubleSpinboxEdit()
{
    delete mSpinBox.data();
}

QWidget *PropertyDoubleSpinboxEdit::widget()
{
    return mSpinBox;
}

void PropertyDoubleSpinboxEdit::showNoProperties()
{
    if (!mSpinBox)
        return;
    mSpinBox->clear();
    mSpinBox->setEnabled(false);
}

void PropertyDoubleSpinboxEdit::showMultipleValues()
{
    if (!mSpinBox)
        return;
    mSpinBox->clear();
    mSpinBox->setEnabled(true);
}

void PropertyDoubleSpinboxEdit::showValue()
{
    if (!mSpinBox)
        return;
    const double v = value();
    if (!(v == mSpinBox->value()) || mSpinBox->text().isEmpty()) {
        // The spin box rounds to its decimals and clamps to its range; showing must never
        // write that back as an edit.
        const QSignalBlocker blocker(mSpinBox.data());
        mSpinBox->setValue(v);
    }
    mSpinBox->setEnabled(true);
}
