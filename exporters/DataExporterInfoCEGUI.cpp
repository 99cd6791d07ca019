// Description of the CEGUI / OGRE imageset.

#include "exporters/DataExporterInfoCEGUI.h"

#include "exporters/DataExporterCEGUI.h"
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
    return QSharedPointer<DataExporterCEGUI>::create(this);
}
