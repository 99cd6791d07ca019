#include "app/OptionDefinition.h"

#include "exporters/DataExporterInfo.h"
#include "exporters/DataExporterRegistry.h"
#include "exporters/ExporterPropertyInfo.h"
#include "qrv_tools/core/OutOfMemorySafe.h"

#include <QSet>

namespace {

struct Row
{
    const char *name;
    const char *valueName;
    const char *help;
};

template<size_t N>
OptionDefinitionList fromRows(const Row (&rows)[N])
{
    OptionDefinitionList list;
    list.reserve(qsizetype(N));
    for (const Row &r : rows)
        list.append({QString::fromLatin1(r.name), QString::fromLatin1(r.valueName), QString::fromLatin1(r.help), {}});
    return list;
}

} // namespace

OptionDefinitionList addGeneralOptions()
{
    static const Row rows[] = {
        {"help", "", "Show help"},
        {"version", "", "Show version"},
        {"exporter-list", "", "List available exporters"},
        {"image-fuzzy-compare", "", "Compare images"},
        {"set-screenshot-mode", "", "Enable screenshot mode"},
        {"disable-screenshot-mode", "", "Disable screenshot mode"},
        {"flushsettings", "", "Flush settings"},
        {"flush-settings", "", "Flush settings (alias)"},
        {"convert-texture", "", "Texture conversion mode"},
        {"verbose", "", "Verbose output"},
        {"quiet", "", "Quiet mode"},
    };
    return fromRows(rows);
}

OptionDefinitionList addSetupOptions()
{
    static const Row rows[] = {
        {"custom-exporters-directory", "path", "Custom exporters directory"},
        {"ini-file", "file", "INI file path"},
    };
    return fromRows(rows);
}

OptionDefinitionList addOutputFileOptions()
{
    static const Row rows[] = {
        {"sheet", "filename", "Output texture filename"},
        {"texture-format", "format", "Texture format (png, pvr, etc.)"},
        {"format", "exporter", "Data exporter format"},
        {"data", "filename", "Data output filename"},
    };
    return fromRows(rows);
}

OptionDefinitionList addImageCompareOptions()
{
    static const Row rows[] = {
        {"max-distance", "value", "Maximum pixel distance"},
        {"diff-file", "filename", "Diff output filename"},
        {"image-compare-premultiply", "", "Premultiply for comparison"},
        {"ignore-transparent-pixels", "", "Ignore transparent pixels"},
    };
    return fromRows(rows);
}

OptionDefinitionList addTextureConversionOptions()
{
    static const Row rows[] = {
        {"texture-format", "format", "Output texture format"},
        {"size-constraints", "constraint", "Size constraints"},
        {"force-squared", "", "Force squared output"},
    };
    return addLayoutOptions() + addTextureFormatOptions() + fromRows(rows);
}

OptionDefinitionList addAlgorithmOptions()
{
    static const Row rows[] = {
        {"algorithm", "name", "Packing algorithm"},
        {"maxrects-heuristics", "name", "MaxRects heuristic"},
        {"align-to-grid", "size", "Align sprites to grid"},
        {"polygon-legacy-packer", "", "Use the legacy Polygon packer"},
        {"basic-sort-by", "criteria", "Basic algorithm sort criteria"},
        {"basic-order", "order", "Basic algorithm order"},
        {"allow-free-size", "", "Allow free size (deprecated)"},
        {"allow-free-size-mode", "mode", "Free size mode (deprecated)"},
        {"pack-mode", "mode", "Pack mode"},
        {"size-constraints", "constraint", "Size constraints"},
        {"force-squared", "", "Force squared output"},
        {"force-word-aligned", "", "Force word-aligned size"},
        {"disable-rotation", "", "Disable sprite rotation"},
        {"enable-rotation", "", "Enable sprite rotation"},
        {"multipack", "", "Enable multipack mode"},
        {"force-identical-layout", "", "Force identical layout"},
        {"disable-auto-alias", "", "Disable auto-aliasing"},
        {"shape-debug", "", "Enable shape debug"},
    };
    return fromRows(rows);
}

OptionDefinitionList addSizeOptions()
{
    static const Row rows[] = {
        {"width", "pixels", "Fixed texture width"},
        {"height", "pixels", "Fixed texture height"},
        {"max-width", "pixels", "Maximum texture width"},
        {"max-height", "pixels", "Maximum texture height"},
        {"max-size", "pixels", "Maximum texture size (both dimensions)"},
        {"common-divisor-x", "value", "Common divisor X"},
        {"common-divisor-y", "value", "Common divisor Y"},
        {"auto-sd", "", "Auto-SD (deprecated)"},
        {"autosd-variant", "value", "AutoSD variant (deprecated)"},
        {"main-extension", "ext", "Main extension (deprecated)"},
        {"variant", "scale:name[:filter]", "Variant definition"},
    };
    return fromRows(rows);
}

OptionDefinitionList addLayoutOptions()
{
    static const Row rows[] = {
        {"padding", "pixels", "Padding between sprites"},
        {"shape-padding", "pixels", "Shape padding"},
        {"border-padding", "pixels", "Border padding"},
        {"extrude", "pixels", "Extrude amount"},
        {"trim", "", "Enable trimming (deprecated)"},
        {"no-trim", "", "Disable trimming (deprecated)"},
        {"crop", "", "Enable cropping (deprecated)"},
        {"trim-mode", "mode", "Trim mode"},
        {"trim-threshold", "value", "Trim threshold"},
        {"trim-margin", "pixels", "Trim margin"},
        {"tracer-tolerance", "value", "Tracer tolerance"},
        {"scale", "factor", "Scale factor"},
        {"scale-mode", "mode", "Scale mode"},
    };
    return fromRows(rows);
}

