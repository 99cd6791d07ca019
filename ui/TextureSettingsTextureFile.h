#pragma once
// The "Texture" box of the advanced settings side bar: everything about the sheet image. Rows
// follow the texture format, the pixel format and the data format, so the box only offers what
// the current combination uses. The box keeps no values: it re-reads the settings on every
// change notification. The texture and pixel format go through the project controller, as
// they drag other settings along; everything else is written straight into the settings.
// The three free functions are shared with the simple settings panel. User-interface thread only.

#include "qrv_tools/widgets/GSideBar.h"
#include "settings/SettingsEnums.h"

#include <QList>
#include <QSharedPointer>

#include <memory>

class ContentProtectionPopup;
class GFileNameEdit;
class ProjectController;
class QComboBox;
class Settings;

namespace Ui {
class AdvancedSettings;
}

class TextureSettingsTextureFile : public GSideBarBox
{
    Q_OBJECT
public:
    TextureSettingsTextureFile(GSideBar *sideBar, ProjectController *controller);
    ~TextureSettingsTextureFile() override;

    // Opens the file dialog of the texture-file field; returns once it has closed.
    void browseTextureFile();
    Ui::AdvancedSettings *form() const { return mForm.get(); }
    ContentProtectionPopup *contentProtectionPopup() const { return mContentProtectionPopup; }

public slots:
    void onContentProtectionClicked();
    void updateTextureFileNameDefault();
    void setAstcQualityComboBoxVisible(bool isVisible);
    void setBasisUniversalQualityComboBoxVisible(bool isVisible);

private:
    void updateFromSettings();
    void updateVisibility();
    void setRowVisible(QWidget *label, QList<QWidget *> editors, bool visible);

    std::unique_ptr<Ui::AdvancedSettings> mForm;
    ProjectController *mController;
    QSharedPointer<Settings> mSettings;
    ContentProtectionPopup *mContentProtectionPopup = nullptr;
};

// Rebuilds the box's entries from values only when they differ from what it holds (so an
// open popup or the selection survives unrelated changes), then selects current; no entry
// (-1) when current is not offered. Announces nothing while it rebuilds.
void fillDitherCombo(QComboBox *box, const QList<SettingsBaseEnums::DitherType> &values,
                     SettingsBaseEnums::DitherType current);
void fillOutputFormatCombo(QComboBox *box, const QList<SettingsBaseEnums::OutputFormat> &values,
                           SettingsBaseEnums::OutputFormat current);

// Start folder and suggested name of the texture-file dialog: beside the main data file when
// the format has one, otherwise a free name the output-name suggester proposes for an unnamed
// texture.
void configureTextureFileEdit(const Settings &settings, GFileNameEdit *field);
