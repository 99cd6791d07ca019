#pragma once
// The "Sprites" box of the advanced settings side bar: how each sprite is prepared before
// packing (trim mode, margin, threshold, tracer tolerance, extrusion), the sheet paddings and
// the common divisor. The trim mode goes through the project controller because the polygon
// outline switches another setting too; the rest is written straight into the settings.
// User-interface thread only.

#include "qrv_tools/widgets/GSideBar.h"
#include "settings/SpriteSettings.h"

#include <QSharedPointer>

#include <memory>

class ProjectController;
class Settings;

namespace Ui {
class SpriteSettings;
}

class TextureSettingsSprites : public GSideBarBox
{
    Q_OBJECT
public:
    TextureSettingsSprites(GSideBar *sideBar, ProjectController *controller);
    ~TextureSettingsSprites() override;

    Ui::SpriteSettings *form() const { return mForm.get(); }

public slots:
    void onTrimModeChanged(SpriteSettings::TrimMode mode);
    // Offers only the trim modes the data format supports; does nothing without a description.
    void adjustUIToExporter();

private:
    void updateFromSettings();

    std::unique_ptr<Ui::SpriteSettings> mForm;
    ProjectController *mController;
    QSharedPointer<Settings> mSettings;
};
