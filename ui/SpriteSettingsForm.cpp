#include "ui/SpriteSettingsForm.h"

#include "qrv_tools/widgets/GComboBox.h"
#include "qrv_tools/widgets/GNumberEdit.h"
#include "qrv_tools/widgets/GSpinBox.h"
#include "ui/SettingsBoxTools.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QWidget>

namespace {

QLabel *spriteFormLabel(QWidget *form, const char *name)
{
    auto *label = new QLabel(form);
    label->setObjectName(QLatin1String(name));
    return label;
}

GSpinBoxUInt *spriteFormSpinBox(QWidget *form, const char *name, int minimum, int maximum, int maximumWidth)
{
    auto *box = new GSpinBoxUInt(form);
    box->setObjectName(QLatin1String(name));
    box->setFocusPolicy(Qt::StrongFocus);
    box->setRange(minimum, maximum);
    if (maximumWidth > 0)
        box->setMaximumWidth(maximumWidth);
    return box;
}

QString spriteFormText(const char *text)
{
    return QCoreApplication::translate("SpriteSettings", text);
}

} // namespace

namespace Ui {

void SpriteSettings::setupUi(QWidget *form)
{
    if (form->objectName().isEmpty())
        form->setObjectName(QStringLiteral("SpriteSettings"));
    form->resize(303, 298);
    gridLayout = new QGridLayout(form);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));

    trimLabel = spriteFormLabel(form, "trimLabel");
    trimCropComboBox = new GEnumComboBox(form);
    trimCropComboBox->setObjectName(QStringLiteral("trimCropComboBox"));
    trimCropComboBox->setFocusPolicy(Qt::StrongFocus);
    gridLayout->addWidget(trimLabel, 0, 0);
    gridLayout->addWidget(trimCropComboBox, 0, 1);

    trimMarginLabel = spriteFormLabel(form, "trimMarginLabel");
    trimMarginSpinBox = spriteFormSpinBox(form, "trimMarginSpinBox", 0, 512, 60);
    gridLayout->addWidget(trimMarginLabel, 1, 0);
    gridLayout->addWidget(trimMarginSpinBox, 1, 1);

    alphaThresholdLabel = spriteFormLabel(form, "alphaThresholdLabel");
    alphaThresholdSpinBox = spriteFormSpinBox(form, "alphaThresholdSpinBox", 1, 255, 60);
    gridLayout->addWidget(alphaThresholdLabel, 2, 0);
    gridLayout->addWidget(alphaThresholdSpinBox, 2, 1);

    tracerToleranceLabel = spriteFormLabel(form, "tracerToleranceLabel");
    tracerToleranceSlider = new GIntEdit(form);
    tracerToleranceSlider->setObjectName(QStringLiteral("tracerToleranceSlider"));
    tracerToleranceSlider->setFocusPolicy(Qt::StrongFocus);
    gridLayout->addWidget(tracerToleranceLabel, 4, 0);
    gridLayout->addWidget(tracerToleranceSlider, 4, 1);

    trimSeparator = createSettingsSeparator(form, "trimSeparator");
    gridLayout->addWidget(trimSeparator, 6, 0, 1, 2);

    extrudeLabel = spriteFormLabel(form, "extrudeLabel");
    extrudeSpinBox = spriteFormSpinBox(form, "extrudeSpinBox", 0, 1000, 60);
    extrudeSpinBox->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    gridLayout->addWidget(extrudeLabel, 7, 0);
    gridLayout->addWidget(extrudeSpinBox, 7, 1);

    borderPaddingLabel = spriteFormLabel(form, "borderPaddingLabel");
    borderPaddingSpinBox = spriteFormSpinBox(form, "borderPaddingSpinBox", 0, 512, 60);
    gridLayout->addWidget(borderPaddingLabel, 8, 0);
    gridLayout->addWidget(borderPaddingSpinBox, 8, 1);

    shapePaddingLabel = spriteFormLabel(form, "shapePaddingLabel");
    shapePaddingSpinBox = spriteFormSpinBox(form, "shapePaddingSpinBox", 0, 512, 60);
    gridLayout->addWidget(shapePaddingLabel, 9, 0);
    gridLayout->addWidget(shapePaddingSpinBox, 9, 1);

    commonDivisorLabel = spriteFormLabel(form, "commonDivisorLabel");
    commonDivisorLayout = new QHBoxLayout;
    commonDivisorLayout->setObjectName(QStringLiteral("commonDivisorLayout"));
    commonDivisorLayout->setSpacing(2);
    commonDivisorXLabel = spriteFormLabel(form, "commonDivisorXLabel");
    commonDivisorXLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    commonDivisorX = spriteFormSpinBox(form, "commonDivisorX", 1, 2048, 0);
    commonDivisorX->setMinimumWidth(40);
    commonDivisorYLabel = spriteFormLabel(form, "commonDivisorYLabel");
    commonDivisorYLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    commonDivisorY = spriteFormSpinBox(form, "commonDivisorY", 1, 2048, 0);
    commonDivisorY->setMinimumWidth(40);
    commonDivisorLayout->addWidget(commonDivisorXLabel);
    commonDivisorLayout->addWidget(commonDivisorX);
    commonDivisorLayout->addWidget(commonDivisorYLabel);
    commonDivisorLayout->addWidget(commonDivisorY);
    commonDivisorLayout->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    gridLayout->addWidget(commonDivisorLabel, 11, 0);
    gridLayout->addLayout(commonDivisorLayout, 11, 1);

    trimLabel->setBuddy(trimCropComboBox);
    trimMarginLabel->setBuddy(trimMarginSpinBox);
    alphaThresholdLabel->setBuddy(alphaThresholdSpinBox);
    tracerToleranceLabel->setBuddy(tracerToleranceSlider);
    extrudeLabel->setBuddy(extrudeSpinBox);
    borderPaddingLabel->setBuddy(borderPaddingSpinBox);
    shapePaddingLabel->setBuddy(shapePaddingSpinBox);
    commonDivisorLabel->setBuddy(commonDivisorX);
    commonDivisorXLabel->setBuddy(commonDivisorX);
    commonDivisorYLabel->setBuddy(commonDivisorY);

    QWidget::setTabOrder(trimCropComboBox, trimMarginSpinBox);
    QWidget::setTabOrder(trimMarginSpinBox, alphaThresholdSpinBox);
    QWidget::setTabOrder(alphaThresholdSpinBox, tracerToleranceSlider);
    QWidget::setTabOrder(tracerToleranceSlider, extrudeSpinBox);
    QWidget::setTabOrder(extrudeSpinBox, borderPaddingSpinBox);
    QWidget::setTabOrder(borderPaddingSpinBox, shapePaddingSpinBox);
    QWidget::setTabOrder(shapePaddingSpinBox, commonDivisorX);
    QWidget::setTabOrder(commonDivisorX, commonDivisorY);

    retranslateUi(form);
}

