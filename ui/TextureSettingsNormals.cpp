#include "ui/TextureSettingsNormals.h"

#include "qrv_tools/widgets/GCheckBox.h"
#include "qrv_tools/widgets/GFilePathEdit.h"
#include "qrv_tools/widgets/GLineEdit.h"
#include "settings/Settings.h"
#include "ui/NormalMapSettingsForm.h"

#include <QFileInfo>
#include <QLabel>

TextureSettingsNormals::TextureSettingsNormals(GSideBar *sideBar, QSharedPointer<Settings> settings)
    : GSideBarBox(tr("Normal maps"), sideBar->widget()),
      mForm(std::make_unique<Ui::NormalMapSettings>()),
      mSettings(std::move(settings))
{
    Ui::NormalMapSettings &ui = *mForm;
    ui.setupUi(contentWidget());

    setObjectName(QStringLiteral("normalmapsettings"));
    sideBar->addWidget(this);
    setCollapsible(true);

    Settings *target = mSettings.data();
    ui.packNormalMaps->bindProperty(target, "packNormalMaps", true);
    ui.autodetectNormalMaps->bindProperty(target, "autodetectNormalMaps", true);
    ui.normalMapFilter->bindProperty(target, "normalMapFilter", true);
    ui.normalMapSuffix->bindProperty(target, "normalMapSuffix", true);
    ui.spriteSheetFile->bindProperty(target, "normalMapSheetFileName", true);

    connect(mSettings.data(), &GSerializable::propertyChanged, this, &TextureSettingsNormals::updateFromSettings);
    updateFromSettings();
}

TextureSettingsNormals::~TextureSettingsNormals() = default;

void TextureSettingsNormals::updateWidgetState(bool)
{
    Ui::NormalMapSettings &ui = *mForm;
    const bool pack = mSettings->packNormalMaps();
    const bool byName = pack && !mSettings->autodetectNormalMaps();
    setWidgetVisible(ui.autodetectNormalMapsLabel, pack);
    setWidgetVisible(ui.autodetectNormalMaps, pack);
    setWidgetVisible(ui.spriteSheetFileLabel, pack);
    setWidgetVisible(ui.spriteSheetFile, pack);
    setWidgetVisible(ui.normalMapFilterLabel, byName);
    setWidgetVisible(ui.normalMapFilter, byName);
    setWidgetVisible(ui.normalMapSuffixLabel, byName);
    setWidgetVisible(ui.normalMapSuffix, byName);
}

void TextureSettingsNormals::updateOutputFileDefault()
{
    const QString name = mSettings->defaultNormalMapFileName();
    mForm->spriteSheetFile->setPlaceholderText(name.isEmpty() ? QString() : QFileInfo(name).fileName());
}

void TextureSettingsNormals::updateFromSettings()
{
    Ui::NormalMapSettings &ui = *mForm;
    setVisible(!mSettings->dataFormat().startsWith(QLatin1String("spritekit")));
    updateWidgetState();
    updateOutputFileDefault();
    ui.packNormalMaps->setValue(mSettings->packNormalMaps());
    ui.autodetectNormalMaps->setValue(mSettings->autodetectNormalMaps());
    ui.normalMapFilter->updateText(mSettings->normalMapFilter());
    ui.normalMapSuffix->updateText(mSettings->normalMapSuffix());
    ui.spriteSheetFile->setValue(mSettings->normalMapSheetFileName());
}
