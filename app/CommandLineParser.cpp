/*
 * Turns a command line into settings and a run mode, on top of QCommandLineParser. Options are
 * registered in groups: the constructor adds the setup and general options, and process adds the
 * group for the chosen mode. The full argument list is parsed again after every group, so values
 * from later groups become readable. For packing, process runs the read steps in a fixed order
 * that lets later options override earlier defaults, and writes into the settings of the
 * controller it was given. The value helpers check ranges and syntax and throw Error with a
 * readable message, and checkUnusedArguments runs last, once every group is known, to reject
 * unknown options and stray arguments.
 */
#include "app/CommandLineParser.h"

#include "app/ConsoleOutput.h"
#include "app/EnumOptionValues.h"
#include "exporters/DataExporterInfo.h"
#include "exporters/DataExporterRegistry.h"
#include "exporters/ExporterPropertyInfo.h"
#include "exporters/FileTypeInfo.h"
#include "exporters/ProductWebAddress.h"
#include "qrv_tools/core/Error.h"
#include "qrv_tools/core/FileTools.h"
#include "qrv_tools/core/OutOfMemorySafe.h"
#include "settings/AlgorithmBasicSettings.h"
#include "settings/AlgorithmMaxRectsSettings.h"
#include "settings/AlgorithmPolygonSettings.h"
#include "settings/AlgorithmSettings.h"
#include "settings/AutoSDSettings.h"
#include "settings/AutoSDSettingsList.h"
#include "settings/ContentProtection.h"
#include "settings/ExporterProperties.h"
#include "settings/ExporterProperty.h"
#include "settings/ProjectController.h"
#include "settings/Settings.h"
#include "settings/SpriteSettings.h"
#include "settings/StringList.h"
#include "settings/TextureFormatQueries.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <array>
#include <climits>

namespace {

// Keeps the key itself out of process lists: "env" names the variable, "file:" a key file.
const char *const kContentProtectionVariable = "MOSAICRY_CONTENT_PROTECTION_KEY";

// Whether every character is one of 0-9, a-f, A-F; by hand, for a regular expression that
// could not allocate found no stray character, and "zzzzzz" became black.
bool isHexText(const QString &text)
{
    // std::all_of is true for empty text, so callers check the length before calling (colorValue
    // wants 6 characters, the content protection key 32).
    return std::all_of(text.begin(), text.end(), [](QChar c) {
        return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
    });
}

} // namespace

// Registers no options and never calls parse, so isSet and the value getters report nothing until
// addOptionDefinitions runs; console and controller are not set here.
CommandLineParser::CommandLineParser(const QStringList &arguments)
    : mArguments(arguments)
{
}

// Console and controller are stored before the first addOptionDefinitions so clash warnings can
// already be printed; process later reads the settings through mController, so it must be non-null
// by then.
CommandLineParser::CommandLineParser(const QStringList &arguments, IConsoleOutput *console,
                                     ProjectController *controller)
    : mArguments(arguments)
{
    mConsole = console;
    mController = controller;
    // Each call parses again, so after these two calls the setup and general options are readable
    // while every other option still shows up as unknown until process adds its group.
    addOptionDefinitions(addSetupOptions());
    addOptionDefinitions(addGeneralOptions());
}

CommandLineParser::~CommandLineParser() = default;

// Each definition becomes one QCommandLineOption whose names are the main name plus its aliases;
// value-taking ones are also remembered in mValueOptionNames for checkOptionValues. The whole
// argument list is parsed again at the end of every call, since the parser only yields values for
// options registered before parse.
void CommandLineParser::addOptionDefinitions(const OptionDefinitionList &definitions)
{
    for (const OptionDefinition &def : definitions) {
        QStringList names = OutOfMemorySafe::listOf({def.name});
        names.append(def.aliases);
        // Qt would refuse the whole option and the name would silently keep its old meaning;
        // leaving it out of the sets as well keeps a clashing switch from being checked for a value.
        const auto clash = std::find_if(names.cbegin(), names.cend(),
                                        [this](const QString &n) { return mKnownOptionNames.contains(n); });
        // Only the first clashing name is recorded, and the whole definition is skipped, including
        // its aliases that don't clash. Example: a generated option "scale" meeting an existing
        // "scale" is dropped, and isGeneratedOptionSet("scale") then stays false, so the existing
        // option's value is never read as the generated one.
        if (clash != names.cend()) {
            mClashingOptionNames.append(*clash);
            if (mConsole)
                //: %1 is an option name, %2 its description
                mConsole->warning(QObject::tr("Option --%1 (%2) is left out: another option already has that name.")
                                      .arg(*clash, def.help));
            continue;
        }
        // Names are only added once the whole definition has passed the clash test, so a skipped
        // definition leaves no partial names behind.
        for (const QString &n : std::as_const(names))
            mKnownOptionNames.insert(n);
        if (def.valueName.isEmpty()) {
            mParser.addOption(QCommandLineOption(names, def.help));
        } else {
            mParser.addOption(QCommandLineOption(names, def.help, def.valueName));
            for (const QString &n : std::as_const(names))
                if (!mValueOptionNames.contains(n))
                    mValueOptionNames.append(n);
        }
    }
    // Unknown options and missing values are reported by the argument checks, not here.
    mParser.parse(mArguments);
    // Runs after each parse, so a bad value fails as soon as its option's group is registered.
    checkOptionValues();
}

// Qt takes the argument after a value option as its value even when it looks like an option.
// Example: "--sheet --trim" gives --sheet the value "--trim"; since "trim" is a known name this
// throws "Option --sheet requires a value" instead of naming a sheet "--trim". An empty value such
// as "--sheet=" is rejected the same way, while "--" followed by an unknown name is accepted as a
// value.
void CommandLineParser::checkOptionValues() const
{
    for (const QString &name : mValueOptionNames) {
        if (!mParser.isSet(name))
            continue;
        const QString value = mParser.value(name);
        // The size test keeps a bare "--" out of the lookup; mid(2) strips the two dashes before
        // comparing with the registered names.
        const bool spellsOption = value.startsWith(QLatin1String("--")) && value.size() > 2
                                  && mKnownOptionNames.contains(value.mid(2));
        if (value.isEmpty() || spellsOption)
            throw Error(QObject::tr("Option --%1 requires a value").arg(name));
    }
}

bool CommandLineParser::isSet(const QString &name) const
{
    return mParser.isSet(name);
}

QString CommandLineParser::stringValue(const QString &name) const
{
    return mParser.value(name);
}

QStringList CommandLineParser::values(const QString &name) const
{
    return mParser.values(name);
}

QStringList CommandLineParser::positionalArguments() const
{
    return mParser.positionalArguments();
}

QStringList CommandLineParser::unknownOptionNames() const
{
    return mParser.unknownOptionNames();
}

