#pragma once
// The parameter record of one packing trial: the sprites of one scaling variant, the sheet
// size to try and the layout options. Copies share one record; every setter detaches first,
// so each trial can change its own copy without touching the others.

#include <QList>
#include <QSharedDataPointer>
#include <QSharedPointer>
#include <QSize>

class AlgorithmSettings;
class Sprite;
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
    QSharedPointer<AlgorithmSettings> algoSettings() const;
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
    QSize compressionBlockSize() const;

    void setSprites(const QList<QSharedPointer<Sprite>> &sprites);
    void setTextureSize(QSize size);
    void setMultiPack(int mode);
    void setTakeFirstFit(bool takeFirstFit);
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
    void setCompressionBlockSize(QSize size);

private:
    QSharedDataPointer<AlgorithmParameterData> d;
};