void SpriteSettings::retranslateUi(QWidget *form)
{
    form->setWindowTitle(spriteFormText(QT_TRANSLATE_NOOP("SpriteSettings", "Sprite")));

    trimLabel->setText(spriteFormText(QT_TRANSLATE_NOOP("SpriteSettings", "Trim mode")));
    trimLabel->setToolTip(spriteFormText(QT_TRANSLATE_NOOP(
        "SpriteSettings",
        "<h2>Trim / Crop</h2><p>Removes transparent pixels around the sprites.</p>"
        "<table><tr><td><b>None</b></td><td>keeps the sprites as they are</td></tr>"
        "<tr><td><b>Trim</b></td><td>removes the border; sprites keep their original size when used</td></tr>"
        "<tr><td><b>Crop, keep position</b></td><td>sprites get smaller, their position is stored</td></tr>"
        "<tr><td><b>Crop, flush position</b></td><td>sprites get smaller, their position is 0/0</td></tr>"
        "<tr><td><b>Polygon outline</b></td><td>traces the outline of each sprite; used by the polygon "
        "packer</td></tr></table>"
        "<p>Not every framework supports all modes.</p>")));

    //: Setting label: transparent pixels kept around a trimmed sprite
    trimMarginLabel->setText(spriteFormText(QT_TRANSLATE_NOOP("SpriteSettings", "Trim margin")));
    trimMarginLabel->setToolTip(spriteFormText(QT_TRANSLATE_NOOP(
        "SpriteSettings",
        "<p style=\"font-size:large\"><b>Trim Margin</b></p><p>With a margin above 0 a small border of "
        "transparent pixels is left around each sprite after trimming.</p>")));

    alphaThresholdLabel->setText(spriteFormText(QT_TRANSLATE_NOOP("SpriteSettings", "Transparency threshold")));
    alphaThresholdLabel->setToolTip(spriteFormText(
        QT_TRANSLATE_NOOP("SpriteSettings",
                          "<h2>Trim/Crop Threshold</h2><p>Pixels with an alpha value below this threshold count as "
                          "transparent when trimming.</p><p>Allowed values: 1 to 255, default is 1.</p>")));

    //: Setting label: how closely the polygon outline follows the sprite
    tracerToleranceLabel->setText(spriteFormText(QT_TRANSLATE_NOOP("SpriteSettings", "Tracer tolerance")));
    tracerToleranceLabel->setToolTip(spriteFormText(QT_TRANSLATE_NOOP(
        "SpriteSettings",
        "<p style=\"font-size:large\"><b>Tracer Tolerance</b></p><p>How closely the traced polygon follows "
        "the outline of the sprite.</p><p>Large values enclose some transparent area and give fewer "
        "vertices; small values follow the outline precisely with many vertices.</p>")));

    //: Setting label (a noun, not a command): how many pixels of each sprite border are repeated
    extrudeLabel->setText(spriteFormText(QT_TRANSLATE_NOOP("SpriteSettings", "Extrude")));
    extrudeLabel->setToolTip(spriteFormText(QT_TRANSLATE_NOOP(
        "SpriteSettings",
        "<p style=\"font-size:large\"><b>Extrude</b></p><p>Repeats the border pixels of each sprite "
        "without changing its size.</p><p>This helps against colour artefacts and flickering lines between "
        "tiles.</p>")));

    //: Setting label: space between the sprites and the sheet's edge
    borderPaddingLabel->setText(spriteFormText(QT_TRANSLATE_NOOP("SpriteSettings", "Border padding")));
    borderPaddingLabel->setToolTip(spriteFormText(QT_TRANSLATE_NOOP(
        "SpriteSettings",
        "<h2>Border padding</h2><p>Transparent pixels between the sprites and the border of the sheet.</p>"
        "<p>Default is 2.</p>")));

    //: Setting label: space between the sprites
    shapePaddingLabel->setText(spriteFormText(QT_TRANSLATE_NOOP("SpriteSettings", "Shape padding")));
    shapePaddingLabel->setToolTip(spriteFormText(QT_TRANSLATE_NOOP(
        "SpriteSettings",
        "<h2>Shape padding</h2><p>Transparent pixels between the sprites; they are not added to the "
        "sprites.</p><p>Default is 2.</p><p>A value of at least 2 keeps OpenGL rendering from pulling in "
        "pixels of the neighbouring sprites.</p>")));

    //: Setting label: sprite sizes are made multiples of this number
    commonDivisorLabel->setText(spriteFormText(QT_TRANSLATE_NOOP("SpriteSettings", "Common divisor")));
    commonDivisorLabel->setToolTip(spriteFormText(QT_TRANSLATE_NOOP(
        "SpriteSettings",
        "<h2>Common divisor</h2><p>Sprite sizes are extended with transparent pixels until they are "
        "divisible by this value; 1 leaves them alone. Max is 2048.</p>"
        "<p>Gives identical sprite sizes or an identical layout across scaling factors. It also affects "
        "trimming and cropping.</p>")));
    //: Label of the horizontal value of the common divisor
    commonDivisorXLabel->setText(spriteFormText(QT_TRANSLATE_NOOP("SpriteSettings", "x:")));
    //: Label of the vertical value of the common divisor; keep the leading spaces
    commonDivisorYLabel->setText(spriteFormText(QT_TRANSLATE_NOOP("SpriteSettings", "  y:")));
}

} // namespace Ui
