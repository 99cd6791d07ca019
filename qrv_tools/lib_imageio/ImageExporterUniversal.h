#pragma once
// Sheet writer of the plain image formats: png, png8, jpg, bmp, tga, tiff, pkm and webp.

#include "qrv_tools/lib_imageio/ImageExporter.h"

class ImageExporterUniversal : public ImageExporter
{
    Q_DECLARE_TR_FUNCTIONS(ImageExporter)
public:
    using ImageExporter::ImageExporter;
    ~ImageExporterUniversal() override = default;

    void write(const SettingsBase &settings, const SheetContent &sheet,
               const IAbortCheck *abortCheck) override;
};
