/*
 * Prints the console's information texts (general help, texture-conversion help, version, list of
 * data-format ids) and runs the small command-line modes that do no packing. runInformationMode
 * switches on the run mode chosen by CommandLineParser, writes to the console's text stream and
 * returns the process exit code, or -1 for a mode it does not handle. The help text mixes fixed
 * rows with tables read at run time from the exporter registry, the algorithm registry, the image
 * loader and the enumeration infos, so those parts follow whatever is registered. The helpers in
 * InformationModesText keep options at column 3 and descriptions at column 33. Saving a project
 * first rewrites relative file names in the shared Settings against the current directory.
 */
#include "app/InformationModes.h"

#include "app/CommandLineParser.h"
#include "app/ConsoleOutput.h"
#include "app/ImageDiff.h"
#include "exporters/DataExporterInfo.h"
#include "exporters/DataExporterRegistry.h"
#include "exporters/ExporterPropertyInfo.h"
#include "packer/Algorithm.h"
#include "packer/AlgorithmRegistry.h"
#include "qrv_tools/core/FileTools.h"
#include "qrv_tools/core/GSettings.h"
#include "qrv_tools/core/GlobalSettings.h"
#include "qrv_tools/core/OutOfMemorySafe.h"
#include "qrv_tools/lib_imageio/ImageLoader.h"
#include "settings/DataFile.h"
#include "settings/FilenameList.h"
#include "settings/GEnumInfo.h"
#include "settings/Settings.h"
#include "settings/SettingsReaderWriter.h"
#include "settings/SpriteSheet.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <QTextStream>

#include <algorithm>

namespace InformationModesText {

// Shared by the version output and the help header so both print the same line.
const QString kMakerLine = QStringLiteral("Copyright (c) the Mosaicry developers");

// Builds the fixed indentation used by every layout helper below; a count of 0 gives an empty
// string.
QString spaces(int count)
{
    return QString(count, QLatin1Char(' '));
}

// "  --option <value>" padded to column 33, where the description starts.
void row(QTextStream &out, const QString &option, const QString &text, int indent = 2)
{
    // The indent is counted into the 32-character field, so a deeper indent leaves less room for
    // the option: "--help" with indent 2 gives an 8-character head padded to 32, and with indent 6
    // the same option gives 12 characters, still padded to 32.
    const QString head = spaces(indent) + option;
    // leftJustified never truncates, and a head of exactly 32 characters would get no padding at
    // all, so heads of 32 or more get one explicit space instead and their description starts past
    // column 33.
    out << (head.size() >= 32 ? head + QLatin1Char(' ') : head.leftJustified(32)) << text << '\n';
}

// Continuation line for a row: 32 spaces put the text under the description column that row()
// uses.
void more(QTextStream &out, const QString &text)
{
    out << spaces(32) << text << '\n';
}

// Section heading: an empty line, then the name indented by two spaces and followed by a colon.
void group(QTextStream &out, const QString &name)
{
    out << '\n' << "  " << name << ":\n";
}

// One part of the variant expression: part from column 36, its explanation from column 53.
void variantPart(QTextStream &out, const QString &part, const QStringList &lines)
{
    // Same layout rule as row(), shifted right. For example, "<scale>" gives 35 + 7 = 42
    // characters, padded to 52, so its first explanation line starts at column 53.
    const QString head = spaces(35) + part;
    // QStringList::value returns an empty string past the end, so an empty list prints the part
    // alone with no explanation.
    out << (head.size() >= 52 ? head + QLatin1Char(' ') : head.leftJustified(52)) << lines.value(0) << '\n';
    // Explanation lines after the first are indented by 52 spaces so they sit under the first one.
    for (qsizetype i = 1; i < lines.size(); ++i)
        out << spaces(52) << lines.at(i) << '\n';
}

// Prints the table of the enumeration E through its GEnumInfo singleton, so any E used here needs
// a GEnumInfo<E>::instance().
template<typename E>
void enumTable(QTextStream &out)
{
    // Output is a list of names and descriptions formatted by writeEnumerationTable below.
    writeEnumerationTable(out, *GEnumInfo<E>::instance());
}

// QMap iterates in key order, so the input formats appear sorted by their key, each key padded to
// 10 characters from column 38.
void inputFormatTable(QTextStream &out)
{
    const QMap<QString, QString> formats = QtUniversalImageLoader::ImageLoader::instance()->formatDescriptions(true);
    for (auto it = formats.constBegin(); it != formats.constEnd(); ++it)
        out << spaces(37) << it.key().leftJustified(10) << it.value() << '\n';
}

// Rows follow the order of the given list. printHelp passes the registry's name-sorted list, and
// each id is padded to 24 characters from column 37.
void dataFormatTable(QTextStream &out, const QList<DataExporterInfo *> &formats)
{
    for (const DataExporterInfo *info : formats)
        out << spaces(36) << info->id().leftJustified(24) << info->description() << '\n';
}

// One row per data-file kind that is not the main kind of some format, naming those formats.
void dataFileKindRows(QTextStream &out, const QList<DataExporterInfo *> &formats)
{
    // Collects, for each extra file kind, the ids of all formats that produce it. If formats A and
    // B both list kind "x" besides their main kind, the row for x ends with "(A, B)".
    QMap<QString, QStringList> kinds; // ordered by the kind's name
    for (const DataExporterInfo *info : formats) {
        // A format's main kind is skipped, so only the secondary kinds get a row of their own
        // here.
        for (const QString &kind : OutOfMemorySafe::frozenList(info->fileTypeNames()))
            if (kind != info->mainFileTypeName())
                kinds[kind].append(info->id());
    }
    // The map is ordered by kind name, so the rows are sorted alphabetically and each kind appears
    // once however many formats share it.
    for (auto it = kinds.constBegin(); it != kinds.constEnd(); ++it) {
        // "  --" (4) + kind (k) + the suffix padded to 26 - k gives 30 characters, and the two
        // spaces that follow put the text at column 33. For kind "atlas" the 16-character suffix
        // is padded to 21. A kind longer than 10 characters leaves the suffix unpadded and pushes
        // the text to the right.
        out << QStringLiteral("  --%1%2").arg(it.key(), QStringLiteral("-file <filename>").leftJustified(26 - it.key().size()))
            << "  Name of the " << it.key() << " output file (" << it->join(QStringLiteral(", ")) << ")\n";
        // An empty line separates the rows of the different kinds.
        out << '\n';
    }
}

// Example block: the command indented by 2, each explanation line by 8. Passing false for
// emptyLineAfter sets the next example directly below.
void example(QTextStream &out, const QString &command, const QStringList &explanation, bool emptyLineAfter = true)
{
    out << "  " << command << '\n';
    for (const QString &line : explanation)
        out << spaces(8) << line << '\n';
    if (emptyLineAfter)
        out << '\n';
}

} // namespace InformationModesText

