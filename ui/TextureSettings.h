#pragma once
// The advanced settings side bar of the sheet editor: one collapsible box per group of project
// settings, with a header that switches back to the simple panel.

#include "qrv_tools/widgets/GSideBar.h"

class GFileNameEdit;
class GSettingsBase;
class TextureSettingsDataFile;
class UiProjectController;

class TextureSettings : public GSideBar
{
    Q_OBJECT
public:
    TextureSettings(QWidget *parent, UiProjectController *controller);
    ~TextureSettings() override;

    TextureSettingsDataFile *dataFileBox() const { return mDataFile; }

    // Keys: "<box name>-expanded" and the splitter state.
    void saveState(GSettingsBase &record) const;
    void restoreState(GSettingsBase &record);

    void browseDataFile(const QString &kindName);
    void browseTextureFile();

signals:
    void showSimpleSettings();

private:
    void onDynamicWidgetsUpdated();

    UiProjectController *mController;
    TextureSettingsDataFile *mDataFile;
    GFileNameEdit *mTextureFileEdit;
};