void CommandLineParser::throwRangeError(const QString &name, const QString &kind, const QString &value,
                                        double minimum, double maximum) const
{
    bool ok = false;
    // Bounds are printed with six significant digits, so INT_MAX appears as 2.14748e+09 and the
    // float bound 0.01f as 0.01.
    const double number = value.toDouble(&ok);
    // All placeholders in one step, so a "%1" inside the user's value stays literal.
    if (ok && number < minimum)
        //: %1 is an option name, %2 the value given, %3 the kind of value (e.g. "integer number"), %4 the smallest value allowed
        throw Error(QObject::tr("Illegal value for --%1: %2, %3 greater or equal %4 required")
                        .arg(name, value, kind, QString::number(minimum, 'g', 6)));
    if (ok && number > maximum)
        //: %1 is an option name, %2 the value given, %3 the kind of value (e.g. "integer number"), %4 the largest value allowed
        throw Error(QObject::tr("Illegal value for --%1: %2, %3 less or equal than %4 required")
                        .arg(name, value, kind, QString::number(maximum, 'g', 6)));
    //: %1 is an option name, %2 the value given, %3 the kind of value (e.g. "integer number")
    throw Error(QObject::tr("Illegal value for --%1: %2, %3 required").arg(name, value, kind));
}

// Returns only when toInt succeeds and the number lies in [minimum, maximum], both ends included;
// every other case goes to throwRangeError. Example: "--padding 12" against 0..INT_MAX returns 12,
// and "--padding -1" throws the "greater or equal 0" message.
qint32 CommandLineParser::intValue(const QString &name, qint32 minimum, qint32 maximum) const
{
    const QString text = stringValue(name);
    bool ok = false;
    const qint32 v = text.toInt(&ok);
    if (ok && v >= minimum && v <= maximum)
        return v;
    //: Kind of value an option needs; fills %3 of "Illegal value for --%1: %2, %3 required"
    throwRangeError(name, QObject::tr("integer number"), text, minimum, maximum);
}

// Works like intValue with toUInt; for example "--align-to-grid 0" against a minimum of 1 gets the
// "greater or equal 1" message.
quint32 CommandLineParser::uintValue(const QString &name, quint32 minimum, quint32 maximum) const
{
    const QString text = stringValue(name);
    bool ok = false;
    const quint32 v = text.toUInt(&ok);
    if (ok && v >= minimum && v <= maximum)
        return v;
    //: Kind of value an option needs; fills %3 of "Illegal value for --%1: %2, %3 required"
    throwRangeError(name, QObject::tr("unsigned integer number"), text, minimum, maximum);
}

// Rejects text that toFloat can't read and values outside the bounds; "--scale 20" against
// 0.01..10 throws "less or equal than 10".
float CommandLineParser::floatValue(const QString &name, float minimum, float maximum) const
{
    const QString text = stringValue(name);
    bool ok = false;
    const float v = text.toFloat(&ok);
    if (!ok || v < minimum || v > maximum)
        //: Kind of value an option needs; fills %3 of "Illegal value for --%1: %2, %3 required"
        throwRangeError(name, QObject::tr("floating point number"), text, minimum, maximum);
    return v;
}

QPointF CommandLineParser::pointValue(const QString &name) const
{
    const QString text = stringValue(name);
    const QStringList parts = text.split(QLatin1Char(','), Qt::KeepEmptyParts);
    if (parts.size() == 2) {
        bool okX = false, okY = false;
        const double x = parts[0].toDouble(&okX);
        const double y = parts[1].toDouble(&okY);
        if (okX && okY)
            return QPointF(x, y);
    }
    throw Error(QObject::tr("Illegal value for --%1: '%2', x,y coordinates required").arg(name, text));
}

// Reads six hex digits as red, green and blue pairs, with alpha fixed at 255; "ff8000" gives r
// 255, g 128, b 0. The hex check runs before parsing, so the ok flags of toInt can be skipped.
QRgb CommandLineParser::colorValue(const QString &name) const
{
    const QString text = stringValue(name);
    if (text.size() != 6 || !isHexText(text))
        throw Error(QObject::tr("Illegal color value specified for --%1.\n"
                                "Use 3 pairs of hexadecimal digits (0-9, a-f), each pair represents a color channel\n"
                                "in the order red, green, blue. E.g. ff0000 = red, ffffff = white, 000000 = black")
                        .arg(name));
    const int r = text.mid(0, 2).toInt(nullptr, 16);
    const int g = text.mid(2, 2).toInt(nullptr, 16);
    const int b = text.mid(4, 2).toInt(nullptr, 16);
    return qRgba(r, g, b, 255);
}

// ---- interpretation -------------------------------------------------------------------------

using SB = SettingsBaseEnums;

// Switches are tested in a fixed priority order and the first one set decides, so "--help
// --version" yields Help; with none of them the mode is Pack. Both flushsettings and
// flush-settings lead to FlushSettings.
int CommandLineParser::runMode() const
{
    if (isSet(QStringLiteral("help")))
        return Help;
    if (isSet(QStringLiteral("exporter-list")))
        return ExporterList;
    if (isSet(QStringLiteral("version")))
        return Version;
    if (isSet(QStringLiteral("image-fuzzy-compare")))
        return ImageCompare;
    if (isSet(QStringLiteral("set-screenshot-mode")))
        return ScreenshotModeOn;
    if (isSet(QStringLiteral("disable-screenshot-mode")))
        return ScreenshotModeOff;
    if (isSet(QStringLiteral("flushsettings")) || isSet(QStringLiteral("flush-settings")))
        return FlushSettings;
    if (isSet(QStringLiteral("convert-texture")))
        return ConvertTexture;
    return Pack;
}

// Takes the settings from the controller, sets the verbosity, then registers and reads the option
// group of the chosen mode. The mode returned can differ from runMode's, since readDataOptions and
// readConvertTextureOptions return their own. projectFileCount above zero stops the exporter
// defaults and default data file names from being applied.
int CommandLineParser::process(int projectFileCount)
{
    mSettings = mController->settings();
    const bool hasProjectFile = projectFileCount > 0;
    int mode = runMode();

    // --verbose wins when both it and --quiet are given, because quiet is only looked at in the
    // else branch.
    if (isSet(QStringLiteral("verbose"))) {
        mVerbose = true;
        if (mConsole)
            mConsole->setVerbosity(5);
    } else if (isSet(QStringLiteral("quiet"))) {
        if (mConsole)
            mConsole->setVerbosity(0);
    }

    // Relies on the order of the mode values: every mode below ConvertTexture takes the packing
    // path and gets the pack options registered and read.
    if (mode < ConvertTexture) {
        addOptionDefinitions(buildPackOptionList(*DataExporterRegistry::instance()));
        // Order matters: readSheetAndFormat applies the exporter's defaults first so the later
        // groups override them, and readTextureOptions sees the texture format it set.
        // readDataOptions runs last because its save and force-publish switches decide the final
        // mode.
        const DataExporterInfo *format = readSheetAndFormat(hasProjectFile);
        readAlgorithmOptions();
        readPaddingAndTrimOptions();
        readSizeOptions();
        readTextureOptions();
        readNormalMapOptions();
        mode = readDataOptions(format, hasProjectFile);

        const DataExporterInfo *info = mSettings->dataExporterInfo();
        // Checked after every group, since rotation, algorithm and format can each come from a
        // different option or from stored settings; the exporter info is read from the settings
        // again rather than reusing format.
        if (mSettings->allowRotation() && mSettings->algorithmSettings()->algorithm() == AlgorithmSettings::MaxRects
            && info && !info->supportsRotation())
            throw Error(QObject::tr("--enable-rotation is not available for format \"%1\": the format does not "
                                    "support rotated sprites.")
                            .arg(info->id()));
    } else if (mode == ConvertTexture) {
        // Only conversion options are added here, so pack-only options given with
        // --convert-texture stay unknown and checkUnusedArguments rejects them.
        addOptionDefinitions(addTextureConversionOptions());
        mode = readConvertTextureOptions();
    } else if (mode == ImageCompare) {
        addOptionDefinitions(addImageCompareOptions());
        if (isSet(QStringLiteral("max-distance")))
            mImageCompare.maxDistance = intValue(QStringLiteral("max-distance"), INT_MIN, INT_MAX);
        if (isSet(QStringLiteral("diff-file")))
            mImageCompare.diffFile = stringValue(QStringLiteral("diff-file"));
        mImageCompare.premultiply = isSet(QStringLiteral("image-compare-premultiply"));
        mImageCompare.ignoreTransparentPixels = isSet(QStringLiteral("ignore-transparent-pixels"));
        mImageCompare.files = positionalArguments();
    }

    // Runs after the mode's group is registered, so only options that no registered group knows
    // are reported as unknown.
    checkUnusedArguments(mode, projectFileCount);
    return mode;
}