// The bit count is the pointer size: 8-byte pointers print as 64, 4-byte pointers as 32.
void printVersion(QTextStream &out)
{
    out << "Mosaicry " << QCoreApplication::applicationVersion() << " (" << int(sizeof(void *) * 8) << " bit)\n"
        << InformationModesText::kMakerLine << '\n';
    // Flushed so the text reaches the console before the caller returns its exit code.
    out.flush();
}

// Needs two passes over the names: the first finds the common width so that every description in
// the table lines up in one column, and the second prints. Returns the stream so calls can be
// chained.
QTextStream &writeEnumerationTable(QTextStream &out, const GEnumInfoBase &info)
{
    const QStringList &names = info.names();
    // The width is at least 15 and grows to the longest name. Names "a" and "b" give 15, while an
    // 18-character name widens every row to 18.
    qsizetype width = 15;
    for (const QString &name : names)
        width = std::max(width, name.size());
    for (const QString &name : names) {
        // The extra text takes precedence, and the plain description is used only when the extra
        // text is empty.
        QString text = info.extraText(name);
        if (text.isEmpty())
            text = info.description(name);
        // Each name is padded to the common width and followed by three spaces, at the same
        // indentation as the data-format and algorithm tables.
        out << QStringLiteral("                                    %1   %2").arg(name.leftJustified(int(width)), text)
            << '\n';
    }
    return out;
}

// Algorithms print in the registry's order, with each name padded to 15 characters plus one space
// before its description.
void writeAlgorithmTable(QTextStream &out, const QList<Algorithm *> &algorithms)
{
    for (const Algorithm *algorithm : algorithms)
        out << InformationModesText::spaces(36) << algorithm->name().leftJustified(15) << ' '
            << algorithm->description() << '\n';
}

