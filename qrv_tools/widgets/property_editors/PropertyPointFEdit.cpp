#include "PropertyPointFEdit.h"

#include "qrv_tools/properties/PropertyDescription.h"
#include "qrv_tools/widgets/GSpinBox.h"
#include "qrv_tools/widgets/WidgetUtils.h"

#include <QDoubleSpinBox>
#include <QLabel>

namespace PointFEditParts {
QDoubleSpinBox *makeCoordinateSpinBox(double minimum, double maximum, int decimals)
{
    auto *spinBox = new GPlainDoubleSpinBox;
    installShortcutOverrideEater(spinBox);
    installWheelEater(spinBox);
    spinBox->setRange(minimum, maximum);
    spinBox->setDecimals(decimals);
    if (decimals > 3)
        spinBox->setSingleStep(0.1);
    spinBox->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Minimum);
    return spinBox;
}

double coordinateOf(const QPointF &point, Qt::Orientation axis)
{
    return axis == Qt::Horizontal ? point.x() : point.y();
}
} // namespace PointFEditParts

PropertyPointFEdit::PropertyPointFEdit(QWidget *parent, PropertyDescriptionPointF *description, GProject *project)
    : PropertyEdit(description, project)
{
    using namespace PointFEditParts;
    const QPointF minimum = description->minimum();
    const QPointF maximum = description->maximum();
    mXSpinBox = makeCoordinateSpinBox(minimum.x(), maximum.x(), description->decimals());
    connect(mXSpinBox, SIGNAL(valueChanged(double)), this, SLOT(xChanged(double)));
    mYSpinBox = makeCoordinateSpinBox(minimum.y(), maximum.y(), description->decimals());
    connect(mYSpinBox, SIGNAL(valueChanged(double)), this, SLOT(yChanged(double)));

    QWidget *xRow = wrapWidgetsInRow(nullptr, new QLabel(QStringLiteral("x:")), mXSpinBox, nullptr, 0, 0);
    QWidget *yRow = wrapWidgetsInRow(nullptr, new QLabel(QStringLiteral("y:")), mYSpinBox, nullptr, 0, 0);
    mWidget = wrapWidgetsInRow(parent, xRow, yRow, nullptr, 10, 0);
    mWidget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    updateToolTip();
    showNoProperties();
}

PropertyPointFEdit::~PropertyPointFEdit()
{
    delete mWidget.data();
}

QWidget *PropertyPointFEdit::widget()
{
    return mWidget;
}

void PropertyPointFEdit::showNoProperties()
{
    if (!mWidget)
        return;
    mUpdating = true;
    for (QDoubleSpinBox *spinBox : {mXSpinBox, mYSpinBox}) {
        spinBox->clear();
        spinBox->setEnabled(false);
    }
    mUpdating = false;
}

void PropertyPointFEdit::updateDisplay()
{
    if (mProperties.isEmpty()) {
        showNoProperties();
    } else if (mWidget) {
        showAxis(mXSpinBox, Qt::Horizontal);
        showAxis(mYSpinBox, Qt::Vertical);
    }
    mUpdatePending = false;
}

void PropertyPointFEdit::showAxis(QDoubleSpinBox *spinBox, Qt::Orientation axis)
{
    using PointFEditParts::coordinateOf;
    const double first = coordinateOf(static_cast<PropertyPointF *>(mProperties.constFirst())->value(), axis);
    bool same = true;
    for (Property *property : std::as_const(mProperties))
        if (!(coordinateOf(static_cast<PropertyPointF *>(property)->value(), axis) == first))
            same = false;
    mUpdating = true;
    if (!same)
        spinBox->clear();
    else if (!(first == spinBox->value()) || spinBox->text().isEmpty())
        spinBox->setValue(first);
    mUpdating = false;
    spinBox->setEnabled(true);
}

void PropertyPointFEdit::xChanged(double x)
{
    if (!mUpdating)
        applyCoordinate(Qt::Horizontal, x);
}

void PropertyPointFEdit::yChanged(double y)
{
    if (!mUpdating)
        applyCoordinate(Qt::Vertical, y);
}

void PropertyPointFEdit::applyCoordinate(Qt::Orientation axis, double coordinate)
{
    using PointFEditParts::coordinateOf;
    QList<PropertyPointF *> changed;
    for (Property *property : std::as_const(mProperties)) {
        auto *point = static_cast<PropertyPointF *>(property);
        if (!(coordinateOf(point->value(), axis) == coordinate))
            changed.append(point);
    }
    // An edit that changes nothing leaves no empty step behind.
    if (changed.isEmpty())
        return;
    const QString text = undoText();
    // A macro even for one property: coordinate edits never merge into one step.
    UndoMacroScope scope(mProject->undoStack(), countedUndoText(text, int(changed.size())), true);
    for (PropertyPointF *point : std::as_const(changed)) {
        QPointF value = point->value();
        if (axis == Qt::Horizontal)
            value.setX(coordinate);
        else
            value.setY(coordinate);
        point->setValue(value, text);
    }
}