// Static, working on the parser passed in. An empty or absent value is returned as is, while a
// value that names anything but an existing directory throws with its absolute path.
QString CommandLineParser::readCustomExportersDirectory(const CommandLineParser &parser)
{
    const QString value = parser.stringValue(QStringLiteral("custom-exporters-directory"));
    if (!value.isEmpty() && !QFileInfo(value).isDir())
        throw Error(QStringLiteral("Custom Exporter Directory %1 does not exist!").arg(QDir(value).absolutePath()));
    return value;
}

// Picks the texture format from the lower-cased ending of the sheet file name, and the first
// matching rule wins. The rule's pixel format is used only when the current one is not among the
// new format's available output formats and the rule names one; otherwise the current pixel format
// is set again. Example: a .pkm name with a pixel format pkm doesn't offer switches to ETC1_RGB,
// while a .png name keeps the current pixel format. A name matching no rule leaves the settings
// untouched.
void CommandLineParser::deriveTextureFormat()
{
    struct Rule
    {
        const char *suffix;
        SB::TextureFormat format;
        // Negative values are markers read in the loop: -1 keeps the current pixel format, and -2
        // and -3 make atf and ppm names throw.
        int pixelFormat; // used when the current one is not available; -1: let the setter pick
    };
    // Every suffix starts with a dot, so ".ktx" does not match "a.zktx" and ".pvr" does not match
    // "a.pvr.ccz"; the order of the entries therefore doesn't decide between those.
    static const Rule rules[] = {
        {".pvr", SB::pvr3, -1},   {".pvr.ccz", SB::pvr3ccz, -1}, {".pvr.gz", SB::pvr3gz, -1},
        {".png", SB::png, -1},    {".jpg", SB::jpg, -1},         {".jpeg", SB::jpg, -1},
        {".bmp", SB::bmp, -1},    {".tga", SB::tga, -1},         {".tiff", SB::tiff, -1},
        {".webp", SB::webp, -1},  {".atf", SB::png, -2},         {".pkm", SB::pkm, SB::ETC1_RGB},
        {".ktx", SB::ktx, -1},    {".ktx2", SB::ktx2, -1},       {".zktx", SB::zktx, -1},
        {".astc", SB::astc, SB::ASTC_4x4}, {".basis", SB::basis, SB::BASISU_UASTC}, {".dds", SB::dds, -1},
        {".ppm", SB::png, -3},
    };
    const QString name = QString(mSettings->textureFileName()).toLower();
    const SB::OutputFormat pixelFormat = mSettings->outputFormat();
    const SB::TextureFormat current = mSettings->textureFormat();

    for (const Rule &rule : rules) {
        if (!name.endsWith(QLatin1String(rule.suffix)))
            continue;
        if (rule.pixelFormat == -2)
            throw Error(QObject::tr("ATF texture format no longer supported!"));
        if (rule.pixelFormat == -3)
            throw Error(QObject::tr("Can't derive ppm internal format. Please use --texture-format (ppm_ascii|ppm_binary)"));
        // A .png name keeps png8, which writes .png files as well.
        if (rule.format == SB::png && current == SB::png8)
            return;
        // An unchanged format returns before setOutputFormat, so the chosen pixel format stays as
        // it is.
        if (rule.format == current)
            return;
        mSettings->setTextureFormat(rule.format);
        // Evaluated after setTextureFormat, so availableOutputFormats already reflects the new
        // format.
        if (mSettings->availableOutputFormats().contains(pixelFormat) || rule.pixelFormat < 0)
            mSettings->setOutputFormat(pixelFormat);
        else
            mSettings->setOutputFormat(SB::OutputFormat(rule.pixelFormat));
        return;
    }
}

// Generated options (exporter properties and "<kind>-file" names) go through this check; a name
// recorded as clashing stays unread even when the clashing option was given.
bool CommandLineParser::isGeneratedOptionSet(const QString &name) const
{
    // A clashing name belongs to another option; its value must not be read as this one's.
    return !mClashingOptionNames.contains(name) && isSet(name);
}