// Lists the per-format options for every exporter that declares properties, visiting the exporters
// sorted by name.
void printExporterProperties(QTextStream &out)
{
    for (const DataExporterInfo *info : DataExporterRegistry::instance()->sortedByName()) {
        const QList<ExporterPropertyInfo *> properties = info->properties();
        // Exporters without properties get no section at all, not even an empty heading.
        if (properties.isEmpty())
            continue;
        out << "\n  Additional settings for \"" << info->plainDisplayName() << "\" (--format " << info->id() << "):\n";
        for (const ExporterPropertyInfo *property : properties) {
            // Only Bool and String properties print. A property of any other type is silently left
            // out of the help. The option text is padded to 38 after two spaces, so help texts
            // start at column 42.
            if (property->type() == ExporterPropertyInfo::Bool)
                out << "  " << (QStringLiteral("--") + property->optionName() + QStringLiteral(" [true|false]")).leftJustified(38)
                    << ' ' << property->helpText() << " (default: " << property->defaultValue() << ")\n";
            else if (property->type() == ExporterPropertyInfo::String)
                out << "  " << (QStringLiteral("--") + property->optionName() + QStringLiteral(" <string>")).leftJustified(38)
                    << ' ' << property->helpText() << " (default: \"" << property->defaultValue() << "\")\n";
        }
    }
}

