#pragma once
// The modal editor of a project's scaling variants: presets that replace the whole list in one
// change batch, the rows of the variants, the "Force identical layout" flag and the common
// factor an identical layout needs. Every edit is written into the project at once; the only
// button is Close. User-interface thread only.

#include "settings/Settings.h"
#include "ui/VariantPreset.h"

#include <QDialog>
#include <QList>
#include <QSharedPointer>

class GCheckBox;
class GComboBox;
class GPopupIcon;
class QDialogButtonBox;
class QLabel;
class QPushButton;
class ScalingVariantsList;

class ScalingVariantsDialog : public QDialog
{
    Q_OBJECT
public:
    ScalingVariantsDialog(QWidget *parent, const QSharedPointer<Settings> &settings);
    ~ScalingVariantsDialog() override;

    // "No scaling variants", the format's presets or else the generic ones, then "Custom".
    QList<VariantPreset> presets() const { return mPresets; }
    static QList<VariantPreset> genericPresets();

    GComboBox *presetComboBox() const { return mPresetComboBox; }
    QPushButton *applyButton() const { return mApplyButton; }
    ScalingVariantsList *editorList() const { return mEditorList; }
    GCheckBox *forceIdenticalLayoutCheckBox() const { return mForceIdenticalLayout; }
    QLabel *commonFactorLabel() const { return mCommonFactorLabel; }
    GPopupIcon *popupIcon() const { return mPopupIcon; }
    QDialogButtonBox *buttonBox() const { return mButtonBox; }

public slots:
    void refresh();
    void updateAll();
    void applyButtonClicked();

private:
    void initPresets();
    void updateCommonFactor();
    void selectMatchingPreset();

    QSharedPointer<Settings> mSettings;
    QList<VariantPreset> mPresets;

    GComboBox *mPresetComboBox;
    QPushButton *mApplyButton;
    ScalingVariantsList *mEditorList;
    GCheckBox *mForceIdenticalLayout;
    QLabel *mCommonFactorLabel;
    GPopupIcon *mPopupIcon;
    QDialogButtonBox *mButtonBox;
};