// Sets the sheet name and texture format, resolves the exporter from --format or the stored
// format, then copies that exporter's property options into the exporter properties. The result is
// never null: an unknown --format lists every format on the console and throws, and so does a
// stored format the registry doesn't know. Options of any other exporter are rejected with the
// --format they need.
const DataExporterInfo *CommandLineParser::readSheetAndFormat(bool hasProjectFile)
{
    // Set before the texture format is derived, because deriveTextureFormat reads the texture file
    // name.
    if (isSet(QStringLiteral("sheet")))
        mSettings->setTextureFileName(GFileName(stringValue(QStringLiteral("sheet"))));

    if (isSet(QStringLiteral("texture-format"))) {
        const QString value = stringValue(QStringLiteral("texture-format"));
        if (value == QLatin1String("atf"))
            throw Error(QObject::tr("ATF texture format no longer supported!"));
        mSettings->setTextureFormatName(value);
        // png8 starts with PngQuantLow dithering; a --dither-type or dither switch read later in
        // readTextureOptions replaces it.
        if (mSettings->textureFormat() == SB::png8)
            mSettings->setDitherType(SB::PngQuantLow);
    } else {
        deriveTextureFormat();
    }

    const DataExporterRegistry *registry = DataExporterRegistry::instance();
    const DataExporterInfo *format = registry->find(mSettings->dataFormat());
    if (isSet(QStringLiteral("format"))) {
        const QString value = stringValue(QStringLiteral("format"));
        const DataExporterInfo *info = registry->find(value);
        if (!info) {
            if (mConsole) {
                mConsole->error(QStringLiteral("Available Formats:"));
                for (const DataExporterInfo *known : registry->sortedByName())
                    mConsole->error(QStringLiteral("    - %1").arg(known->id()));
            }
            throw Error(QObject::tr("Unknown format: %1").arg(value));
        }
        mSettings->setDataFormat(value);
        format = info;
    }
    if (!format)
        throw Error(QObject::tr("Unknown format: %1").arg(mSettings->dataFormat()));

    // Before every other group, so their options override the format's defaults.
    if (!hasProjectFile)
        mSettings->applyExporterDefaults(false);

    // Bool properties accept only the exact strings "true" and "false". The value is stored as
    // text, and a settings key the exporter properties don't hold throws instead of being created.
    for (const ExporterPropertyInfo *property : OutOfMemorySafe::frozenList(format->properties())) {
        const QString option = property->optionName();
        if (!isGeneratedOptionSet(option))
            continue;
        const QString value = stringValue(option);
        if (property->type() == ExporterPropertyInfo::Bool && value != QLatin1String("true")
            && value != QLatin1String("false"))
            throw Error(QStringLiteral("Value for --%1 must be \"true\" or \"false\"").arg(option));
        const QString key = property->settingsKey();
        const ExporterPropertiesPtr &entries = mSettings->exporterProperties();
        if (!entries->contains(key))
            throw Error(QStringLiteral("Value for '%1' does not exist.").arg(key));
        entries->value(key)->setValue(value);
    }

    // A property option set for any other exporter throws, naming that exporter's --format value.
    for (const DataExporterInfo *other : registry->sortedByName()) {
        if (other == format)
            continue;
        for (const ExporterPropertyInfo *property : OutOfMemorySafe::frozenList(other->properties())) {
            if (isGeneratedOptionSet(property->optionName()))
                throw Error(QStringLiteral("Parameter --%1 is only available with \"--format %2\"")
                                .arg(property->optionName(), other->id()));
        }
    }
    return format;
}

// Later checks override earlier ones: --enable-rotation wins over --disable-rotation, --pack-mode
// over --allow-free-size-mode, and --size-constraints over --allow-free-size. --force-word-aligned
// is tested after them and only replaces AnySize, so an explicit non-AnySize constraint survives
// it.
void CommandLineParser::readAlgorithmOptions()
{
    const AlgorithmSettingsPtr &algorithm = mSettings->algorithmSettings();
    if (isSet(QStringLiteral("algorithm")))
        mController->setAlgorithm(
            GEnumInfo<AlgorithmSettingsEnums::AlgorithmId>::fromString(stringValue(QStringLiteral("algorithm"))));
    if (isSet(QStringLiteral("maxrects-heuristics")))
        algorithm->maxRects()->setHeuristic(EnumOptionValues<AlgorithmMaxRectsSettingsEnums::Heuristic>(
                                                QStringLiteral("--maxrects-heuristics"))
                                                .parse(stringValue(QStringLiteral("maxrects-heuristics"))));
    if (isSet(QStringLiteral("align-to-grid")))
        algorithm->polygon()->setAlignToGrid(uintValue(QStringLiteral("align-to-grid"), 1, UINT_MAX));
    if (isSet(QStringLiteral("polygon-legacy-packer")))
        algorithm->polygon()->setLegacyPacker(true);
    if (isSet(QStringLiteral("basic-sort-by")))
        algorithm->basic()->setSortBy(EnumOptionValues<AlgorithmBasicSettingsEnums::SortBy>(QStringLiteral("--basic-sort-by"))
                                          .parse(stringValue(QStringLiteral("basic-sort-by"))));
    if (isSet(QStringLiteral("basic-order")))
        algorithm->basic()->setOrder(EnumOptionValues<AlgorithmBasicSettingsEnums::Order>(QStringLiteral("--basic-order"))
                                         .parse(stringValue(QStringLiteral("basic-order"))));
    if (isSet(QStringLiteral("allow-free-size")))
        algorithm->setSizeConstraints(AlgorithmSettings::AnySize);
    if (isSet(QStringLiteral("allow-free-size-mode")))
        algorithm->setFreeSizeModeName(stringValue(QStringLiteral("allow-free-size-mode")));
    if (isSet(QStringLiteral("pack-mode")))
        algorithm->setFreeSizeModeName(stringValue(QStringLiteral("pack-mode")));
    if (isSet(QStringLiteral("size-constraints")))
        algorithm->setSizeConstraintsName(stringValue(QStringLiteral("size-constraints")));
    if (isSet(QStringLiteral("force-squared")))
        algorithm->setForceSquared(true);
    if (isSet(QStringLiteral("force-word-aligned")) && algorithm->sizeConstraints() == AlgorithmSettings::AnySize)
        algorithm->setSizeConstraints(AlgorithmSettings::WordAligned);
    if (isSet(QStringLiteral("disable-rotation")))
        mSettings->setAllowRotation(false);
    if (isSet(QStringLiteral("enable-rotation")))
        mSettings->setAllowRotation(true);
    if (isSet(QStringLiteral("multipack")))
        mSettings->setMultiPackMode(SB::MultiPackAuto);
    if (isSet(QStringLiteral("force-identical-layout")))
        mSettings->setForceIdenticalLayout(true);
    if (isSet(QStringLiteral("disable-auto-alias")))
        mSettings->setAutoAliasEnabled(false);
    if (isSet(QStringLiteral("shape-debug")))
        mSettings->setShapeDebug(true);
}

// --padding sets shape and border padding together, and the separate options after it override one
// side, e.g. "--padding 4 --border-padding 0" gives shape 4 and border 0. For the trim mode the
// last applicable check wins: --trim-mode over --crop over --no-trim over --trim.
void CommandLineParser::readPaddingAndTrimOptions()
{
    const SpriteSettingsPtr &sprites = mSettings->globalSpriteSettings();
    if (isSet(QStringLiteral("padding"))) {
        // The minimum of 0 keeps the unsigned conversion from wrapping.
        const qint32 padding = intValue(QStringLiteral("padding"), 0, INT_MAX);
        mSettings->setShapePadding(unsigned(padding));
        mSettings->setBorderPadding(unsigned(padding));
    }
    if (isSet(QStringLiteral("shape-padding")))
        mSettings->setShapePadding(unsigned(intValue(QStringLiteral("shape-padding"), 0, 8192)));
    if (isSet(QStringLiteral("border-padding")))
        mSettings->setBorderPadding(unsigned(intValue(QStringLiteral("border-padding"), 0, INT_MAX)));
    if (isSet(QStringLiteral("extrude")))
        sprites->setExtrude(uintValue(QStringLiteral("extrude"), 0, UINT_MAX));
    if (isSet(QStringLiteral("trim")))
        sprites->setTrimMode(SpriteSettings::Trim);
    if (isSet(QStringLiteral("no-trim")))
        sprites->setTrimMode(SpriteSettings::None);
    if (isSet(QStringLiteral("crop")))
        sprites->setTrimMode(SpriteSettings::CropKeepPos);
    if (isSet(QStringLiteral("trim-mode")))
        sprites->setTrimModeName(stringValue(QStringLiteral("trim-mode")));
    // The help promises 1..255; the threshold is stored unsigned, so a negative value would wrap.
    if (isSet(QStringLiteral("trim-threshold")))
        sprites->setTrimThreshold(unsigned(intValue(QStringLiteral("trim-threshold"), 1, 255)));
    if (isSet(QStringLiteral("trim-margin")))
        sprites->setTrimMargin(unsigned(intValue(QStringLiteral("trim-margin"), 0, INT_MAX)));
    if (isSet(QStringLiteral("tracer-tolerance")))
        sprites->setTracerTolerance(intValue(QStringLiteral("tracer-tolerance"), 1, INT_MAX));
    // Uses the same 0.01..10 bounds as the scale of a --variant.
    if (isSet(QStringLiteral("scale")))
        sprites->setScale(double(floatValue(QStringLiteral("scale"), 0.01f, 10.0f)));
    if (isSet(QStringLiteral("scale-mode")))
        sprites->setScaleMode(EnumOptionValues<ScaleMode>(QStringLiteral("--scale-mode"))
                                  .parse(stringValue(QStringLiteral("scale-mode"))));
}

