// Description of the SpriteKit atlas bundle with the Swift class.

#include "exporters/DataExporterInfoSpriteKitSwift.h"

#include "exporters/DataExporterSpriteKitSwift.h"
#include "exporters/FileTypeInfo.h"

DataExporterInfoSpriteKitSwift::DataExporterInfoSpriteKitSwift()
{
    // Added after "bundle", which stays the main kind.
    addFileType((new FileTypeInfo(QStringLiteral("class"), tr("Swift class file"), QStringLiteral("swift"),
                                  tr("Swift class with methods to create SKTexture objects for your sprites and animations")))
                    ->setOptional(true)
                    ->setSeparateAutoSDFiles(FileTypeInfo::FirstVariant)
                    ->setHasSeparateMultiPackFiles(false));
    setId(QStringLiteral("spritekit-swift"));
    setDisplayName(QStringLiteral("SpriteKit (Swift)"));
    setDescription(tr("plist format for SpriteKit, with swift class file"));
}

DataExporterInfoSpriteKitSwift::~DataExporterInfoSpriteKitSwift() = default;

QSharedPointer<DataExporter> DataExporterInfoSpriteKitSwift::createExporter() const
{
    return QSharedPointer<DataExporterSpriteKitSwift>::create(this);
}