// Writes the full usage text. Most rows are fixed, but the input formats, data formats, file-kind
// rows, algorithms, enumeration values and exporter properties come from the registries at call
// time.
void printHelp(QTextStream &out)
{
    using namespace InformationModesText;
    // Fetched once, so the format table and the file-kind rows list the same formats in the same
    // order.
    const QList<DataExporterInfo *> formats = DataExporterRegistry::instance()->sortedByName();

    out << "Mosaicry - " << QCoreApplication::applicationVersion() << '\n' << kMakerLine << "\n\n";
    out << "Usage: Mosaicry [options] [<*.png|gif|tif|jpg|...>|<spritedir>] [<*.mws>] \n\n";
    out << "You can specify one or more .png or .mws files or directories for processing.\n";
    out << "   <*.mws>                      Mosaicry project file(s) to process.\n";
    more(out, QStringLiteral("Options in the file can be overwritten from the commandline"));
    out << "   <spritedir>                  Recursively add all known files in the sprite sheet\n";
    out << "   <*.png|gif|tif|jpg|...>      Input sprite formats, supported: \n";
    // The image loader's formats are inserted right below the input line so the usage matches what
    // can actually be loaded.
    inputFormatTable(out);

    out << "\nOptions:\n";
    row(out, QStringLiteral("--help"), QStringLiteral("Display help text"));
    row(out, QStringLiteral("--version"), QStringLiteral("Print version information"));
    row(out, QStringLiteral("--gui"), QStringLiteral("Launch in interactive mode"));
    row(out, QStringLiteral("--convert-texture"), QStringLiteral("Converts one image into a texture file; give it alone for its options"));

    group(out, QStringLiteral("Output"));
    row(out, QStringLiteral("--sheet <filename>"), QStringLiteral("Name of the sheet to write, see --texture-format for formats"));
    more(out, QStringLiteral("With --multipack the name must contain {n} or {n1}, replaced by the sheet number"));
    row(out, QStringLiteral("--texture-format <id>"), QStringLiteral("Sets the format for the textures."));
    more(out, QStringLiteral("The format type is automatically derived from the sheet's file name"));
    more(out, QStringLiteral("if possible."));
    more(out, QStringLiteral("Available formats:"));
    // The texture formats listed come from the enumeration info, not from fixed text.
    enumTable<SettingsBaseEnums::TextureFormat>(out);
    out << '\n';
    out << "  --format <format>             Format to write, default is cocos2d\n";
    more(out, QStringLiteral("Available formats:"));
    dataFormatTable(out, formats);
    out << '\n';
    row(out, QStringLiteral("--data <filename>"), QStringLiteral("Name of the data file to write"));
    more(out, QStringLiteral("The extension is the one the data format needs, e.g. .plist for cocos2d"));
    out << '\n';
    out << "  --save <filename>.mws         Save texture settings as .mws file\n";
    out << '\n';
    // Adds one "--<kind>-file" option per secondary data-file kind, built from the formats fetched
    // above.
    dataFileKindRows(out, formats);
    row(out, QStringLiteral("--force-publish"), QStringLiteral("Ignore smart update hash and force re-publishing of the files"));
    row(out, QStringLiteral("--texturepath <path>"), QStringLiteral("Adds the path to the texture file name stored in the data file."));
    more(out, QStringLiteral("Use this if your sprite sheets are not stored in the same folder as the data file"));
    row(out, QStringLiteral("--trim-sprite-names"), QStringLiteral("Removes .png, .bmp and .jpg from the sprite names"));
    row(out, QStringLiteral("--prepend-folder-name"), QStringLiteral("Adds the smart folder name to the sprite names"));
    row(out, QStringLiteral("--enable-cache-busting"), QStringLiteral("Appends a hash of the sheet to its name in the data file (Phaser, PixiJS)"));
    row(out, QStringLiteral("--replace <regexp>=<string>"), QStringLiteral("Replaces the matching parts of the sprite names with the string."));
    more(out, QStringLiteral("Can be given more than once; the replacements run in command-line order"));
    row(out, QStringLiteral("--ignore-files <wildcard>"), QStringLiteral("Ignores all images matching the wildcard pattern, e.g. */dirname/*"));
    more(out, QStringLiteral("Can be given more than once"));

    group(out, QStringLiteral("Scaling variants"));
    row(out, QStringLiteral("--variant <expr>"), QStringLiteral("Adds a scaling variant; repeat the option for more variants:"));
    more(out, QStringLiteral("<scale>:<name>[:<filter>[:allowfraction][:<width>:<height>]]"));
    variantPart(out, QStringLiteral("<scale>"), {QStringLiteral("Scale factor of the variant, 0.01 to 10")});
    variantPart(out, QStringLiteral("<name>"), {QStringLiteral("Replaces {v} in the sheet and data file names;"),
                                                QStringLiteral("the names must contain {v} with several variants")});
    variantPart(out, QStringLiteral("<filter>"), {QStringLiteral("Only sprites whose names contain this text go into"),
                                                  QStringLiteral("the variant; the longest matching filter wins")});
    variantPart(out, QStringLiteral("allowfraction"), {QStringLiteral("Allow fractional sprite positions and sizes with"),
                                                       QStringLiteral("--force-identical-layout")});
    variantPart(out, QStringLiteral("<width>:<height>"), {QStringLiteral("Maximum sheet size of the variant; without it the"),
                                                          QStringLiteral("maximum texture size will be used (default: 2048x2048)")});
    row(out, QStringLiteral("--force-identical-layout"), QStringLiteral("Places every sprite at the same relative position"));
    more(out, QStringLiteral("in all scaling variants; sprites that would fall on"));
    more(out, QStringLiteral("fractional positions need allowfraction"));

    group(out, QStringLiteral("Algorithm settings"));
    row(out, QStringLiteral("--algorithm <name>"), QStringLiteral("Choose algorithm"));
    // Lists the registered algorithms under --algorithm before the algorithm-specific subsections.
    writeAlgorithmTable(out, AlgorithmRegistry::instance().algorithms());
    out << "    MaxRects\n";
    // Indent 6 nests the option under the "MaxRects" subheading while its description still starts
    // at column 33.
    row(out, QStringLiteral("--maxrects-heuristics"), QStringLiteral("Heuristic for the MaxRects algorithm"), 6);
    enumTable<AlgorithmMaxRectsSettingsEnums::Heuristic>(out);
    out << '\n';
    out << "    Polygon\n";
    row(out, QStringLiteral("--align-to-grid <int>"), QStringLiteral("Aligns the sprites to a grid of this size in pixels,"), 6);
    more(out, QStringLiteral("e.g. for pixel art; default is 1"));
    row(out, QStringLiteral("--polygon-legacy-packer"), QStringLiteral("Uses the older, slower polygon packer"), 6);
    out << '\n';
    out << "    Basic\n";
    row(out, QStringLiteral("--basic-sort-by"), QStringLiteral("Sort order for the sprites"), 6);
    enumTable<AlgorithmBasicSettingsEnums::SortBy>(out);
    row(out, QStringLiteral("--basic-order"), QStringLiteral("Sorting direction"), 6);
    enumTable<AlgorithmBasicSettingsEnums::Order>(out);

    out << "\n\n  Dimensions and layout:\n";
    row(out, QStringLiteral("--width <int>"), QStringLiteral("Sets fixed width for texture"));
    row(out, QStringLiteral("--height <int>"), QStringLiteral("Sets fixed height for texture"));
    out << "  --max-width <int>             Sets the maximum width for the texture in auto size mode, default is 2048\n";
    out << "  --max-height <int>            Sets the maximum height for the texture in auto size mode, default is 2048\n";
    out << "  --max-size <int>              Sets the maximum width and height for the texture in auto size mode, default is 2048\n";
    row(out, QStringLiteral("--size-constraints <value>"), QStringLiteral("Restrict sizes"));
    enumTable<AlgorithmSettingsEnums::SizeConstraints>(out);
    row(out, QStringLiteral("--force-squared"), QStringLiteral("Force squared texture"));
    out << "  --pack-mode <mode>            Optimization mode: Fast, Good, Best\n";
    row(out, QStringLiteral("--multipack"), QStringLiteral("Create multiple sprite sheets if not all sprites fit into one"));
    more(out, QStringLiteral("sheet of the maximum size. The sheet and data file names"));
    more(out, QStringLiteral("must contain a placeholder for the sheet number; formats"));
    more(out, QStringLiteral("that list all sheets in one data file need it in the"));
    more(out, QStringLiteral("sheet name only."));
    more(out, QStringLiteral("{n} is replaced by the sheet number starting at 0"));
    more(out, QStringLiteral("{n1} is replaced by the sheet number starting at 1"));
    row(out, QStringLiteral("--common-divisor-x <int>"), QStringLiteral("Extend the sprite's width to be divisible by this value"));
    row(out, QStringLiteral("--common-divisor-y <int>"), QStringLiteral("Extend the sprite's height to be divisible by this value"));
    row(out, QStringLiteral("--default-pivot-point <x>,<y>"), QStringLiteral("Sets the pivot point of the sprites, relative to their size, e.g. 0.5,0.5"));

    group(out, QStringLiteral("Padding and rotation"));
    // The upper bound of the padding range is streamed into the fixed text as a number.
    out << "  --shape-padding <int>         Sets a padding around each shape, value is in pixels (0-" << 8192 << ")\n";
    row(out, QStringLiteral("--border-padding <int>"), QStringLiteral("Sets a padding around the border of the sheet, value is in pixels"));
    row(out, QStringLiteral("--padding <int>"), QStringLiteral("Sets the same value for shape and border padding"));
    row(out, QStringLiteral("--enable-rotation"), QStringLiteral("Enables rotation of sprites (overriding file format's defaults)"));
    row(out, QStringLiteral("--disable-rotation"), QStringLiteral("Disables rotation of sprites (overriding file format's defaults)"));
    row(out, QStringLiteral("--trim-mode <value>"), QStringLiteral("Remove transparent parts of a sprite to shrink the size"));
    enumTable<SpriteSettingsEnums::TrimMode>(out);
    out << "  --trim-threshold <int>        Trim alpha values under the threshold value 1..255, default is 1\n";
    row(out, QStringLiteral("--trim-margin <int>"), QStringLiteral("Transparent margin which is left over after trimming"));
    out << "  --tracer-tolerance <int>      Deviation of the polygon approximation from the exact sprite outline, default is 200\n";
    row(out, QStringLiteral("--disable-auto-alias"), QStringLiteral("Disables automated alias creation"));

    group(out, QStringLiteral("Graphics optimization"));
    row(out, QStringLiteral("--pixel-format <format>"), QStringLiteral("Sets the pixel format of the sheet"));
    enumTable<SettingsBaseEnums::OutputFormat>(out);
    row(out, QStringLiteral("--dither-type <dithertype>"), QStringLiteral("Dithering to improve quality of color reduced images"));
    enumTable<SettingsBaseEnums::DitherType>(out);
    out << "  --background-color <rrggbb>   Set solid background color, default is none, which is transparent\n";
    more(out, QStringLiteral("The value is a tuple of 3 hexadecimal digit pairs, each pair"));
    more(out, QStringLiteral("represents a color channel in order red, green, blue, E.g. ff0000 for red"));
    out << "  --jpg-quality <value>         Sets the quality for jpg export: -1 for default, 0..100 where 0 is low quality\n";
    out << "  --astc-quality <value>        Set quality for ASTC codecs, (0=lowest quality, ... 4=best quality], default is 2 \n";
    out << "  --basisu-quality <value>      Set quality for Basic Universal codecs, (0=lowest quality, ... 4=best quality), default is 2 \n";
    out << "  --dxt-mode <value>            DXT1/5 compression mode: linear, perceptual\n";
    out << "  --etc1-quality <value>        Set quality for ETC1 compression: (0=lowest quality,...100=best quality), 70 is default\n";
    out << "  --etc2-quality <value>        Set quality for ETC2 compression: (0=lowest quality,...100=best quality), 70 is default\n";
    out << "  --pvr-quality <value>         Set quality for PVRTC codecs, (0=lowest quality, ... 7=best quality), default is 3 \n";
    row(out, QStringLiteral("--flip-y"), QStringLiteral("Flips the texture vertically (hardware texture formats only)"));
    row(out, QStringLiteral("--content-protection <key>"), QStringLiteral("Encrypts the .pvr.ccz sheet with the key; 'env' reads it from MOSAICRY_CONTENT_PROTECTION_KEY, 'file:<path>' from a file"));
    more(out, QStringLiteral("Key: 128 bit, 32 hex digits [A-F0-9]"));
    row(out, QStringLiteral("--alpha-handling <value>"), QStringLiteral("Defines how color values of transparent pixels are processed"));
    enumTable<SettingsBaseEnums::AlphaHandling>(out);
    out << "  --dpi <value>                 Set dpi for output image (default is 72)\n";
    row(out, QStringLiteral("--heuristic-mask"), QStringLiteral("Makes the color of the sprites' corner pixels transparent,"));
    more(out, QStringLiteral("for sprites drawn on a solid background color"));
    out << "  --png-opt-level <value>       Optimization level for pngs (0=off, 1=use 8-bit, 2..7=png-opt)\n";
    out << "  --webp-quality <value>        Quality level for WebP format (0=low, 100=high, >100=lossless), default is lossless\n";
    out << '\n';
    row(out, QStringLiteral("--extrude <int>"), QStringLiteral("Extrudes the sprites by given value of pixels to fix flickering problems in tile maps"));
    row(out, QStringLiteral("--scale <float>"), QStringLiteral("Scales all images before creating the sheet. E.g. use 0.5 for half size"));
    row(out, QStringLiteral("--scale-mode <mode>"), QStringLiteral("Use mode for scaling"));
    enumTable<ScaleMode>(out);

    group(out, QStringLiteral("Normal maps"));
    row(out, QStringLiteral("--pack-normalmaps"), QStringLiteral("Packs normal maps on a separate sheet with the same layout as the sprites"));
    row(out, QStringLiteral("--normalmap-filter <string>"), QStringLiteral("Sprites with a path containing this string are treated as normal maps"));
    row(out, QStringLiteral("--normalmap-suffix <string>"), QStringLiteral("Sprites with this name suffix are normal maps of the sprite without it"));
    row(out, QStringLiteral("--normalmap-sheet <filename>"), QStringLiteral("Name of the normal map sheet to write;"));
    more(out, QStringLiteral("default is the sheet name with _n before its extension"));

    out << "\n  Custom Exporters\n";
    out << "  --custom-exporters-directory <dirname> Search for additional custom exporters in this folder\n";
    out << '\n';
    // Per-format options follow the custom exporter section and depend on which exporters are
    // registered when help is printed.
    printExporterProperties(out);

    group(out, QStringLiteral("Debugging"));
    row(out, QStringLiteral("--shape-debug"), QStringLiteral("Creates boxes around shapes for debugging"));
    row(out, QStringLiteral("--verbose"), QStringLiteral("Be verbose"));
    row(out, QStringLiteral("--quiet"), QStringLiteral("No output except for errors"));

    out << "\n\nExamples:\n\n";
    example(out, QStringLiteral("Mosaicry sheet.mws"), {QStringLiteral("Publishes the sheet.mws project file with its settings")});
    // Passing false keeps the next example directly below this one without an empty line.
    example(out, QStringLiteral("Mosaicry template.mws sprites --data sheet.plist --sheet sheet.png"),
            {QStringLiteral("Packs the sprites folder with the settings of template.mws,"),
             QStringLiteral("writing sheet.plist and sheet.png")},
            false);
    example(out, QStringLiteral("Mosaicry assets"),
            {QStringLiteral("Creates out.plist and out.png from the images in assets")});
    example(out, QStringLiteral("Mosaicry sprites --multipack --data sheet.json --sheet sheet.png"),
            {QStringLiteral("Creates as many sheets as the sprites need; the sheet number is added"),
             QStringLiteral("to the names: sheet-0.json, sheet-0.png, sheet-1.json, sheet-1.png, ...")});
    example(out, QStringLiteral("Mosaicry sprites --multipack --data sheet-{n}.json --sheet sheet-{n}.png"),
            {QStringLiteral("The same, with the place of the sheet number given by {n}")});
    example(out, QStringLiteral("Mosaicry --data main-hd.plist --format cocos2d --sheet main-hd.png assets"),
            {QStringLiteral("Creates main-hd.plist and main-hd.png for cocos2d from the images in assets")});
    example(out, QStringLiteral("Mosaicry --scale 0.5 --max-size 1024 --data main.plist --format cocos2d --sheet main.png assets"),
            {QStringLiteral("Creates main.plist and main.png with the sprites scaled to half size,"),
             QStringLiteral("the sheet at most 1024x1024")});
    example(out, QStringLiteral("Mosaicry --variant 1:-hd --variant 0.5: --data main{v}.plist --sheet main{v}.png --format cocos2d assets"),
            {QStringLiteral("Creates main-hd.plist and main-hd.png with the sprites at full size,"),
             QStringLiteral("and main.plist and main.png with the sprites at half size")});
    example(out, QStringLiteral("Mosaicry --variant 1:-hd:@2x --variant 1: --data main{v}.plist --sheet main{v}.png --format cocos2d assets"),
            {QStringLiteral("Creates main-hd.plist and main-hd.png from the sprites named with @2x,"),
             QStringLiteral("and main.plist and main.png from all others, none of them scaled")});
    example(out, QStringLiteral("Mosaicry --data main.atlasc --format spritekit assets"),
            {QStringLiteral("Creates a SpriteKit atlas folder main.atlasc with one sheet per device variant,"),
             QStringLiteral("the sprites sorted by their name suffix in this order:"),
             QStringLiteral("'~iphone', '~ipad', '@2x~iphone', '@2x~ipad', '@2x', '@3x~iphone', '@3x', all remaining sprites")});
    out << '\n';
    // Flushed once at the end, so the whole help text is emitted together.
    out.flush();
}

