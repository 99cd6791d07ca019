#pragma once
// The parameter record of one packing trial: the sprites of one scaling variant, the sheet
// size to try and the layout options. Copies share one record; every setter detaches first,
// so each trial can change its own copy without touching the others.

#include <QList>
#include <QSharedDataPointer>
#include <QSharedPointer>
#include <QSize>

class AlgorithmSettings;
class GLogStream;
class SettingsBase;
class Sprite;
class VariationParameters;
class WorkerPool;
struct AlgorithmParameterData;

class AlgorithmParameter
{
public:
    AlgorithmParameter();
    AlgorithmParameter(const AlgorithmParameter &other);
    AlgorithmParameter &operator=(const AlgorithmParameter &other);
    ~AlgorithmParameter();

    QList<QSharedPointer<Sprite>> sprites() const;
    bool allowRotation() const;
    bool forceSquared() const;
    int sizeConstraints() const;
    bool powerOfTwo() const;
    bool takeFirstFit() const;
    // Only a result that places every sprite counts (the caller holds one already), so a trial
    // may stop at the first sprite that can no longer be placed.
    bool completeOnly() const;
    QSharedPointer<AlgorithmSettings> algoSettings() const;
    // -1 without algorithm settings.
    int algorithm() const;
    int shapePadding() const;
    int borderPadding() const;
    int baseFactor() const;
    QSize textureSize() const;
    QSize maxTextureSize() const;
    QSize fixedTextureSize() const;
    int multiPack() const;
    int rotationDirection() const;
    int textureSizeFactor() const;
    int polygonGridSize() const;
    QSize compressionBlockSize() const;

    void setSprites(const QList<QSharedPointer<Sprite>> &sprites);
    void setTextureSize(QSize size);
    void setMultiPack(int mode);
    void setTakeFirstFit(bool takeFirstFit);
    void setCompleteOnly(bool completeOnly);
    // The packing job builds the record from the project; these fill it field by field.
    void setAllowRotation(bool allow);
    void setForceSquared(bool forceSquared);
    void setSizeConstraints(int constraints);
    void setAlgoSettings(const QSharedPointer<AlgorithmSettings> &settings);
    void setShapePadding(int padding);
    void setBorderPadding(int padding);
    void setBaseFactor(int factor);
    void setMaxTextureSize(QSize size);
    void setFixedTextureSize(QSize size);
    void setRotationDirection(int direction);
    void setTextureSizeFactor(int factor);
    void setPolygonGridSize(int gridSize);
    void setCompressionBlockSize(QSize size);
    // Where an algorithm runs the parts of one trial side by side (the packer core's trial
    // pool); the process-wide pool when none was set. Not part of what decides a layout.
    WorkerPool *workerPool() const;
    void setWorkerPool(WorkerPool *pool);

    bool sharesDataWith(const AlgorithmParameter &other) const { return d == other.d; }

private:
    QSharedDataPointer<AlgorithmParameterData> d;
};

// The record of one scaling variant of the project. rotationDirection: the data format's
// (0 clockwise, 1 counter-clockwise). An unknown data format leaves the size multiple at 1.
AlgorithmParameter createAlgorithmParameter(const QSharedPointer<SettingsBase> &settings,
                                            QSharedPointer<VariationParameters> variation,
                                            const QList<QSharedPointer<Sprite>> &sprites, int rotationDirection);

GLogStream operator<<(GLogStream stream, const AlgorithmParameter &parameter);
