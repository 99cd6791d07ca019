#pragma once
// The "Normal maps" box of the advanced settings side bar: whether normal maps among the
// sprites go onto a second sheet with the same layout, how they are recognised and that
// sheet's file name. Every widget writes straight into the settings. The whole box hides while
// the data format is a SpriteKit one. User-interface thread only.

#include "qrv_tools/widgets/GSideBar.h"

#include <QSharedPointer>

#include <memory>

class Settings;

namespace Ui {
class NormalMapSettings;
}

class TextureSettingsNormals : public GSideBarBox
{
    Q_OBJECT
public:
    TextureSettingsNormals(GSideBar *sideBar, QSharedPointer<Settings> settings);
    ~TextureSettingsNormals() override;

    Ui::NormalMapSettings *form() const { return mForm.get(); }

public slots:
    // The argument is not used: the rows follow the settings.
    void updateWidgetState(bool checked = false);
    void updateOutputFileDefault();

private:
    void updateFromSettings();

    std::unique_ptr<Ui::NormalMapSettings> mForm;
    QSharedPointer<Settings> mSettings;
};