// Fixed usage text for the single-image conversion mode, with the enumeration tables inserted
// right after the options that take enumeration values.
void printConvertTextureHelp(QTextStream &out)
{
    out << "*** Mosaicry - Texture Conversion Mode ***\n"
        << "Converts a single image file to a different texture format.\n"
        << "\n"
        << "Usage:\n"
        << "  Mosaicry --convert-texture <input> <output> <options>\n"
        << "  Mosaicry --convert-texture <input> --texture-format <format> <options>\n"
        << "\n"
        << "Arguments:\n"
        << "  <input>                       Input image file (png, jpg, etc.)\n"
        << "  <output>                      Output file (format derived from extension)\n"
        << "\n"
        << "Format Options:\n"
        << "  --texture-format <format>     Output format, used when output file is omitted\n";
    // Each enum table prints right below its option line so the allowed values appear where they
    // are used.
    InformationModesText::enumTable<SettingsBaseEnums::TextureFormat>(out);
    out << "  --pixel-format <format>       Pixel encoding for the output\n";
    InformationModesText::enumTable<SettingsBaseEnums::OutputFormat>(out);
    out << "  --background-color <rrggbb>   Background color (hex) for formats without alpha channel\n"
        << "\n"
        << "Compression Quality Options:\n"
        << "  --png-opt-level <0-7>         PNG optimization level (0=off, 7=extreme)\n"
        << "  --jpg-quality <0-100>         JPEG quality level\n"
        << "  --webp-quality <0-100+>       WebP quality (>100 for lossless)\n"
        << "  --pvr-quality <0-7>           PVR compression quality\n"
        << "  --astc-quality <0-4>          ASTC compression quality\n"
        << "  --etc1-quality <0-100>        ETC1 compression quality\n"
        << "  --etc2-quality <0-100>        ETC2 compression quality\n"
        << "  --basisu-quality <0-4>        Basis Universal compression quality\n"
        << "  --dxt-mode <mode>             DXT compression mode\n";
    InformationModesText::enumTable<SettingsBaseEnums::DxtCompressionMode>(out);
    out << "  --dither-type <type>          Dithering algorithm\n";
    InformationModesText::enumTable<SettingsBaseEnums::DitherType>(out);
    out << "\n"
        << "Size & Scale Options:\n"
        << "  --size-constraints <mode>     Size constraint mode\n";
    InformationModesText::enumTable<AlgorithmSettingsEnums::SizeConstraints>(out);
    out << "  --force-squared               Enlarge shorter side to match longer side\n"
        << "  --scale <float>               Scale factor (0.01-10.0)\n"
        << "  --scale-mode <mode>           Scale mode\n";
    InformationModesText::enumTable<ScaleMode>(out);
    out << "  --flip-y                      Flip texture vertically (hardware texture formats only)\n"
        << "  --dpi <value>                 Set DPI metadata (PNG only)\n"
        << "\n"
        << "Transparency & Trim Options:\n"
        << "  --trim                        Remove transparent edges\n"
        << "  --trim-margin <pixels>        Keep transparent border after trimming\n"
        << "  --trim-threshold <value>      Alpha cutoff for trimming (1-255)\n"
        << "  --heuristic-mask              Replace solid background color with transparency\n"
        << "  --alpha-handling <mode>       Alpha channel handling\n";
    InformationModesText::enumTable<SettingsBaseEnums::AlphaHandling>(out);
    out << "  --padding <pixels>            Add transparent border around texture edges\n"
        << "\n"
        << "Examples:\n"
        << "  Mosaicry --convert-texture sprite.png sprite.ktx\n"
        << "  Mosaicry --convert-texture sprite.png sprite.ktx --pixel-format ASTC_6x6\n"
        << "  Mosaicry --convert-texture sprite.png --texture-format basis --basisu-quality 3\n";
    // Flushed before returning so the text appears ahead of the caller's exit.
    out.flush();
}

