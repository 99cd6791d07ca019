// Project settings: sheets, data file names, data format, variant maths, format rules and
// default output names on top of the stored record.

#include "settings/Settings.h"
#include "settings/VariantMaths.h"

#include "exporters/DataExporterInfo.h"
#include "exporters/DataExporterRegistry.h"
#include "exporters/ExporterPropertyInfo.h"
#include "qrv_tools/core/ChangeBatch.h"
#include "qrv_tools/core/Error.h"
#include "settings/OutputFileNames.h"
#include "settings/TextureFormatQueries.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <algorithm>
#include <cmath>

namespace {

const bool registeredSettings = registerSerializableType(QStringLiteral("Settings"), &Settings::create)
                        && qRegisterMetaType<Settings *>("Settings*") != 0;

QString normalisedPath(const QString &path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

using OF = SettingsBaseEnums::OutputFormat;
using DT = SettingsBaseEnums::DitherType;

bool isReducedColourFormat(OF format)
{
    return format == SettingsBaseEnums::RGBA4444 || format == SettingsBaseEnums::RGBA5551
           || format == SettingsBaseEnums::RGBA5555 || format == SettingsBaseEnums::RGB565;
}

} // namespace

Settings::Settings() : SettingsBase(nullptr), mProjectDir(QDir::current())
{
    ChangeBatchScope batch(QStringLiteral("bulk: Settings::Settings"));
    setMosaicryVersion(QCoreApplication::applicationVersion());
    autoSDSettings()->append(AutoSDSettingsPtr::create(nullptr));
    setChanged(false, "Settings::Settings");
}

Settings::~Settings() = default;

QSharedPointer<GSerializable> Settings::create()
{
    return QSharedPointer<Settings>::create();
}

QSharedPointer<GSerializable> Settings::clone() const
{
    return cloneSettings();
}

QSharedPointer<Settings> Settings::cloneSettings() const
{
    QSharedPointer<Settings> copy = qSharedPointerCast<Settings>(deepCopy());
    copy->mProjectFileName = mProjectFileName;
    copy->mLoadedWithLegacyPacker = mLoadedWithLegacyPacker;
    // Relative names of the copy (written by a job, say) must resolve like the original's.
    copy->mProjectDir = mProjectDir;
    return copy;
}

QSharedPointer<Settings> Settings::selfPointer()
{
    if (QSharedPointer<Settings> self = sharedFromThis())
        return self;
    // Not held by a shared pointer (a stack object): lend a non-owning one for the call.
    return QSharedPointer<Settings>(this, [](Settings *) {});
}

void Settings::addFiles(const QString &sheetName, const QStringList &paths)
{
    const SpriteSheetMapPtr &sheets = fileLists();
    const bool isNew = !sheets->contains(sheetName);
    const SpriteSheetPtr sheet = isNew ? SpriteSheetPtr::create(nullptr) : sheets->value(sheetName);
    const FilenameListPtr &files = sheet->files();

    ChangeBatchScope batch(QStringLiteral("bulk: Settings::addFiles"));
    if (isNew)
        sheets->insert(sheetName, sheet);
    for (const QString &path : paths) {
        const QString normalised = normalisedPath(path);
        const bool present = std::any_of(files->begin(), files->end(), [&](const GFileName &entry) {
            return normalisedPath(entry.path()) == normalised;
        });
        if (!present)
            files->append(GFileName(normalised));
    }
}

void Settings::removeFiles(const QString &sheetName, const QStringList &paths)
{
    const SpriteSheetPtr sheet = fileLists()->value(sheetName);
    const FilenameListPtr &files = sheet->files();

    ChangeBatchScope batch(QStringLiteral("bulk: Settings::removeFiles"));
    for (const QString &path : paths) {
        const QString normalised = normalisedPath(path);
        QList<GFileName> matches;
        for (const GFileName &entry : *files) {
            if (normalisedPath(entry.path()) == normalised)
                matches.append(entry);
        }
        if (matches.isEmpty())
            files->removeAll(GFileName(path)); // still marks the list, as every removal does
        for (const GFileName &entry : std::as_const(matches))
            files->removeAll(entry);
    }
}

QStringList Settings::inputFiles() const
{
    QStringList result;
    for (const SpriteSheetPtr &sheet : std::as_const(fileLists()->entries()))
        result += sheet->files()->values();
    return result;
}

QMap<QString, QStringList> Settings::sheetFileLists() const
{
    QMap<QString, QStringList> result;
    const auto &entries = fileLists()->entries();
    for (auto it = entries.constBegin(); it != entries.constEnd(); ++it) {
        QStringList files = it.value()->files()->values();
        std::sort(files.begin(), files.end());
        result.insert(it.key(), files);
    }
    return result;
}

bool Settings::hasInputFiles() const
{
    const auto &entries = fileLists()->entries();
    return std::any_of(entries.begin(), entries.end(),
                       [](const SpriteSheetPtr &sheet) { return !sheet->files()->isEmpty(); });
}

QString Settings::dataFileNameOfType(const QString &kind) const
{
    const GFileNameMapPtr &names = dataFileNames();
    return names->contains(kind) ? names->value(kind)->name().path() : QString();
}

void Settings::setDataFileNameOfType(const QString &kind, const QString &fileName)
{
    const GFileNameMapPtr &names = dataFileNames();
    if (!names->contains(kind))
        names->insert(kind, DataFilePtr::create(nullptr));
    names->value(kind)->setName(GFileName(fileName));
}

DataFilePtr Settings::mainDataFile() const
{
    const DataExporterInfo *info = dataExporterInfo();
    return dataFileNames()->value(info ? info->mainFileTypeName() : QString());
}

bool Settings::hasMainDataFile() const
{
    const DataExporterInfo *info = dataExporterInfo();
    return info && !info->mainFileTypeName().isEmpty() && dataFileNames()->contains(info->mainFileTypeName());
}

void Settings::setDataFormat(const QString &id, bool force)
{
    if (!force && id == dataFormat())
        return;
    DataExporterRegistry *registry = DataExporterRegistry::instance();
    DataExporterInfo *info = registry->find(id);
    if (!info) {
        //: %1 is the data format id given, %2 a list of the known ids
        throw Error(tr("Unknown format: %1\nAvailable formats: %2").arg(id, registry->ids().join(QStringLiteral(", "))));
    }
    ChangeBatchScope batch(QStringLiteral("bulk: Settings::setDataFormat"));
    info->restrictSettings(selfPointer());
    SettingsBase::setDataFormat(id);
    emit onExporterChanged();
}

void Settings::setDataFormat(const QString &id)
{
    setDataFormat(id, false);
}

void Settings::applyExporterDefaults(bool withProject)
{
    DataExporterInfo *info = dataExporterInfo();
    if (!info)
        throw Error(tr("Unknown data exporter format: %1").arg(dataFormat()));
    info->applyDefaultSettings(selfPointer(), withProject);
}

DataExporterInfo *Settings::dataExporterInfo() const
{
    return DataExporterRegistry::instance()->find(dataFormat());
}

ExporterPropertyPtr Settings::exporterProperty(const QString &name) const
{
    const DataExporterInfo *info = dataExporterInfo();
    const ExporterPropertyInfo *property = info ? info->findProperty(name) : nullptr;
    if (!property || !exporterProperties()->contains(property->settingsKey()))
        throw ErrorDoesNotExist(QStringLiteral("Exporter property not found: ") + name);
    return exporterProperties()->value(property->settingsKey());
}

QString Settings::exporterPropertyValue(const QString &name) const
{
    return exporterProperty(name)->value();
}

void Settings::setExporterPropertyValue(const QString &name, const QString &value)
{
    exporterProperty(name)->setValue(value);
}

bool Settings::pivotPointsEnabled() const
{
    const DataExporterInfo *info = dataExporterInfo();
    return info && info->supportsPivotPoint() && globalSpriteSettings()->trimMode() != SpriteSettings::Crop;
}

double Settings::clampedScale() const
{
    return clampedSpriteScale(globalSpriteSettings()->scale());
}

bool Settings::hasScalingVariants() const
{
    return autoSDSettings()->size() > 1;
}

bool Settings::hasVariantAtFullScale() const
{
    const double global = clampedScale();
    return std::any_of(autoSDSettings()->begin(), autoSDSettings()->end(), [&](const AutoSDSettingsPtr &v) {
        return std::abs(v->scale() * global - 1.0) <= 0.001;
    });
}

double Settings::maxVariantScale() const
{
    double result = 0;
    for (const AutoSDSettingsPtr &v : *autoSDSettings())
        result = std::max(result, v->scale() * clampedScale());
    return result;
}

double Settings::minVariantScale() const
{
    double result = 100000;
    for (const AutoSDSettingsPtr &v : *autoSDSettings())
        result = std::min(result, v->scale() * clampedScale());
    return result;
}

unsigned int Settings::variantBaseFactor() const
{
    QList<VariantScale> variants;
    for (const AutoSDSettingsPtr &v : *autoSDSettings())
        variants.append({v->scale(), v->acceptFractionalValues()});
    return ::variantBaseFactor(int(commonDivisorX()), int(commonDivisorY()), variants, clampedScale());
}

QString Settings::variantExtension(int variantIndex) const
{
    return variantIndex == -1 ? QString() : autoSDSettings()->at(variantIndex)->extension();
}

IndividualSpriteSettingsPtr Settings::newIndividualSpriteSettings() const
{
    IndividualSpriteSettingsPtr result = IndividualSpriteSettingsPtr::create(nullptr);
    result->setPivotPoint(globalSpriteSettings()->defaultPivotPoint());
    return result;
}

void Settings::setMaxTextureWidth(int width)
{
    setMaxTextureSize(QSize(width, maxTextureSize().height()));
}

void Settings::setMaxTextureHeight(int height)
{
    setMaxTextureSize(QSize(maxTextureSize().width(), height));
}

void Settings::setFixedTextureWidth(int width)
{
    setFixedTextureSize(QSize(width, fixedTextureSize().height()));
}

void Settings::setFixedTextureHeight(int height)
{
    setFixedTextureSize(QSize(fixedTextureSize().width(), height));
}

void Settings::setPadding(unsigned int padding)
{
    setShapePadding(padding);
    setBorderPadding(padding);
}

QString Settings::defaultTextureFileName() const
{
    const DataExporterInfo *info = dataExporterInfo();
    if (!info)
        return QString();
    QString name = dataFileNameOfType(info->mainFileTypeName());
    if (info->mainFileTypeName().isEmpty() || name.isEmpty())
        return QString();
    // "--data /dev/null" makes no sheet among the devices.
    name = outsideDeviceFolder(name);
    if (info->usesSeparateTextureBaseName())
        name = insertIntoFileName(name, QStringLiteral("-texture"));
    name.chop(QFileInfo(name).suffix().size());
    if (name.endsWith(QLatin1Char('.')))
        name.chop(1);
    if (multiPackMode() == MultiPackManual && !name.contains(QLatin1String("{n}"))
        && !name.contains(QLatin1String("{n1}")))
        name += QLatin1String("-{n}");
    if (autoSDSettings()->size() >= 2 && !name.contains(QLatin1String("{v}")))
        name += QLatin1String("{v}");
    return name + QLatin1Char('.') + textureFormatExtensions(textureFormat());
}

QString Settings::defaultNormalMapFileName() const
{
    QString name = textureFileName().path();
    if (name.isEmpty())
        name = defaultTextureFileName();
    if (name.isEmpty())
        return name;
    const QString outside = outsideDeviceFolder(name);
    // A device's name has no extension ("/dev/null"); a file made in its place needs one.
    const bool fromDevice = outside != name;
    name = outside;
    // In front of the whole extension of the file-name part: "sheet_n.pvr.ccz", and a dot
    // in a folder name is no extension.
    const qsizetype extension = fileExtensionStart(name);
    name.insert(extension, QLatin1String("_n"));
    if (fromDevice && extension == name.size() - 2)
        name += QLatin1Char('.') + textureFormatExtensions(textureFormat());
    return name;
}

void Settings::setTextureFormat(SettingsBaseEnums::TextureFormat format)
{
    if (format == textureFormat())
        return;
    ChangeBatchScope batch(QStringLiteral("bulk: Settings::setTextureFormat"));
    SettingsBase::setTextureFormat(format);
    adjustDitherType();
    if (!textureFileName().isEmpty())
        setTextureFileName(GFileName(textureFileNameForFormat(textureFileName().path(), format)));
    if (textureFormatSupportsAlpha() && outputFormat() == RGB888)
        setOutputFormat(RGBA8888);
    else
        setOutputFormat(outputFormat());
}

void Settings::setOutputFormat(SettingsBaseEnums::OutputFormat format)
{
    const QList<OF> allowed = availableOutputFormats();
    if (!allowed.contains(format))
        format = allowed.first();
    if (format == outputFormat())
        return;
    ChangeBatchScope batch(QStringLiteral("bulk: Settings::setOutputFormat"));
    SettingsBase::setOutputFormat(format);
    adjustDitherType();
    if (::isPvrtcFormat(format))
        algorithmSettings()->setSizeConstraints(AlgorithmSettings::POT);
}

QList<SettingsBaseEnums::OutputFormat> Settings::availableOutputFormats() const
{
    return ::availableOutputFormats(textureFormat());
}

QList<SettingsBaseEnums::DitherType> Settings::availableDitherTypes() const
{
    if (textureFormat() == png8)
        return {PngQuantLow, PngQuantMedium, PngQuantHigh};
    if (isReducedColourFormat(outputFormat()))
        return {NearestNeighbour, Linear, FloydSteinberg, FloydSteinbergAlpha, Atkinson, AtkinsonAlpha};
    return {};
}

void Settings::adjustDitherType()
{
    const DT current = ditherType();
    DT adjusted = current;
    if (textureFormat() == png8) {
        if (current == NearestNeighbour || current == Linear)
            adjusted = PngQuantLow;
        else if (current == FloydSteinberg || current == FloydSteinbergAlpha || current == Atkinson
                 || current == AtkinsonAlpha)
            adjusted = PngQuantHigh;
    } else if (isReducedColourFormat(outputFormat())) {
        if (current == PngQuantLow)
            adjusted = Linear;
        else if (current == PngQuantMedium || current == PngQuantHigh)
            adjusted = FloydSteinberg;
    }
    setDitherType(adjusted);
}

bool Settings::isPngTextureFormat() const { return textureFormat() == png || textureFormat() == png8; }
bool Settings::isJpgTextureFormat() const { return textureFormat() == jpg; }
bool Settings::isWebpTextureFormat() const { return textureFormat() == webp; }
bool Settings::isPvrTextureFormat() const
{
    return textureFormat() == pvr3 || textureFormat() == pvr3gz || textureFormat() == pvr3ccz;
}
bool Settings::isKtxTextureFormat() const { return textureFormat() == ktx || textureFormat() == zktx; }
bool Settings::isKtx2TextureFormat() const { return textureFormat() == ktx2; }
bool Settings::isAstcTextureFormat() const { return textureFormat() == astc; }
bool Settings::isBasisTextureFormat() const { return textureFormat() == basis; }
bool Settings::isDdsTextureFormat() const { return textureFormat() == dds; }
bool Settings::isPkmTextureFormat() const { return textureFormat() == pkm; }
bool Settings::isTgaTextureFormat() const { return textureFormat() == tga; }
bool Settings::isTiffTextureFormat() const { return textureFormat() == tiff; }
bool Settings::isTextureContainerFormat() const { return ::isTextureContainerFormat(textureFormat()); }
bool Settings::textureFormatSupportsAlpha() const
{
    return textureFormat() != jpg && textureFormat() != bmp && textureFormat() != pkm;
}
bool Settings::is32BitOutputFormat() const { return outputFormat() == RGBA8888 || outputFormat() == BGRA8888; }
bool Settings::isPvrtcOutputFormat() const { return ::isPvrtcFormat(outputFormat()); }
bool Settings::isEtc1OutputFormat() const { return outputFormat() == ETC1_RGB || outputFormat() == ETC1_A; }
bool Settings::isEtc2OutputFormat() const { return outputFormat() == ETC2_RGB || outputFormat() == ETC2_RGBA; }
bool Settings::isDxtOutputFormat() const { return ::isDxtFormat(outputFormat()); }
bool Settings::isAstcOutputFormat() const { return outputFormat() >= ASTC_4x4 && outputFormat() <= ASTC_12x12; }
bool Settings::isBasisOutputFormat() const
{
    return outputFormat() == BASISU_ETC1S || outputFormat() == BASISU_UASTC;
}
bool Settings::supportsDithering() const { return !availableDitherTypes().isEmpty(); }
