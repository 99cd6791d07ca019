#pragma once
// The model of the sheet splitter: the opened sheet, its background colour, the data-file
// loader, the current frames and the user's selection, and saving frames as files. It knows
// no widget; the window connects its signals.

#include "splitter/DataFileLoader.h"
#include "splitter/DetectedFrame.h"
#include "splitter/FrameDetectorGrid.h"
#include "splitter/FrameDetectorMaxRects.h"

#include <QImage>
#include <QObject>
#include <QVariantMap>

#include <functional>
#include <memory>

class SplitController : public QObject
{
    Q_OBJECT
public:
    enum AlgorithmType { Grid = 0, Rectangular = 1, DataFile = 2 };
    Q_ENUM(AlgorithmType)
    enum class BackgroundRemoval { NotApplicable = 0, Declined = 1, Applied = 2, Off = 3 };
    Q_ENUM(BackgroundRemoval)

    // Receives the usage events; the default sends nothing.
    using MetricsSink = std::function<void(const QString &event, const QVariantMap &properties)>;

    SplitController();
    ~SplitController() override;

    // False, changing nothing, when the image cannot be read or its opaque areas cannot be
    // traced.
    bool openTexture(const QString &path);
    bool setTexture(const QImage &image, const QString &dataFilePath);
    // The data file beside the sheet: same base name, a known data-file suffix; empty if none.
    static QString findDataFile(const QString &sheetPath);

    void setAlgorithm(AlgorithmType algorithm);
    void setGridSettings(int spriteWidth, int spriteHeight, int shapePadding, int borderPadding);
    void setRectSettings(int padding);
    void setSelection(const FrameList &selection) { mSelection = selection; }
    bool saveSprites(const QString &outputDirectory, const QString &spriteNameTemplate);

    AlgorithmType algorithm() const;
    GridSettings gridSettings() const { return mGridDetector.gridSettings(); }
    int rectPadding() const { return mRegionDetector.padding(); }
    QSize imageSize() const { return mImage.size(); }
    QString fileInfo() const { return mFileInfo; }
    FrameList frames() const { return mFrames; }
    QImage currentImage() const { return mRemoveBackground ? mImageWithoutBackground : mImage; }
    BackgroundRemoval backgroundRemoval() const;
    QString backgroundRemovalName() const;

    void setMetricsSink(MetricsSink sink) { mMetrics = std::move(sink); }

public slots:
    void setRemoveBackground(bool remove);

signals:
    void newTextureImage(const QImage &image);
    void backgroundRemovalChanged(SplitController::BackgroundRemoval state);
    void newSpriteFrames(const FrameList &sprites);
    void savedSpritesStatus(const QString &msg);

private:
    void loadDataFile(const QString &path);
    void updateFrames();
    void track(const QString &event, const QVariantMap &properties) const;

    const QStringList mModes{QStringLiteral("grid"), QStringLiteral("rectangular"), QStringLiteral("datafile")};
    QImage mImage;
    QImage mImageWithoutBackground;
    bool mHasTransparency = false;
    bool mBackgroundFound = false;
    bool mRemoveBackground = true;
    QString mFileInfo;
    FrameDetectorGrid mGridDetector;
    FrameDetectorMaxRects mRegionDetector;
    // Null in the data-file mode when the sheet has no usable data file.
    FrameDetector *mCurrentDetector = &mGridDetector;
    std::unique_ptr<DataFileLoader> mDataFileLoader;
    FrameList mFrames;
    FrameList mSelection;
    MetricsSink mMetrics;
};
