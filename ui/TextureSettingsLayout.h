#pragma once
// The "Layout" box of the advanced settings side bar: sheet size limits, scale and scaling
// variants, the packing algorithm with its own options, multipack, rotation and alias
// detection. Most widgets write their settings property directly; algorithm, scale mode,
// multipack and square sheets go through the controller, whose setters move the settings that
// depend on them. The box reads everything back on each change of the settings. Without a
// registered description of the data format the format's rules are skipped and the rotation
// row stays hidden. User-interface thread only.

#include "qrv_tools/widgets/GSideBar.h"
#include "settings/AlgorithmSettings.h"
#include "settings/Settings.h"

#include <QSharedPointer>

class GCheckBox;
class GEnumComboBox;
class GScaleWidget;
class GSizeWidget;
class GSpinBoxUInt;
class ProjectController;
class QFrame;
class QGridLayout;
class QLabel;
class QToolButton;

// The widgets of the box, by row.
struct LayoutSettingsForm
{
    QGridLayout *gridLayout = nullptr;
    QLabel *textureWidthLabel = nullptr;
    GSizeWidget *maxTextureSize = nullptr;
    QLabel *fixedTextureSizeLabel = nullptr;
    GSizeWidget *fixedTextureSize = nullptr;
    QLabel *sizeConstraintsLabel = nullptr;
    GEnumComboBox *sizeConstraintsComboBox = nullptr;
    QLabel *forceSquaredLabel = nullptr;
    GCheckBox *forceSquaredCheckBox = nullptr;
    QFrame *algoriothmSeparator_2 = nullptr;
    QLabel *autoSDLabel = nullptr;
    QToolButton *autoSDSettings = nullptr;
    QLabel *scaleLabel = nullptr;
    GScaleWidget *scaleWidget = nullptr;
    QLabel *scaleModeLabel = nullptr;
    GEnumComboBox *scaleModeComboBox = nullptr;
    QFrame *algoriothmSeparator = nullptr;
    QLabel *algorithmLabel = nullptr;
    GEnumComboBox *algorithmComboBox = nullptr;
    QLabel *maxRectsHeuristicsLabel = nullptr;
    GEnumComboBox *maxRectsHeuristics = nullptr;
    QLabel *basicSortByLabel = nullptr;
    GEnumComboBox *basicSortBy = nullptr;
    QLabel *basicOrderLabel = nullptr;
    GEnumComboBox *basicOrderComboBox = nullptr;
    QLabel *freeSizeModeLabel = nullptr;
    GEnumComboBox *freeSizeMode = nullptr;
    QLabel *alignToGridLabel = nullptr;
    GSpinBoxUInt *alignToGridSpinBox = nullptr;
    QLabel *legacyPolygonPackerLabel = nullptr;
    GCheckBox *legacyPolygonPackerCheckBox = nullptr;
    QFrame *packOptionSeparator = nullptr;
    QLabel *multiPackLabel = nullptr;
    GEnumComboBox *multiPackMode = nullptr;
    QLabel *allowRotationLabel = nullptr;
    GCheckBox *allowRotationCheckBox = nullptr;
    QLabel *enableAutoAliasLabel = nullptr;
    GCheckBox *enableAutoAliasCheckBox = nullptr;

    void setupUi(QWidget *content);
};

class TextureSettingsLayout : public GSideBarBox
{
    Q_OBJECT
public:
    // Appends itself to the side bar.
    TextureSettingsLayout(GSideBar *sideBar, ProjectController *controller);
    ~TextureSettingsLayout() override;

    const LayoutSettingsForm &form() const { return mForm; }

public slots:
    void algorithmChanged(AlgorithmSettings::AlgorithmId algorithm);
    void scalingVariantsButtonClicked();
    void outputFormatChanged(Settings::OutputFormat format);
    void adjustUIToExporter();
    void updateScaleMode(ScaleMode scaleMode);

private:
    void updateFromSettings();
    void setRowVisible(QLabel *label, QWidget *editor, bool visible);
    void forceSquaredChanged(int state);

    LayoutSettingsForm mForm;
    ProjectController *mController;
    QSharedPointer<Settings> mSettings;
};
