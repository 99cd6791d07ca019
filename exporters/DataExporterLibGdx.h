#pragma once
// Writer of the plain-text texture atlas of libGDX, Spine and Flame: one file per scaling
// variant with a page block per sheet and a region block per sprite, in the current layout or,
// with the "legacy-output" property, in the older six-line region layout.

#include "exporters/DataExporter.h"
#include "qrv_tools/core/StdHash.h"
#include "sprites/AnimationFrame.h"

#include <unordered_map>

class PackedResult;
class PackedSprite;
class QTextStream;

// One region of the atlas: the sprite, the name it is listed under, and its frame index in an
// animation (-1: no animation frame).
struct AtlasRegion
{
    const PackedSprite *sprite = nullptr;
    QString name;
    int index = -1;
};

class DataExporterLibGdx : public DataExporter
{
    Q_OBJECT
public:
    explicit DataExporterLibGdx(const DataExporterInfo *info);
    ~DataExporterLibGdx() override;

    void writeData(const DataFileWriteContext &context) override;

    // Empty for output formats the atlas has no name for.
    static QString atlasFormatName(int outputFormat);

protected:
    void collectAnimationFrames(const PackedResult &result);
    AtlasRegion makeRegion(const PackedSprite &sprite) const;
    void writeRegion(QTextStream &out, const AtlasRegion &region, bool legacy) const;

private:
    // A standard map: Qt's hash grows inside functions that may not throw.
    std::unordered_map<QString, AnimationFrame, QtKeyHash> mAnimationFrames;
};

class DataExporterSpine : public DataExporterLibGdx
{
    Q_OBJECT
public:
    using DataExporterLibGdx::DataExporterLibGdx;
    ~DataExporterSpine() override;
};

class DataExporterFlame : public DataExporterLibGdx
{
    Q_OBJECT
public:
    using DataExporterLibGdx::DataExporterLibGdx;
    ~DataExporterFlame() override;
};