// Fixed and maximum width and height need at least 1, while --max-size accepts 0 and sets both
// sides to the same value.
void CommandLineParser::readSizeOptions()
{
    if (isSet(QStringLiteral("width")))
        mSettings->setFixedTextureWidth(intValue(QStringLiteral("width"), 1, INT_MAX));
    if (isSet(QStringLiteral("height")))
        mSettings->setFixedTextureHeight(intValue(QStringLiteral("height"), 1, INT_MAX));
    if (isSet(QStringLiteral("max-width")))
        mSettings->setMaxTextureWidth(intValue(QStringLiteral("max-width"), 1, INT_MAX));
    if (isSet(QStringLiteral("max-height")))
        mSettings->setMaxTextureHeight(intValue(QStringLiteral("max-height"), 1, INT_MAX));
    if (isSet(QStringLiteral("max-size"))) {
        const qint32 size = intValue(QStringLiteral("max-size"), 0, INT_MAX);
        mSettings->setMaxTextureSize(QSize(size, size));
    }
    if (isSet(QStringLiteral("common-divisor-x")))
        mSettings->setCommonDivisorX(uintValue(QStringLiteral("common-divisor-x"), 1, UINT_MAX));
    if (isSet(QStringLiteral("common-divisor-y")))
        mSettings->setCommonDivisorY(uintValue(QStringLiteral("common-divisor-y"), 1, UINT_MAX));

    // Checked after the divisors are read, against the trim mode already stored by
    // readPaddingAndTrimOptions earlier in process.
    if (mSettings->globalSpriteSettings()->trimMode() == SpriteSettings::Polygon
        && (mSettings->commonDivisorX() > 1 || mSettings->commonDivisorY() > 1))
        throw Error(QStringLiteral("Common divisors must be set to 1 for polygon trimming"));
    // These options throw with a hint to their replacement rather than being ignored.
    if (isSet(QStringLiteral("auto-sd")))
        throw Error(QObject::tr("--auto-sd no longer supported, please use --variant option instead."));
    if (isSet(QStringLiteral("autosd-variant")))
        throw Error(QObject::tr("--autosd-variant is deprecated, please use --variant option instead."));
    if (isSet(QStringLiteral("main-extension")))
        throw Error(QObject::tr("--main-extension is deprecated. Please use {v} as placeholder in file names instead."));
    readVariantOptions();
}

// Any --variant replaces the whole stored list, with one entry per --variant in command-line
// order. The layout is scale, extension, then an optional filter, "allowfraction" and a
// width:height pair. Examples: "0.5:@half" gives scale 0.5 with no filter and size (-1,-1);
// "1:full::allowfraction:2048:1024" gives an empty filter, fractions allowed and 2048x1024;
// "1:x:f:100" throws because the height is missing.
void CommandLineParser::readVariantOptions()
{
    if (!isSet(QStringLiteral("variant")))
        return;
    const AutoSDSettingsListPtr &variants = mSettings->autoSDSettings();
    variants->clear();
    for (const QString &value : OutOfMemorySafe::frozenList(values(QStringLiteral("variant")))) {
        const QStringList parts = value.split(QLatin1Char(':'), Qt::KeepEmptyParts);
        if (parts.size() < 2)
            //: The text in angle brackets is the option's syntax: keep it; %1 is the value given
            throw Error(QObject::tr("--variant: Value must contain at least <scale>:<extension>, is: %1").arg(value));
        bool ok = false;
        const double scale = parts[0].toDouble(&ok);
        if (!ok)
            throw Error(QObject::tr("--variant: First value must be a floating point value (scale), is: %1").arg(parts[0]));
        // 0.01 is compared as its float value, so exactly "0.01" passes, matching floatValue's
        // bound for --scale.
        if (scale < double(0.01f) || scale > 10.0)
            throw Error(QObject::tr("--variant: scale must be between 0.01 and 10.0, is: %1").arg(scale));
        int next = 1;
        const QString extension = parts[next++];
        QString filter;
        bool allowFraction = false;
        // Stays (-1,-1) when the value has no width:height pair.
        QSize maxSize(-1, -1);
        // The third field is always taken as the filter, so "1:x:allowfraction" sets the filter to
        // "allowfraction"; the flag is only recognised in the fourth field.
        if (next < parts.size())
            filter = parts[next++];
        if (next < parts.size() && parts[next] == QLatin1String("allowfraction")) {
            allowFraction = true;
            ++next;
        }
        if (next < parts.size()) {
            // next is captured by reference and advanced on success, so width and height come from
            // consecutive fields.
            const auto readSide = [&](const char *integerText, const char *atLeastText) {
                bool okSide = false;
                const int side = parts[next].toInt(&okSide);
                if (!okSide)
                    throw Error(QObject::tr(integerText).arg(parts[next]));
                if (side < 1)
                    throw Error(QObject::tr(atLeastText).arg(side));
                ++next;
                return side;
            };
            // QT_TRANSLATE_NOOP only marks the texts for translation extraction; tr inside
            // readSide translates them when an error is thrown.
            maxSize.setWidth(readSide(QT_TRANSLATE_NOOP("QObject", "--variant: width must be integer, is: %1"),
                                      QT_TRANSLATE_NOOP("QObject", "--variant: width must at least be 1, is: %1")));
            if (next >= parts.size())
                throw Error(QObject::tr("--variant: width specified, but height missing"));
            maxSize.setHeight(readSide(QT_TRANSLATE_NOOP("QObject", "--variant: height must be integer, is: %1"),
                                       QT_TRANSLATE_NOOP("QObject", "--variant: height must at least be 1, is: %1")));
        }
        // Any field left after the size pair is an error.
        if (next < parts.size())
            //: The text in angle and square brackets is the option's syntax: keep it; %1 is the value given
            throw Error(QObject::tr("--variant: Value must be <scale>:<name>[:<filter>[:allowfraction][:<width>:<height>]], "
                                    "is: %1")
                            .arg(value));
        const AutoSDSettingsPtr variant = AutoSDSettingsPtr::create(nullptr);
        variant->setExtension(extension);
        variant->setSpriteFilter(filter);
        variant->setScale(scale);
        variant->setMaxTextureSize(maxSize);
        variant->setAcceptFractionalValues(allowFraction);
        variants->append(variant);
    }
}

