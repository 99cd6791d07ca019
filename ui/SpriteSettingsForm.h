#pragma once
// The form of the sprite box: trim mode, trim margin, transparency threshold, tracer
// tolerance, extrusion, paddings and the common divisor. Labels sit in column 0 of
// "gridLayout", editors in column 1. Texts are translated in the context "SpriteSettings".

class GEnumComboBox;
class GIntEdit;
class GSpinBoxUInt;
class QFrame;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QWidget;

namespace Ui {

// Named after its form; no relation to the sprite settings part of the project settings.
class SpriteSettings
{
public:
    QGridLayout *gridLayout = nullptr;
    QLabel *trimLabel = nullptr;
    GEnumComboBox *trimCropComboBox = nullptr;
    QLabel *trimMarginLabel = nullptr;
    GSpinBoxUInt *trimMarginSpinBox = nullptr;
    QLabel *alphaThresholdLabel = nullptr;
    GSpinBoxUInt *alphaThresholdSpinBox = nullptr;
    QLabel *tracerToleranceLabel = nullptr;
    GIntEdit *tracerToleranceSlider = nullptr;
    QFrame *trimSeparator = nullptr;
    QLabel *extrudeLabel = nullptr;
    GSpinBoxUInt *extrudeSpinBox = nullptr;
    QLabel *borderPaddingLabel = nullptr;
    GSpinBoxUInt *borderPaddingSpinBox = nullptr;
    QLabel *shapePaddingLabel = nullptr;
    GSpinBoxUInt *shapePaddingSpinBox = nullptr;
    QLabel *commonDivisorLabel = nullptr;
    QHBoxLayout *commonDivisorLayout = nullptr;
    QLabel *commonDivisorXLabel = nullptr;
    GSpinBoxUInt *commonDivisorX = nullptr;
    QLabel *commonDivisorYLabel = nullptr;
    GSpinBoxUInt *commonDivisorY = nullptr;

    void setupUi(QWidget *form);
    void retranslateUi(QWidget *form);
};

} // namespace Ui
