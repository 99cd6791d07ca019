#pragma once
// The outcome of laying out the sprites of one scaling variant: colour and normal-map sheets,
// the sprites that fitted nowhere, the detected animations, the variant's parameters and the
// few project values that decide sheet fill colours and the order of handed-out sprite lists.
// Copies share one record and setters write through; clone() gives an independent one.

#include "sprites/ImageLoadError.h"
#include "sprites/PackedTexture.h"

#include <QExplicitlySharedDataPointer>
#include <QList>
#include <QMetaType>
#include <QSharedPointer>
#include <QSize>
#include <QStringList>

class Animation;
class GLogStream;
class SettingsBase;
class VariationParameters;
struct PackedResultData;

class PackedResult
{
public:
    PackedResult();
    PackedResult(const PackedResult &other);
    PackedResult &operator=(const PackedResult &other);
    ~PackedResult();

    PackedResult clone() const;

    QList<PackedTexture> textures() const;
    QList<PackedTexture> normalMapTextures() const;
    QList<PackedSprite> nonFittingSprites() const;
    void setNonFittingSprites(const QList<PackedSprite> &sprites);
    // The images that could not be read and are missing from the layout, in tree order.
    ImageLoadErrors loadErrors() const;
    void setLoadErrors(const ImageLoadErrors &errors);
    QList<Animation> animations() const;
    void setAnimations(const QList<Animation> &animations);
    QSharedPointer<VariationParameters> variationParameters() const;
    void setVariationParameters(const QSharedPointer<VariationParameters> &parameters);
    QSize gridCellSize() const;
    void setGridCellSize(const QSize &size);
    QSize requiredSize() const;
    void setRequiredSize(const QSize &size);
    int multiPackMode() const;
    void setMultiPackMode(int mode);
    QRgb backgroundColor() const;
    int outputFormat() const;
    bool normalMapsOpaque() const;
    int spriteSortKey() const;
    int spriteSortOrder() const;

    bool isEmpty() const;
    bool hasNoTextures() const;
    bool allSpritesFit() const;

    // Returns whether the output format has alpha.
    bool addTexture(const PackedTexture &texture);
    void addNormalMapTexture(const PackedTexture &texture);
    // Takes the sheet colours, the multipack mode and the sprite order from the project.
    void applySettings(const QSharedPointer<SettingsBase> &settings);
    void sortSprites();

    // Placed sprites with their aliases, then the non-fitting ones with theirs, in list order.
    QList<PackedSprite> allSprites() const;
    // Placed sprites and non-fitting colour sprites, without aliases, in list order.
    QList<PackedSprite> sprites() const;

    // Statistics over the colour sheets; areas in 64 bits.
    quint64 totalTextureArea() const;
    quint64 totalFreeArea() const;
    quint64 totalUsedArea() const;
    quint64 totalBoundingArea() const;
    quint64 totalSpritePixelArea() const;
    int rotatedSpriteCount() const;
    float freeAreaRatio() const;
    bool isBetterThan(const PackedResult &other) const;

    // What isBetterThan compares, taken once: ranking many results then walks each one's
    // sprites once instead of at every comparison.
    struct Rank
    {
        bool empty = true;
        quint64 spritePixels = 0;
        quint64 freeArea = 0;
        quint64 textureArea = 0;
        int rotatedSprites = 0;

        bool isBetterThan(const Rank &other) const;
    };
    Rank rank() const;

    bool sharesRecordWith(const PackedResult &other) const { return d == other.d; }

private:
    QExplicitlySharedDataPointer<PackedResultData> d;
};

Q_DECLARE_METATYPE(PackedResult)

GLogStream operator<<(GLogStream stream, const PackedResult &result);
