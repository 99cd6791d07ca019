#include "ui/TextureSettingsSprites.h"

#include "exporters/DataExporterInfo.h"
#include "qrv_tools/widgets/GComboBox.h"
#include "qrv_tools/widgets/GNumberEdit.h"
#include "qrv_tools/widgets/GSpinBox.h"
#include "settings/GEnumInfo.h"
#include "settings/ProjectController.h"
#include "settings/Settings.h"
#include "ui/SpriteSettingsForm.h"

#include <QLabel>
#include <QSlider>

TextureSettingsSprites::TextureSettingsSprites(GSideBar *sideBar, ProjectController *controller)
    : GSideBarBox(tr("Sprites"), sideBar->widget()),
      mForm(std::make_unique<Ui::SpriteSettings>()),
      mController(controller),
      mSettings(controller->settings())
{
    Ui::SpriteSettings &ui = *mForm;
    ui.setupUi(contentWidget());
    fillEnumComboBox(ui.trimCropComboBox, GEnumInfo<SpriteSettingsEnums::TrimMode>::instance());

    ui.tracerToleranceSlider->slider()->setMinimumWidth(60);
    ui.tracerToleranceSlider->setRange(GIntEditRange(10, 100, 1000));

    setObjectName(QStringLiteral("spritesettings"));
    sideBar->addWidget(this);

    Settings *target = mSettings.data();
    SpriteSettings *sprites = mSettings->globalSpriteSettings().data();
    ui.borderPaddingSpinBox->bindProperty(target, "borderPadding", true);
    ui.shapePaddingSpinBox->bindProperty(target, "shapePadding", true);
    ui.extrudeSpinBox->bindProperty(sprites, "extrude", true);
    ui.alphaThresholdSpinBox->bindProperty(sprites, "trimThreshold", true);
    ui.trimMarginSpinBox->bindProperty(sprites, "trimMargin", true);
    ui.tracerToleranceSlider->bindProperty(sprites, "tracerTolerance", true);
    ui.commonDivisorX->bindProperty(target, "commonDivisorX", true);
    ui.commonDivisorY->bindProperty(target, "commonDivisorY", true);
    connect(ui.trimCropComboBox, qOverload<QString>(&GEnumComboBox::valueChanged), this, [this](const QString &name) {
        mController->setTrimMode(GEnumInfo<SpriteSettingsEnums::TrimMode>::fromString(name));
    });

    connect(mSettings.data(), &GSerializable::propertyChanged, this, &TextureSettingsSprites::updateFromSettings);
    connect(mSettings.data(), &Settings::onExporterChanged, this, &TextureSettingsSprites::adjustUIToExporter);

    adjustUIToExporter();
    updateFromSettings();
}

TextureSettingsSprites::~TextureSettingsSprites() = default;

void TextureSettingsSprites::onTrimModeChanged(SpriteSettings::TrimMode mode)
{
    Ui::SpriteSettings &ui = *mForm;
    const bool polygon = mode == SpriteSettings::Polygon;
    setWidgetVisible(ui.tracerToleranceLabel, polygon);
    setWidgetVisible(ui.tracerToleranceSlider, polygon);
    setWidgetVisible(ui.alphaThresholdLabel, !polygon);
    setWidgetVisible(ui.alphaThresholdSpinBox, !polygon);
    const QList<QWidget *> divisorRow = {ui.commonDivisorLabel, ui.commonDivisorXLabel, ui.commonDivisorX,
                                         ui.commonDivisorYLabel, ui.commonDivisorY};
    for (QWidget *widget : divisorRow)
        setWidgetVisible(widget, !polygon);
}

void TextureSettingsSprites::adjustUIToExporter()
{
    const DataExporterInfo *info = mSettings->dataExporterInfo();
    if (!info)
        return;
    QComboBox *box = mForm->trimCropComboBox;
    using Modes = GEnumInfo<SpriteSettingsEnums::TrimMode>;
    setComboBoxItemEnabled(box, Modes::toString(SpriteSettings::Trim), info->supportsTrimming());
    setComboBoxItemEnabled(box, Modes::toString(SpriteSettings::CropKeepPos), info->supportsCropKeepPos());
    setComboBoxItemEnabled(box, Modes::toString(SpriteSettings::Polygon), info->supportsPolygonPacking());
}

void TextureSettingsSprites::updateFromSettings()
{
    Ui::SpriteSettings &ui = *mForm;
    const SpriteSettings &sprites = *mSettings->globalSpriteSettings();
    onTrimModeChanged(sprites.trimMode());

    ui.borderPaddingSpinBox->setUnsignedValue(mSettings->borderPadding());
    ui.shapePaddingSpinBox->setUnsignedValue(mSettings->shapePadding());
    ui.extrudeSpinBox->setUnsignedValue(sprites.extrude());
    ui.alphaThresholdSpinBox->setUnsignedValue(sprites.trimThreshold());
    ui.trimMarginSpinBox->setUnsignedValue(sprites.trimMargin());
    ui.tracerToleranceSlider->setValue(sprites.tracerTolerance());
    setComboBoxCurrentData(ui.trimCropComboBox, sprites.trimModeName());
    ui.commonDivisorX->setUnsignedValue(mSettings->commonDivisorX());
    ui.commonDivisorY->setUnsignedValue(mSettings->commonDivisorY());
}
