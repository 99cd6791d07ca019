// Sheet-only writer and the readable image formats.

#include "exporters/DataExporterSheetOnly.h"

#include "qrv_tools/lib_imageio/ImageLoader.h"

DataExporterSheetOnly::DataExporterSheetOnly(const DataExporterInfo *info) : DataExporter(info) {}

DataExporterSheetOnly::~DataExporterSheetOnly() = default;

void DataExporterSheetOnly::writeData(const DataFileWriteContext &) {}

QMap<QString, QString> readableImageFormatDescriptions()
{
    return QtUniversalImageLoader::ImageLoader::instance()->formatDescriptions(true);
}
