#pragma once
// The compact settings page of the sheet editor: output files, image format and packing in
// three sections, with a switch to the advanced side bar. It keeps no values of its own: every
// change notification of the project settings rebuilds what it shows. A typed maximum size is
// written when editing ends (Return, leaving the field, choosing an entry), since each write
// starts a new packing run. User-interface thread only.

#include "qrv_tools/widgets/GElidingPushButton.h"
#include "qrv_tools/widgets/GValidationState.h"
#include "settings/Settings.h"

#include <QFrame>
#include <QSharedPointer>

class GEnumComboBox;
class GFileNameEdit;
class GSpinBoxUInt;
class GUIntComboBox;
class LabelColumn;
class QGridLayout;
class QLabel;
class QPushButton;
class QToolButton;
class UiProjectController;

// The widgets of the page, by section and row.
struct SimpleSettingsForm
{
    QLabel *mTitle = nullptr;
    QWidget *mMainPanel = nullptr;
    QLabel *mOutputFilesLabel = nullptr;
    QGridLayout *gridLayoutOutputFiles = nullptr;
    QLabel *mFrameworkLabel = nullptr;
    GElidingPushButton *mFramework = nullptr;
    QLabel *mDataFileLabel = nullptr;
    GFileNameEdit *mDataFile = nullptr;
    QLabel *mTextureFileLabel = nullptr;
    GFileNameEdit *mTextureFile = nullptr;
    QLabel *mContentProtectionLabel = nullptr;
    QToolButton *mContentProtection = nullptr;
    QLabel *mImageFormatLabel = nullptr;
    QGridLayout *gridLayoutImageFormat = nullptr;
    QLabel *mTextureFormatLabel = nullptr;
    GEnumComboBox *mTextureFormat = nullptr;
    QLabel *mPixelFormatLabel = nullptr;
    GEnumComboBox *mPixelFormat = nullptr;
    QLabel *mDitheringLabel = nullptr;
    GEnumComboBox *mDithering = nullptr;
    QLabel *mScalingVariantsLabel = nullptr;
    QToolButton *mScalingVariants = nullptr;
    QLabel *mPackingLabel = nullptr;
    QGridLayout *gridLayoutPacking = nullptr;
    QLabel *mAlgorithmLabel = nullptr;
    GEnumComboBox *mAlgorithm = nullptr;
    QLabel *mMaxSizeLabel = nullptr;
    GUIntComboBox *mMaxSize = nullptr;
    QLabel *mTrimModeLabel = nullptr;
    GEnumComboBox *mTrimMode = nullptr;
    QLabel *mMultiPackLabel = nullptr;
    GEnumComboBox *mMultiPackMode = nullptr;
    QLabel *mExtrudeLabel = nullptr;
    GSpinBoxUInt *mExtrude = nullptr;
    QPushButton *mAdvancedSettings = nullptr;

    void setupUi(QFrame *panel);
    QList<QLabel *> rowLabels() const;
};

class SimpleTextureSettings : public QFrame
{
    Q_OBJECT
public:
    SimpleTextureSettings(QWidget *parent, UiProjectController *controller);
    ~SimpleTextureSettings() override;

    const SimpleSettingsForm &form() const { return mForm; }
    QWidget *contentProtectionPopup() const { return mContentProtectionPopup; }
    LabelColumn *labelColumn() const { return mLabelColumn; }

    // As wide as no label wraps, fields at their minimum.
    QSize sizeHint() const override;

signals:
    void showAdvancedSettings();

private slots:
    void changeDataFormat();
    void updateTextureFileNameConfig();
    void scalingVariantsButtonClicked();
    void maxSizeChanged(int size);
    void maxSizeChangedS(QSize size);
    void adjustUIToExporter();

private:
    void updateFromSettings();
    void bindSettings();
    void copyAdvancedToolTips();
    void alignLabels();
    void maxSizeEditingFinished();
    QList<GValidationState> validateMaxSize(QWidget *sender, uint value);
    void setRowVisible(QLabel *label, QWidget *editor, bool visible);

    SimpleSettingsForm mForm;
    QWidget *mContentProtectionPopup = nullptr;
    LabelColumn *mLabelColumn = nullptr;
    UiProjectController *mController;
    QSharedPointer<Settings> mSettings;
};