// Rewrites every relative file name held in the settings (texture, normal-map sheet, data file,
// each extra data file and each sprite file of each sheet) as a cleaned absolute path under base.
// Empty and already absolute names are left as they are. With base "/work", "out/../sheet.png"
// becomes "/work/sheet.png".
void anchorFileNames(Settings &settings, const QDir &base)
{
    const auto anchored = [&base](const QString &name) {
        // cleanPath removes "." and ".." segments and doubled separators after the name is joined
        // to the base.
        return name.isEmpty() || QDir::isAbsolutePath(name) ? name : QDir::cleanPath(base.absoluteFilePath(name));
    };
    settings.setTextureFileName(GFileName(anchored(settings.textureFileName())));
    settings.setNormalMapSheetFileName(GFileName(anchored(settings.normalMapSheetFileName())));
    settings.setDataFileName(GFileName(anchored(settings.dataFileName())));
    // The list is walked through a const view, but each entry's name is still changed through the
    // entry it holds.
    for (const DataFilePtr &file : std::as_const(settings.dataFileNames()->entries()))
        file->setName(GFileName(anchored(file->name())));
    for (const SpriteSheetPtr &sheet : std::as_const(settings.fileLists()->entries())) {
        const FilenameListPtr &files = sheet->files();
        // replace() keeps the list size, so re-reading size() on each pass stays correct while
        // names are rewritten by index.
        for (int i = 0; i < files->size(); ++i)
            files->replace(i, GFileName(anchored(files->at(i))));
    }
}

