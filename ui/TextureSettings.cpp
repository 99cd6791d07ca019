#include "ui/TextureSettings.h"

#include "qrv_tools/widgets/GFilePathEdit.h"
#include "settings/Settings.h"
#include "ui/TextureSettingsDataFile.h"
#include "ui/UiProjectController.h"

#include <QPushButton>
#include <QVBoxLayout>

TextureSettings::TextureSettings(QWidget *parent, UiProjectController *controller)
    : GSideBar(parent), mController(controller)
{
    setObjectName(QStringLiteral("advancedSettings"));
    auto *simple = new QPushButton(tr("Simple settings"), this);
    simple->setObjectName(QStringLiteral("showSimpleSettingsButton"));
    connect(simple, &QPushButton::clicked, this, &TextureSettings::showSimpleSettings);
    mDataFile = new TextureSettingsDataFile(this, controller);
    connect(mDataFile, &TextureSettingsDataFile::dynamicWidgetsUpdated, this, &TextureSettings::onDynamicWidgetsUpdated);

    // The texture name is asked for before publishing even while no texture box is shown.
    mTextureFileEdit = new GFileNameEdit(this);
    mTextureFileEdit->setObjectName(QStringLiteral("textureFileNameEdit"));
    mTextureFileEdit->hide();
    mTextureFileEdit->setDialogMode(1);
    mTextureFileEdit->setFileExtensions({QStringLiteral("png")}, tr("Texture file"), true);
    mTextureFileEdit->setDialogTitle(tr("Save texture as ..."));
    mTextureFileEdit->bindProperty(controller->settings().data(), "textureFileName", true);
    addStretch();
    addBottomWidget(simple);
}

TextureSettings::~TextureSettings() = default;

void TextureSettings::saveState(GSettingsBase &record) const
{
    GSideBar::saveState(record);
}

void TextureSettings::restoreState(GSettingsBase &record)
{
    GSideBar::restoreState(record);
}

void TextureSettings::browseDataFile(const QString &kindName)
{
    mDataFile->browseDataFile(kindName);
}

void TextureSettings::browseTextureFile()
{
    mTextureFileEdit->setValue(mController->settings()->textureFileName());
    mTextureFileEdit->triggerDialog();
}

void TextureSettings::onDynamicWidgetsUpdated()
{
    updateGeometry();
}
