#pragma once
// The splitter window's right-hand panel: the detection mode (one tab each), the grid and
// region parameters, background removal, output folder and name template, and saving. It only
// reports what the user changes; the window passes it on to the split controller.

#include "splitter/SplitController.h"

#include <QSize>
#include <QStringList>
#include <QWidget>

class GDirectoryEdit;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QTimer;

class SplitterSettings : public QWidget
{
    Q_OBJECT
public:
    enum class GridLead { RowsAndColumns = 0, SpriteSize = 1, Loaded = 2 };

    explicit SplitterSettings(QWidget *parent = nullptr);
    ~SplitterSettings() override;

    void setImageSize(const QSize &size) { mImageSize = size; }
    void setGridSettings(int spriteWidth, int spriteHeight, int shapePadding, int borderPadding);
    void setRectSettings(int padding);
    void setFileInfo(const QString &text);
    void setTextureFile(const QString &path);
    void setAlgorithm(SplitController::AlgorithmType algorithm);

    GridLead gridLead() const { return mGridLead; }

signals:
    void algorithmChanged(SplitController::AlgorithmType algorithm);
    void gridSettingsChanged(int spriteWidth, int spriteHeight, int shapePadding, int borderPadding);
    void rectSettingsChanged(int padding);
    void removeBackgroundChanged(bool remove);
    void saveSpritesClicked(const QString &outputDirectory, const QString &spriteNameTemplate);

public slots:
    void setSelectionCount(int numSelected);
    void setStatus(const QString &msg);
    void setBackgroundRemoval(SplitController::BackgroundRemoval state);

private slots:
    void emitSaveSprites();
    void spriteNameEditingFinished();
    void spriteNameReturnPressed();
    void rowsOrColumnsChanged();
    void widthOrHeightChanged();
    void paddingsChanged();
    void algorithmTabChanged();
    void maxRectsParamsChanged();

private:
    void buildForm();
    int calculateColumns() const;
    int calculateRows() const;
    void updateRemoveBackground(bool enabled, bool checked, const QString &reason);

    QLabel *mTitle = nullptr;
    QTabWidget *mTabWidget = nullptr;
    QWidget *mGridTab = nullptr;
    QWidget *mRectTab = nullptr;
    QWidget *mDataTab = nullptr;
    QSpinBox *mColumns = nullptr;
    QSpinBox *mRows = nullptr;
    QSpinBox *mSpriteWidth = nullptr;
    QSpinBox *mSpriteHeight = nullptr;
    QSpinBox *mShapePadding = nullptr;
    QSpinBox *mBorderPadding = nullptr;
    QSpinBox *mPadding = nullptr;
    QLabel *mFileInfoLabel = nullptr;
    QCheckBox *mRemoveBackground = nullptr;
    QLabel *mRemoveBackgroundReason = nullptr;
    GDirectoryEdit *mOutputDirectory = nullptr;
    QLabel *mSpriteNameTemplateLabel = nullptr;
    QLineEdit *mSpriteNameTemplate = nullptr;
    QPushButton *mSaveButton = nullptr;
    QLabel *mStatusLabel = nullptr;
    // One timer for every status: a newer message gets its full time on screen.
    QTimer *mStatusTimer = nullptr;

    bool mAutoUpdate = true;
    QStringList mImageFormats;
    QSize mImageSize;
    int mSelectionCount = 0;
    GridLead mGridLead = GridLead::Loaded;
    QString mRemoveBackgroundToolTip;
    QString mSaveButtonText;
};