// "env" reads the key from the environment variable, trimmed, and throws when that is empty or
// unset; "file:<path>" reads the file and trims its text; anything else is the key itself. The
// result is validated later in readTextureOptions, not here.
QString CommandLineParser::readContentProtectionKey(const QString &value) const
{
    if (value == QLatin1String("env")) {
        const QString key = qEnvironmentVariable(kContentProtectionVariable).trimmed();
        if (key.isEmpty())
            throw Error(QObject::tr("--content-protection env: the environment variable %1 is not set")
                            .arg(QLatin1String(kContentProtectionVariable)));
        return key;
    }
    if (value.startsWith(QLatin1String("file:")))
        return QString::fromUtf8(FileTools::readFile(value.mid(5), true)).trimmed();
    return value;
}

// Reads quality levels, pixel format, dithering, alpha handling and content protection, in an
// order where later switches override earlier ones. Several checks look at the stored settings
// rather than the options, so the png optimisation level, the dither type and the key are
// validated even when no option set them.
void CommandLineParser::readTextureOptions()
{
    if (isSet(QStringLiteral("pvr-quality")))
        mSettings->setPvrQualityLevel(uintValue(QStringLiteral("pvr-quality"), 0, 7));
    if (isSet(QStringLiteral("astc-quality")))
        mSettings->setAstcQualityLevel(uintValue(QStringLiteral("astc-quality"), 0, 4));
    if (isSet(QStringLiteral("basisu-quality")))
        mSettings->setBasisUniversalQualityLevel(uintValue(QStringLiteral("basisu-quality"), 0, 4));
    if (isSet(QStringLiteral("etc1-quality")))
        mSettings->setEtc1QualityLevel(uintValue(QStringLiteral("etc1-quality"), 0, 100));
    if (isSet(QStringLiteral("etc2-quality")))
        mSettings->setEtc2QualityLevel(uintValue(QStringLiteral("etc2-quality"), 0, 100));
    if (isSet(QStringLiteral("dxt-mode"))) {
        EnumOptionValues<SB::DxtCompressionMode> table(QStringLiteral("--dxt-mode"));
        table.add(QStringLiteral("linear"), SB::DXT_LINEAR);
        table.add(QStringLiteral("perceptual"), SB::DXT_PERCEPTUAL);
        mSettings->setDxtCompressionMode(table.parse(stringValue(QStringLiteral("dxt-mode"))));
    }
    if (isSet(QStringLiteral("png-opt-level")))
        mSettings->setPngOptimizationLevel(unsigned(intValue(QStringLiteral("png-opt-level"), 0, INT_MAX)));
    // Tested even without the option, so a stored level above 7 fails here.
    if (mSettings->pngOptimizationLevel() > 7)
        throw Error(QObject::tr("Optimization levels for --png-opt-level: [0..7] where 0=off, 7=extreme, 2=default"));
    if (isSet(QStringLiteral("webp-quality")))
        mSettings->setWebpQualityLevel(unsigned(intValue(QStringLiteral("webp-quality"), 0, INT_MAX)));

    if (isSet(QStringLiteral("pixel-format"))) {
        EnumOptionValues<SB::OutputFormat> table(QStringLiteral("--pixel-format"));
        table.add(QStringLiteral("PVRTC2"), SB::PVRTCI_2BPP_RGBA, 1);
        table.add(QStringLiteral("PVRTC4"), SB::PVRTCI_4BPP_RGBA, 1);
        table.add(QStringLiteral("PVRTC2_NOALPHA"), SB::PVRTCI_2BPP_RGB, 1);
        table.add(QStringLiteral("PVRTC4_NOALPHA"), SB::PVRTCI_4BPP_RGB, 1);
        table.add(QStringLiteral("ETC1"), SB::ETC1_RGB, 1);
        const SB::OutputFormat requested = table.parse(stringValue(QStringLiteral("pixel-format")));
        // Plain arrays: a list would need a block of its own on the first run through.
        static constexpr std::array pkmFormats{SB::ETC1_RGB, SB::ETC1_A, SB::ETC2_RGB, SB::ETC2_RGBA};
        // With pkm output the pixel format is limited to four ETC formats; the check uses the
        // texture format already set by readSheetAndFormat.
        if (mSettings->textureFormat() == SB::pkm && !std::ranges::count(pkmFormats, requested))
            //: %1 is the pixel format chosen; keep the pixel format names
            throw Error(QObject::tr("pkm output format is only supported with ETC1_RGB, ETC1_A, ETC2_RGB, ETC2_RGBA "
                                    "(current is %1)")
                            .arg(GEnumInfo<SB::OutputFormat>::toString(requested)));
        mSettings->setOutputFormat(requested);
        // The pixel formats in this list switch alpha handling to PremultiplyAlpha; a later alpha
        // option still overrides it.
        static constexpr std::array withoutAlpha{SB::RGB888,   SB::RGB565, SB::PVRTCI_2BPP_RGB, SB::PVRTCI_4BPP_RGB,
                                                 SB::ETC1_RGB, SB::ETC1_A, SB::ETC2_RGB};
        if (std::ranges::count(withoutAlpha, requested))
            mSettings->setAlphaHandling(SB::PremultiplyAlpha);
    }
    if (isSet(QStringLiteral("dither-type")))
        mSettings->setDitherType(
            EnumOptionValues<SB::DitherType>(QStringLiteral("--dither-type")).parse(stringValue(QStringLiteral("dither-type"))));
    if (isSet(QStringLiteral("opt565")))
        throw Error(QObject::tr("--opt565 is no longer supported, please use --pixel-format RGB565 instead."));
    if (isSet(QStringLiteral("opt4444")))
        throw Error(QObject::tr("--opt4444 is no longer supported, please use --pixel-format RGBA4444 instead."));
    // Applied after --dither-type, so these switches win, and among several of them the later
    // table entry wins, e.g. "--dither-fs --dither-atkinson" gives Atkinson.
    static const std::pair<const char *, SB::DitherType> ditherSwitches[] = {
        {"dither", SB::FloydSteinberg},          {"dither-fs", SB::FloydSteinberg},
        {"dither-none-nn", SB::NearestNeighbour}, {"dither-none-linear", SB::Linear},
        {"dither-fs-alpha", SB::FloydSteinbergAlpha}, {"dither-atkinson", SB::Atkinson},
        {"dither-atkinson-alpha", SB::AtkinsonAlpha},
    };
    for (const auto &[option, dither] : ditherSwitches)
        if (isSet(QLatin1String(option)))
            mSettings->setDitherType(dither);
    // Validated after every dither source, including the png8 default, against what the current
    // pixel format allows; the error lists the allowed names.
    if (mSettings->supportsDithering()) {
        const QList<SB::DitherType> allowed = mSettings->availableDitherTypes();
        if (!allowed.contains(mSettings->ditherType())) {
            QStringList names;
            for (SB::DitherType type : allowed)
                names.append(GEnumInfo<SB::DitherType>::toString(type));
            //: A list of dither type names follows the text
            throw Error(QObject::tr("Dither type not allowed for this pixel format. Use one of ")
                        + names.join(QStringLiteral(", ")));
        }
    }

    // The last one set wins, and --alpha-handling is checked last.
    if (isSet(QStringLiteral("disable-clean-transparency")))
        mSettings->setAlphaHandling(SB::KeepTransparentPixels);
    if (isSet(QStringLiteral("reduce-border-artifacts")))
        mSettings->setAlphaHandling(SB::ReduceBorderArtifacts);
    if (isSet(QStringLiteral("premultiply-alpha")))
        mSettings->setAlphaHandling(SB::PremultiplyAlpha);
    if (isSet(QStringLiteral("alpha-handling")))
        mSettings->setAlphaHandling(EnumOptionValues<SB::AlphaHandling>(QStringLiteral("--alpha-handling"))
                                        .parse(stringValue(QStringLiteral("alpha-handling"))));
    if (isSet(QStringLiteral("dpi")))
        mSettings->setDpi(uintValue(QStringLiteral("dpi"), 0, UINT_MAX));
    if (isSet(QStringLiteral("jpg-quality"))) {
        // The help offers -1 for the default and 0..100; the project default is 80.
        const qint32 quality = intValue(QStringLiteral("jpg-quality"), -1, 100);
        mSettings->setJpgQuality(quality < 0 ? 80u : unsigned(quality));
    }
    // --flip-y and the deprecated --flip-pvr set the same flag, and either one warns when the
    // texture format is not a container format.
    const bool flipY = isSet(QStringLiteral("flip-y"));
    const bool flipPvr = isSet(QStringLiteral("flip-pvr"));
    if (flipY)
        mSettings->setFlipPVR(true);
    if (flipPvr) {
        if (mConsole)
            mConsole->warning(QObject::tr("--flip-pvr is deprecated. Please use --flip-y instead."));
        mSettings->setFlipPVR(true);
    }
    if ((flipY || flipPvr) && !mSettings->isTextureContainerFormat() && mConsole)
        //: %1 is the file extension of the texture format, e.g. png
        mConsole->warning(QObject::tr("--flip-y has no effect for texture format '%1'; only hardware texture formats "
                                      "(pvr, ktx, ktx2, zktx, astc, basis, dds, pkm) are flipped.")
                              .arg(textureFormatExtensions(mSettings->textureFormat())));
    if (isSet(QStringLiteral("heuristic-mask")))
        mSettings->globalSpriteSettings()->setHeuristicMask(true);
    if (isSet(QStringLiteral("background-color")))
        mSettings->setBackgroundColor(colorValue(QStringLiteral("background-color")));
    if (isSet(QStringLiteral("content-protection")))
        mSettings->contentProtection()->setKey(readContentProtectionKey(stringValue(QStringLiteral("content-protection"))));

    // The stored key is validated even without the option. An empty key skips every check;
    // otherwise it needs exactly 32 hex digits, and then only the pvr3ccz texture format is
    // accepted.
    const QString key = mSettings->contentProtection()->key();
    if (key.isEmpty())
        return;
    if (key.size() != 32)
        throw Error(QObject::tr("ContentProtection key must be 128 bit - 32 hex digits"));
    if (!isHexText(key))
        throw Error(QObject::tr("ContentProtection key must be 128 bit - 32 hex digits [0-9A-F]"));
    if (mSettings->textureFormat() != SB::pvr3ccz)
        throw Error(QObject::tr("ContentProtection currently only supported for .pvr.ccz"));
}

