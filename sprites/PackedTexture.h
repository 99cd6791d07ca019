#pragma once
// One sheet of a packing result: size, the paddings it was packed with, the placed sprites
// (with and without their aliases), the sprites meant for it that did not fit, its names and
// the colour it is filled with. Copies share one record and setters write through; clone()
// gives an independent one. The count is atomic, so handles may cross threads.

#include "sprites/PackedSprite.h"

#include <QExplicitlySharedDataPointer>
#include <QList>
#include <QRect>
#include <QRgb>
#include <QSize>
#include <QString>

class GLogStream;
struct PackedTextureData;

class PackedTexture
{
public:
    PackedTexture();
    PackedTexture(const PackedTexture &other);
    PackedTexture &operator=(const PackedTexture &other);
    ~PackedTexture();

    static PackedTexture create();
    static PackedTexture create(int borderPadding, int shapePadding);
    PackedTexture clone() const;

    QSize size() const;
    void setSize(const QSize &size);
    int borderPadding() const;
    void setBorderPadding(int padding);
    int shapePadding() const;
    void setShapePadding(int padding);
    bool isNormalMap() const;
    void setNormalMap();
    QList<PackedSprite> allSprites() const;
    QList<PackedSprite> sprites() const;
    QList<PackedSprite> nonFittingSprites() const;
    void setNonFittingSprites(const QList<PackedSprite> &sprites);
    QString name() const;
    void setName(const QString &name);
    QString absoluteFileName() const;
    void setAbsoluteFileName(const QString &fileName);
    QString normalMapAbsoluteFileName() const;
    void setNormalMapAbsoluteFileName(const QString &fileName);
    // Relative to the directory of the sheet image.
    QString normalMapFileName() const;
    QRgb backgroundColor() const;

    qint64 area() const;

    void addSprite(const PackedSprite &sprite);
    // outputFormat: a SettingsBase::OutputFormat value. Returns whether it has alpha.
    bool setBackgroundColor(int outputFormat, QRgb color, bool normalMapsOpaque);
    void sortSprites(int sortBy, int order);

    // Statistics over the placed sprites (no aliases, no non-fitting ones).
    qint64 freeArea() const;
    qint64 usedArea() const;
    QRect usedRect() const;
    qint64 spritePixelArea() const;
    int rotatedSpriteCount() const;
    bool allSpritesSolid() const;

    bool sharesRecordWith(const PackedTexture &other) const { return d == other.d; }

private:
    QExplicitlySharedDataPointer<PackedTextureData> d;
};

GLogStream operator<<(GLogStream stream, const PackedTexture &texture);
