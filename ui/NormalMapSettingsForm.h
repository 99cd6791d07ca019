#pragma once
// The form of the normal-map box: packing normal maps with the sprites' layout, how they are
// recognised and the name of their sheet. Labels sit in column 0 of "gridLayout", editors in
// column 1. Texts are translated in the context "NormalMapSettings".

class GCheckBox;
class GFileNameEdit;
class GLineEdit;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QWidget;

namespace Ui {

class NormalMapSettings
{
public:
    QGridLayout *gridLayout = nullptr;
    QLabel *packNormalMapsLabel = nullptr;
    QHBoxLayout *horizontalLayout = nullptr;
    GCheckBox *packNormalMaps = nullptr;
    QLabel *autodetectNormalMapsLabel = nullptr;
    GCheckBox *autodetectNormalMaps = nullptr;
    QLabel *normalMapFilterLabel = nullptr;
    GLineEdit *normalMapFilter = nullptr;
    QLabel *normalMapSuffixLabel = nullptr;
    GLineEdit *normalMapSuffix = nullptr;
    QLabel *spriteSheetFileLabel = nullptr;
    GFileNameEdit *spriteSheetFile = nullptr;

    void setupUi(QWidget *form);
    void retranslateUi(QWidget *form);
};

} // namespace Ui