// --normalmap-filter and --normalmap-suffix turn normal map packing on and autodetection off,
// while --normalmap-sheet and --pack-normalmaps only turn packing on and leave autodetection as it
// was.
void CommandLineParser::readNormalMapOptions()
{
    if (isSet(QStringLiteral("normalmap-filter"))) {
        mSettings->setNormalMapFilter(stringValue(QStringLiteral("normalmap-filter")));
        mSettings->setPackNormalMaps(true);
        mSettings->setAutodetectNormalMaps(false);
    }
    if (isSet(QStringLiteral("normalmap-suffix"))) {
        mSettings->setNormalMapSuffix(stringValue(QStringLiteral("normalmap-suffix")));
        mSettings->setPackNormalMaps(true);
        mSettings->setAutodetectNormalMaps(false);
    }
    if (isSet(QStringLiteral("normalmap-sheet"))) {
        mSettings->setNormalMapSheetFileName(GFileName(stringValue(QStringLiteral("normalmap-sheet"))));
        mSettings->setPackNormalMaps(true);
    }
    if (isSet(QStringLiteral("pack-normalmaps")))
        mSettings->setPackNormalMaps(true);
}

// Appends rather than replaces, so entries already in the list stay and the command-line values
// are added after them.
void CommandLineParser::appendOptionValues(const QString &name, StringList &list) const
{
    if (!isSet(name))
        return;
    for (const QString &value : OutOfMemorySafe::frozenList(values(name)))
        list.append(value);
}

// Reads output file names, pivot, save path and input files, and returns the final mode:
// SaveProject when --save was given, otherwise ForcedPack with --force-publish, otherwise Pack.
int CommandLineParser::readDataOptions(const DataExporterInfo *format, bool hasProjectFile)
{
    if (isSet(QStringLiteral("texturepath")))
        mSettings->setTextureSubPath(stringValue(QStringLiteral("texturepath")));
    if (isSet(QStringLiteral("trim-sprite-names")))
        mSettings->setTrimSpriteNames(true);
    if (isSet(QStringLiteral("prepend-folder-name")))
        mSettings->setPrependSmartFolderName(true);
    if (isSet(QStringLiteral("enable-cache-busting")))
        mSettings->setEnableCacheBusting(true);
    appendOptionValues(QStringLiteral("ignore-files"), *mSettings->ignoreFileList());
    appendOptionValues(QStringLiteral("replace"), *mSettings->replaceList());

    // For each file type the exporter declares, "<kind>-file" sets its name. Without that option
    // and without a project file, a non-optional kind gets "out." plus its first extension, e.g. a
    // kind whose first extension is json becomes out.json; with a project file the kind keeps its
    // stored name.
    for (const QString &kind : OutOfMemorySafe::frozenList(format->fileTypeNames())) {
        const QString option = kind + QStringLiteral("-file");
        if (isGeneratedOptionSet(option)) {
            mSettings->setDataFileNameOfType(kind, stringValue(option));
            continue;
        }
        const FileTypeInfo *type = format->fileTypeInfo(kind);
        if (hasProjectFile || (type && type->isOptional()))
            continue;
        // A kind without extensions keeps its name; there is nothing to build a default from.
        if (type && !type->fileExtensions().isEmpty())
            mSettings->setDataFileNameOfType(kind, QStringLiteral("out.") + type->fileExtensions().first());
    }
    // Checked after the loop, so --data replaces the main file type's name even when its
    // "<kind>-file" option was given.
    if (isSet(QStringLiteral("data")))
        mSettings->setDataFileNameOfType(format->mainFileTypeName(), stringValue(QStringLiteral("data")));

    if (isSet(QStringLiteral("default-pivot-point"))) {
        QPointF point = pointValue(QStringLiteral("default-pivot-point"));
        // A sprite origin of 1 mirrors y, e.g. "0.3,0.2" is stored as (0.3, 0.8).
        if (format->spriteOrigin() == 1)
            point.setY(1.0 - point.y());
        const SpriteSettingsPtr &sprites = mSettings->globalSpriteSettings();
        sprites->setDefaultPivotPoint(point);
        sprites->setWritePivotPoints(true);
    }
    const bool forcePublish = isSet(QStringLiteral("force-publish"));
    // --plist changes the data format after format was chosen, and names the main file type of
    // that earlier format.
    if (isSet(QStringLiteral("plist"))) {
        const QString value = stringValue(QStringLiteral("plist"));
        if (mConsole)
            mConsole->warning(
                QObject::tr("\"--plist\" is deprecated. Please use \"--data <filename> --format cocos2d\" instead."));
        mSettings->setDataFormat(QStringLiteral("cocos2d"));
        mSettings->setDataFileNameOfType(format->mainFileTypeName(), value);
    }
    if (isSet(QStringLiteral("save")))
        mSavePath = stringValue(QStringLiteral("save"));
    // Every positional argument is added as an input to the "default" group.
    const QStringList inputs = positionalArguments();
    if (!inputs.isEmpty())
        mSettings->addFiles(QStringLiteral("default"), inputs);

    // --save takes precedence over --force-publish.
    if (!mSavePath.isEmpty())
        return SaveProject;
    return forcePublish ? ForcedPack : Pack;
}

