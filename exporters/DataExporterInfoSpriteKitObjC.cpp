// Description of the SpriteKit atlas bundle with the Objective-C header.

#include "exporters/DataExporterInfoSpriteKitObjC.h"

#include "exporters/DataExporterSpriteKitObjC.h"
#include "exporters/FileTypeInfo.h"

DataExporterInfoSpriteKitObjC::DataExporterInfoSpriteKitObjC()
{
    // Added after "bundle", which stays the main kind.
    addFileType((new FileTypeInfo(QStringLiteral("header"), tr("Header file"), QStringLiteral("h"),
                                  tr("header file containing definitions for the sprites and animations")))
                    ->setOptional(true)
                    ->setSeparateAutoSDFiles(FileTypeInfo::FirstVariant)
                    ->setHasSeparateMultiPackFiles(false));
    setId(QStringLiteral("spritekit"));
    setDisplayName(QStringLiteral("SpriteKit (Objective-C)"));
    setDescription(tr("plist format for SpriteKit, Objective-C header file"));
}

DataExporterInfoSpriteKitObjC::~DataExporterInfoSpriteKitObjC() = default;

QSharedPointer<DataExporter> DataExporterInfoSpriteKitObjC::createExporter() const
{
    return QSharedPointer<DataExporterSpriteKitObjC>::create(this);
}