// Returns 0 for every handled mode except the image comparison, which returns ImageDiff's result
// or 10 for bad usage. An unhandled mode returns -1. Exceptions thrown by ImageDiff::compare, such
// as an unreadable file, are not caught here.
int runInformationMode(IConsoleOutput &console, int runMode, const QSharedPointer<Settings> &settings,
                       const CommandLineParser &parser)
{
    QTextStream &out = console.stream();
    switch (runMode) {
    case CommandLineParser::Help:
        printHelp(out);
        return 0;
    case CommandLineParser::Version:
        printVersion(out);
        return 0;
    case CommandLineParser::ExporterList:
        // Prints only the ids, one per line in name order, without the descriptions that the help
        // shows.
        for (const DataExporterInfo *info : DataExporterRegistry::instance()->sortedByName())
            out << info->id() << "\n";
        out.flush();
        return 0;
    case CommandLineParser::ConvertTextureUsage:
        printConvertTextureHelp(out);
        return 0;
    case CommandLineParser::ImageCompare: {
        const ImageCompareParameters &p = parser.imageCompare();
        // The comparison needs exactly two files. With any other count the usage is printed
        // instead.
        if (p.files.size() == 2) {
            // ImageDiff only borrows the console, which outlives this block.
            ImageDiff diff(&console);
            return diff.compare(p.files.at(0), p.files.at(1), p.diffFile, p.maxDistance, p.premultiply,
                                p.ignoreTransparentPixels);
        }
        out << "Mosaicry [options] --image-fuzzy-compare <file> <file>\n"
            << "Options:\n"
            << "  --verbose                   - detailed output\n"
            << "  --max-distance              - maximum difference per channel, default: 1\n"
            << "  --diff-file <file>          - create visual image of differences\n"
            << "  --image-compare-premultiply - premultiply alpha before comparing semi-transparent pixels\n"
            << "  --ignore-transparent-pixels - ignore color differences of transparent pixels\n";
        out.flush();
        // The usage case returns 10, the same code ImageDiff returns for images that are too
        // different.
        return 10;
    }
    case CommandLineParser::ScreenshotModeOn:
        out << "Screenshot mode enabled\n";
        out.flush();
        // The message is printed and flushed before the setting is changed.
        GlobalSettings().setScreenShotMode(true);
        return 0;
    case CommandLineParser::ScreenshotModeOff:
        out << "Screenshot mode disabled\n";
        out.flush();
        GlobalSettings().setScreenShotMode(false);
        return 0;
    case CommandLineParser::FlushSettings:
        out << "Flushing all settings\n";
        out.flush();
        // Every stored setting is removed except the keys that GlobalSettings reports as kept on
        // reset.
        GSettings().removeAllExcept(GlobalSettings::keysKeptOnReset());
        return 0;
    case CommandLineParser::SaveProject: {
        const QString path = parser.savePath();
        out << "Writing mws file to " << path << "\n";
        out.flush();
        // The target's parent directory is created first so that saving into a new folder does not
        // fail for a missing directory.
        FileTools::ensureParentDirectory(path);
        // Changes the shared Settings in place, so after this call the caller's settings also hold
        // the absolute names.
        anchorFileNames(*settings, QDir::current());
        SettingsReaderWriter::save(path, settings);
        return 0;
    }
    default:
        // Signals that the run mode is not one of the information modes handled here.
        return -1;
    }
}