// Overwrites the settings with fixed values for a single-image conversion: the "spritesheet-only"
// data format, no rotation, aliasing, trimming or extrusion, and a grid layout of any size up to
// 32768. It needs one input and at most one output; other counts return ConvertTextureUsage
// without reading further options.
int CommandLineParser::readConvertTextureOptions()
{
    mSettings->setDataFormat(QStringLiteral("spritesheet-only"));
    mSettings->setAllowRotation(false);
    mSettings->setAutoAliasEnabled(false);
    mSettings->setMaxTextureSize(QSize(32768, 32768));
    mSettings->globalSpriteSettings()->setTrimMode(SpriteSettings::None);
    mSettings->globalSpriteSettings()->setExtrude(0);
    mSettings->algorithmSettings()->setAlgorithm(AlgorithmSettings::Grid);
    mSettings->algorithmSettings()->setSizeConstraints(AlgorithmSettings::AnySize);

    const QStringList files = positionalArguments();
    if (files.isEmpty() || files.size() > 2)
        return ConvertTextureUsage;
    const QString input = files.at(0);
    mSettings->addFiles(QStringLiteral("default"), {input});
    QString output = files.size() > 1 ? files.at(1) : QString();
    // Set before deriveTextureFormat, which reads the format from this name; an empty output
    // leaves nothing to derive from, hence the error unless --texture-format is given.
    mSettings->setTextureFileName(GFileName(output));

    if (isSet(QStringLiteral("texture-format"))) {
        mSettings->setTextureFormatName(stringValue(QStringLiteral("texture-format")));
        if (mSettings->textureFormat() == SB::png8)
            mSettings->setDitherType(SB::PngQuantLow);
    } else if (output.isEmpty()) {
        throw Error(QObject::tr("Either specify output file or use --texture-format"));
    } else {
        deriveTextureFormat();
    }

    // Without an output file the name is built from the input's directory and complete base name
    // plus the format's extension, e.g. art/hero.png with extension E becomes art/hero.E. A given
    // output must end in that extension, compared lower-case with the last suffix or the complete
    // suffix, so a two-part extension also matches.
    const QString ext = textureFormatExtensions(mSettings->textureFormat());
    if (output.isEmpty()) {
        const QFileInfo in(input);
        output = in.path() + QLatin1Char('/') + in.completeBaseName() + QLatin1Char('.') + ext;
        mSettings->setTextureFileName(GFileName(output));
    } else {
        const QFileInfo out(output);
        if (out.suffix().toLower() != ext && out.completeSuffix().toLower() != ext)
            //: %1 is the output file's extension, %2 the extension the texture format needs, %3 the name of that texture format
            throw Error(QObject::tr("Output file extension '%1' doesn't match '%2' (--texture-format %3)")
                            .arg(out.suffix(), ext, mSettings->textureFormatName()));
    }
    // readAlgorithmOptions is not run in this mode, so these two algorithm options are read here;
    // the other conversion options come from the padding/trim and texture groups.
    if (isSet(QStringLiteral("size-constraints")))
        mSettings->algorithmSettings()->setSizeConstraintsName(stringValue(QStringLiteral("size-constraints")));
    if (isSet(QStringLiteral("force-squared")))
        mSettings->algorithmSettings()->setForceSquared(true);
    readPaddingAndTrimOptions();
    readTextureOptions();
    return ConvertTexture;
}

// Does nothing when no help printer is set.
void CommandLineParser::printHelp() const
{
    if (mHelpPrinter)
        mHelpPrinter();
}

// Throws one Error for the first kind of problem found: unknown options (after printing help),
// positional arguments in a mode that takes none, misuse of project files, or a pack run with
// nothing to pack (after printing help).
void CommandLineParser::checkUnusedArguments(int mode, int projectFileCount)
{
    const QStringList unknown = unknownOptionNames();
    if (!unknown.isEmpty()) {
        printHelp();
        QStringList lines;
        // Names are listed without their dashes, so a one-letter name gets "-" and longer ones
        // "--", e.g. "x" becomes -x and "foo" becomes --foo.
        for (const QString &name : unknown)
            lines.append(QStringLiteral("Unknown argument: %1%2")
                             .arg(name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--"), name));
        lines.append(QStringLiteral("Please check parameters or visit %1 for a newer version").arg(productWebAddress()));
        throw Error(lines.join(QLatin1Char('\n')));
    }
    static constexpr std::array takePositional{Pack, ForcedPack, ConvertTexture, ImageCompare, SaveProject};
    const QStringList positional = positionalArguments();
    if (!positional.isEmpty() && !std::ranges::count(takePositional, mode))
        throw Error(QStringLiteral("Unexpected positional arguments: %1").arg(positional.join(QStringLiteral(", "))));
    // --save needs exactly one project file, and only the pack, forced pack and save modes accept
    // project files at all.
    if (projectFileCount > 0) {
        if (mode == SaveProject && projectFileCount != 1)
            throw Error(QStringLiteral("--save can only be used with a single .mws file"));
        if (mode != Pack && mode != ForcedPack && mode != SaveProject)
            throw Error(QStringLiteral("Unexpected .mws file argument"));
    }
    // Without a project file a pack run needs input files; mSettings is tested because only
    // process sets it.
    if (projectFileCount == 0 && (mode == Pack || mode == ForcedPack) && mSettings && mSettings->inputFiles().isEmpty()) {
        printHelp();
        throw Error(QStringLiteral("No files specified for processing."));
    }
}
