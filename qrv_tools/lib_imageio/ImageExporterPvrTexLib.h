#pragma once
// Sheet writer of the GPU texture containers: pvr3, pvr3gz, pvr3ccz, ktx, ktx2, zktx, astc,
// basis and dds. It checks the pixel format against the container, paints the sheet and hands
// it with the texture options to the image plug-in registry.

#include "qrv_tools/lib_imageio/ImageExporter.h"
#include "qrv_tools/lib_imageio/TexturePixelFormat.h"
#include "settings/SettingsEnums.h"

class ImageExporterPvrTexLib : public ImageExporter
{
    Q_DECLARE_TR_FUNCTIONS(ImageExporter)
public:
    using ImageExporter::ImageExporter;
    ~ImageExporterPvrTexLib() override = default;

    void write(const SettingsBase &settings, const SheetContent &sheet,
               const IAbortCheck *abortCheck) override;

    // The texture pixel format of an output format; throws Error for RGBA5555 and values
    // outside the enumeration.
    static QtUniversalImageLoader::TexturePixelFormat texturePixelFormat(SettingsBaseEnums::OutputFormat format);
};
