// Description of the CEGUI / OGRE imageset; its writer is not part of this build yet.

#include "exporters/DataExporterInfoCEGUI.h"

#include "exporters/FileTypeInfo.h"

DataExporterInfoCEGUI::DataExporterInfoCEGUI()
    : DataExporterInfo(QStringLiteral("cegui"), QStringLiteral("CEGUI / OGRE"), tr("Format for CEGUI / OGRE"))
{
    addFileType((new FileTypeInfo(QStringLiteral("data"), tr("Data file"), QStringLiteral("xml"), tr("XML file for CEGUI / OGRE"))));
    setSupportsRotation(false);
    setSupportsTrimming(false);
    setSupportsTrimSpriteNames(true);
    setSupportsTextureSubPath(true);
}

DataExporterInfoCEGUI::~DataExporterInfoCEGUI() = default;

QSharedPointer<DataExporter> DataExporterInfoCEGUI::createExporter() const
{
    throwWriterUnavailable();
}
