#pragma once
// SpriteKit atlas bundle plus an Objective-C header with one definition per sprite name,
// texture and animation of the atlas.

#include "exporters/DataExporterSpriteKit.h"

class DataExporterSpriteKitObjC : public DataExporterSpriteKit
{
    Q_OBJECT
public:
    explicit DataExporterSpriteKitObjC(const DataExporterInfo *info);
    ~DataExporterSpriteKitObjC() override;
    void writeData(const DataFileWriteContext &context) override;

private:
    void writeHeader(const DataFileWriteContext &context) const;
};