OptionDefinitionList addTextureFormatOptions()
{
    static const Row rows[] = {
        {"pvr-quality", "level", "PVR quality (0-7)"},
        {"astc-quality", "level", "ASTC quality (0-4)"},
        {"basisu-quality", "level", "Basis Universal quality (0-4)"},
        {"etc1-quality", "level", "ETC1 quality (0-100)"},
        {"etc2-quality", "level", "ETC2 quality (0-100)"},
        {"dxt-mode", "mode", "DXT compression mode"},
        {"png-opt-level", "level", "PNG optimization (0-7)"},
        {"webp-quality", "level", "WebP quality"},
        {"pixel-format", "format", "Pixel format"},
        {"dither-type", "type", "Dither type"},
        {"opt565", "", "RGB565 (deprecated)"},
        {"opt4444", "", "RGBA4444 (deprecated)"},
        {"dither", "", "Enable dithering"},
        {"dither-fs", "", "Floyd-Steinberg dithering"},
        {"dither-none-nn", "", "Nearest neighbor (no dither)"},
        {"dither-none-linear", "", "Linear (no dither)"},
        {"dither-fs-alpha", "", "Floyd-Steinberg with alpha"},
        {"dither-atkinson", "", "Atkinson dithering"},
        {"dither-atkinson-alpha", "", "Atkinson with alpha"},
        {"disable-clean-transparency", "", "Keep transparent pixels"},
        {"reduce-border-artifacts", "", "Reduce border artifacts"},
        {"premultiply-alpha", "", "Premultiply alpha"},
        {"alpha-handling", "mode", "Alpha handling mode"},
        {"dpi", "value", "DPI value"},
        {"jpg-quality", "value", "JPG quality"},
        {"flip-y", "", "Flip texture vertically (hardware texture formats only)"},
        {"flip-pvr", "", "Deprecated alias for --flip-y"},
        {"heuristic-mask", "", "Use heuristic mask"},
        {"background-color", "rrggbb", "Background color (hex)"},
        {"content-protection", "key", "Content protection key"},
    };
    OptionDefinitionList list = fromRows(rows);
    // "--opt" is the one alias of the whole catalogue.
    list[8].aliases = OutOfMemorySafe::listOf({QStringLiteral("opt")});
    return list;
}

OptionDefinitionList addNormalMapOptions()
{
    static const Row rows[] = {
        {"normalmap-filter", "filter", "Normal map filter"},
        {"normalmap-suffix", "suffix", "Normal map suffix"},
        {"normalmap-sheet", "filename", "Normal map sheet filename"},
        {"pack-normalmaps", "", "Pack normal maps"},
    };
    return fromRows(rows);
}

OptionDefinitionList addDataOptions()
{
    static const Row rows[] = {
        {"texturepath", "path", "Texture path in data file"},
        {"trim-sprite-names", "", "Trim sprite names"},
        {"prepend-folder-name", "", "Prepend folder name"},
        {"enable-cache-busting", "", "Append cache busting hash to texture name in data file (Phaser, PixiJS)"},
        {"ignore-files", "pattern", "Ignore files matching pattern"},
        {"replace", "pattern", "Replace pattern"},
        {"default-pivot-point", "x,y", "Default pivot point"},
        {"tracing", "", "Enable tracing"},
        {"force-publish", "", "Force publish"},
        {"plist", "filename", "Plist output (deprecated)"},
        {"save", "filename", "Save as .mws file"},
    };
    return fromRows(rows);
}

OptionDefinitionList addExporterPropertyOptions(const DataExporterRegistry &registry)
{
    OptionDefinitionList list;
    for (const DataExporterInfo *format : registry.sortedByName()) {
        for (const ExporterPropertyInfo *property : OutOfMemorySafe::frozenList(format->properties())) {
            const QString valueName = property->type() == ExporterPropertyInfo::Bool ? QStringLiteral("true|false")
                                                                                     : QStringLiteral("value");
            list.append({property->optionName(), valueName, property->helpText(), {}});
        }
    }
    return list;
}

OptionDefinitionList addDataFileOptions(const DataExporterRegistry &registry)
{
    OptionDefinitionList list;
    QSet<QString> seen;
    for (const DataExporterInfo *format : registry.sortedByName()) {
        for (const QString &kind : OutOfMemorySafe::frozenList(format->fileTypeNames())) {
            if (seen.contains(kind))
                continue;
            seen.insert(kind);
            list.append({kind + QStringLiteral("-file"), QStringLiteral("filename"),
                         QStringLiteral("Output file for %1 data").arg(kind), {}});
        }
    }
    return list;
}

OptionDefinitionList buildPackOptionList(const DataExporterRegistry &registry)
{
    return addOutputFileOptions() + addAlgorithmOptions() + addSizeOptions() + addLayoutOptions()
           + addTextureFormatOptions() + addNormalMapOptions() + addDataOptions()
           + addExporterPropertyOptions(registry) + addDataFileOptions(registry);
}
