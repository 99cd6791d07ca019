#pragma once
// The form of the texture-file box: texture file and format, pixel format, the codec quality
// rows, dithering, flipping, transparency handling and content protection. Labels sit in
// column 0 of "gridLayout", editors in column 1; slider rows hold the slider and a value label.
// Texts are translated in the context "AdvancedSettings".

#include <QtGlobal>

class GCheckBox;
class GEnumComboBox;
class GFileNameEdit;
class GSliderUInt;
class GSpinBoxUInt;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QToolButton;
class QWidget;

namespace Ui {

class AdvancedSettings
{
public:
    QGridLayout *gridLayout = nullptr;
    QLabel *textureFormatLabel = nullptr;
    GEnumComboBox *textureFormatComboBox = nullptr;
    QLabel *textureFileNameLabel = nullptr;
    GFileNameEdit *textureFileName = nullptr;
    QLabel *jpgQualityLabel = nullptr;
    GSpinBoxUInt *jpgQualitySpinBox = nullptr;
    QLabel *pngOptLevelLabel = nullptr;
    QHBoxLayout *pngOptLayout = nullptr;
    GSliderUInt *pngOptLevel = nullptr;
    QLabel *pngOptLevelLabelDetail = nullptr;
    QLabel *webpQualityLabel = nullptr;
    QHBoxLayout *webpLayout = nullptr;
    GSliderUInt *webpQualitySlider = nullptr;
    QLabel *webpQualityDetailLabel = nullptr;
    QLabel *outputFormatLabel = nullptr;
    GEnumComboBox *outputFormatComboBox = nullptr;
    QLabel *pvrQualityLabel = nullptr;
    QHBoxLayout *pvrLayout = nullptr;
    GSliderUInt *pvrQualityLevel = nullptr;
    QLabel *pvrQualityLevelDetail = nullptr;
    QLabel *astcQualityLabel = nullptr;
    QHBoxLayout *astcLayout = nullptr;
    GSliderUInt *astcQualityLevel = nullptr;
    QLabel *astcQualityDetail = nullptr;
    QLabel *basisUniversalQualityLabel = nullptr;
    QHBoxLayout *basisULayout = nullptr;
    GSliderUInt *basisUniversalQualityLevel = nullptr;
    QLabel *basisUniversalQualityDetail = nullptr;
    QLabel *etc1QualityLabel = nullptr;
    QHBoxLayout *etc1Layout = nullptr;
    GSliderUInt *etc1QualityLevel = nullptr;
    QLabel *etc1QualityLevelDetail = nullptr;
    QLabel *etc2QualityLabel = nullptr;
    QHBoxLayout *etc2Layout = nullptr;
    GSliderUInt *etc2QualityLevel = nullptr;
    QLabel *etc2QualityLevelDetail = nullptr;
    QLabel *dxtQualityLabel = nullptr;
    GEnumComboBox *dxtQualityComboBox = nullptr;
    QLabel *ditheringLabel = nullptr;
    GEnumComboBox *ditheringComboBox = nullptr;
    QLabel *flipYLabel = nullptr;
    GCheckBox *flipYCheckBox = nullptr;
    QLabel *alphaHandlingLabel = nullptr;
    GEnumComboBox *alphaHandlingComboBox = nullptr;
    QLabel *contentProtectionLabel = nullptr;
    QToolButton *contentProtection = nullptr;

    void setupUi(QWidget *form);
    void retranslateUi(QWidget *form);
};

} // namespace Ui
