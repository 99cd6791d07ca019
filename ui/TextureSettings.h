#pragma once
// The advanced settings panel of the sheet editor: every project setting in collapsible boxes
// (data file, texture file, layout, sprites, normal maps) in one scrolling side bar. The sheet
// editor saves and restores which boxes are open, and the publish step opens the file dialogs
// of a missing data-file or texture-file name through it. On construction the panel moves a
// project off a deprecated data-format id. The boxes share one label column, whose labels wrap
// only where the panel is too narrow for them. User-interface thread only.

#include <QSharedPointer>
#include <QWidget>

class GSettingsBase;
class GSideBar;
class LabelColumn;
class ProjectController;
class Settings;
class TextureSettingsDataFile;
class TextureSettingsLayout;
class TextureSettingsNormals;
class TextureSettingsSprites;
class TextureSettingsTextureFile;

class TextureSettings : public QWidget
{
    Q_OBJECT
public:
    TextureSettings(QWidget *parent, ProjectController *controller);
    ~TextureSettings() override;

    // Keys: "<box object name>-expanded"; a missing key opens the box.
    void restoreState(GSettingsBase &settings);
    void saveState(GSettingsBase &settings) const;
    // Both return after the dialog has closed; a chosen name is in the settings by then.
    void browseDataFile(const QString &fileTypeName);
    void browseTextureFile();

    GSideBar *sideBar() const { return mSideBar; }
    TextureSettingsDataFile *dataFileBox() const { return mDataFile; }
    TextureSettingsTextureFile *textureFileSettings() const { return mTextureFile; }
    TextureSettingsLayout *layoutSettings() const { return mLayout; }
    TextureSettingsSprites *spriteSettings() const { return mSprites; }
    TextureSettingsNormals *normalMapSettings() const { return mNormals; }
    LabelColumn *labelColumn() const { return mLabelColumn; }

    // As wide as no label wraps, fields at their minimum.
    QSize sizeHint() const override;

signals:
    void showSimpleSettings();

private:
    void alignLabels();
    void upgradeDeprecatedExporterId();

    ProjectController *mController;
    QSharedPointer<Settings> mSettings;
    GSideBar *mSideBar = nullptr;
    TextureSettingsDataFile *mDataFile = nullptr;
    TextureSettingsTextureFile *mTextureFile = nullptr;
    TextureSettingsLayout *mLayout = nullptr;
    TextureSettingsSprites *mSprites = nullptr;
    TextureSettingsNormals *mNormals = nullptr;
    LabelColumn *mLabelColumn = nullptr;
};
