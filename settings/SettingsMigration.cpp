// Upgrade of settings read from project files of older layouts, one file version at a time,
// and the fixes that depend on the data format and on the version of the writing program.

#include "settings/SettingsReaderWriter.h"

#include "exporters/DataExporterInfo.h"
#include "exporters/DataExporterRegistry.h"
#include "exporters/ExporterPropertyInfo.h"
#include "qrv_tools/core/Error.h"
#include "qrv_tools/core/XmlDataReader.h"
#include "settings/OutputFileNames.h"
#include "settings/Settings.h"

#include <QPointF>

namespace {

bool writtenBefore(const Settings &settings, const char *version)
{
    return compareVersions(settings.mosaicryVersion(), QString::fromLatin1(version)) < 0;
}

bool isEnclosedInSlashes(const QString &text)
{
    return text.startsWith(QLatin1Char('/')) && text.endsWith(QLatin1Char('/'));
}

QString stripSlashes(const QString &text)
{
    return text.size() < 2 ? QString() : text.mid(1, text.size() - 2);
}

// A suffix that spans folders ("/hd/") names the innermost such folder; any other suffix is
// replaced in the file-name part only, so a folder that happens to contain it stays intact.
QString replaceInPath(const QString &path, const QString &oldText, const QString &newText)
{
    if (oldText.contains(QLatin1Char('/'))) {
        const qsizetype at = path.lastIndexOf(oldText);
        if (at < 0)
            return path;
        QString result = path;
        return result.replace(at, oldText.size(), newText);
    }
    const qsizetype start = fileNamePartStart(path);
    return path.left(start) + path.mid(start).replace(oldText, newText);
}

} // namespace

void SettingsReaderWriter::migrate(Settings &settings)
{
    if (settings.fileFormatVersion() > currentFileFormatVersion) {
        //: %1 is the version that saved the file; MWS is the project file type
        throw Error(tr("This file was created with a newer version of Mosaicry (%1).<br/>Can't load MWS file.")
                        .arg(settings.mosaicryVersion()));
    }
    migrateFromVersion0(settings);
    migrateFromVersion1(settings);
    migrateFromVersion2(settings);
    migrateFromVersion3(settings);
    migratePixiJs(settings);
    migrateLibGdxLegacyOutput(settings);
    migrateUnityPivotPoints(settings);
    migrateFromVersion4(settings);
    migrateFromVersion5(settings);
}

void SettingsReaderWriter::migrateFromVersion0(Settings &settings)
{
    if (settings.fileFormatVersion() != 0)
        return;
    settings.setFileFormatVersion(1);
    settings.algorithmSettings()->setSizeConstraints(settings.allowFreeSize() ? AlgorithmSettings::AnySize
                                                                              : AlgorithmSettings::POT);
    const SpriteSettingsPtr &sprites = settings.globalSpriteSettings();
    sprites->setTrimMode(sprites->trim()   ? SpriteSettings::Trim
                         : sprites->crop() ? SpriteSettings::CropKeepPos
                                           : SpriteSettings::None);
}

void SettingsReaderWriter::migrateFromVersion1(Settings &settings)
{
    if (settings.fileFormatVersion() != 1)
        return;
    settings.setFileFormatVersion(2);
    const DataExporterInfo *info = DataExporterRegistry::instance()->find(settings.dataFormat());
    if (info && !info->mainFileTypeName().isEmpty())
        settings.setDataFileNameOfType(info->mainFileTypeName(), settings.dataFileName().path());
}

void SettingsReaderWriter::migrateFromVersion2(Settings &settings)
{
    if (settings.fileFormatVersion() != 2)
        return;
    settings.setFileFormatVersion(3);

    const AutoSDSettingsListPtr &variants = settings.autoSDSettings();
    const bool wasEmpty = variants->isEmpty();
    const AutoSDSettingsPtr main = AutoSDSettingsPtr::create(nullptr);
    variants->prepend(main);
    const bool spriteKit = settings.dataFormat() == QLatin1String("spritekit");

    if (wasEmpty) {
        if (spriteKit) {
            for (const char *suffix : {"@2x", "@3x", "~iphone", "~ipad", "@2x~iphone", "@2x~ipad", "@3x~iphone"}) {
                const AutoSDSettingsPtr variant = AutoSDSettingsPtr::create(nullptr);
                variant->setExtension(QString::fromLatin1(suffix));
                variant->setSpriteFilter(QString::fromLatin1(suffix));
                variants->append(variant);
            }
        }
    } else {
        const QString extension = settings.mainExtension();
        if (spriteKit) {
            main->setExtension(extension);
            replaceInFileNames(settings, extension, QString());
        } else if (isEnclosedInSlashes(extension)) {
            main->setExtension(stripSlashes(extension));
            for (int i = 1; i < variants->size(); ++i) {
                const AutoSDSettingsPtr variant = variants->at(i);
                if (isEnclosedInSlashes(variant->extension()))
                    variant->setExtension(stripSlashes(variant->extension()));
            }
            replaceInFileNames(settings, extension, QStringLiteral("/{v}/"));
        } else if (extension.endsWith(QLatin1Char('.'))) {
            main->setExtension(extension.chopped(1));
            for (int i = 1; i < variants->size(); ++i) {
                const AutoSDSettingsPtr variant = variants->at(i);
                if (variant->extension().endsWith(QLatin1Char('.')))
                    variant->setExtension(variant->extension().chopped(1));
            }
            replaceInFileNames(settings, extension, QStringLiteral("{v}."));
        } else {
            main->setExtension(extension);
            replaceInFileNames(settings, extension, QStringLiteral("{v}"));
        }
    }
    settings.setCleanTransparentPixels(true);
}

void SettingsReaderWriter::migrateFromVersion3(Settings &settings)
{
    if (settings.fileFormatVersion() != 3)
        return;

    const SpriteSettingsPtr &sprites = settings.globalSpriteSettings();
    switch (sprites->pivotPoint()) {
    case SpriteSettings::TopCenter: sprites->setDefaultPivotPoint(QPointF(0.5, 0)); break;
    case SpriteSettings::TopRight: sprites->setDefaultPivotPoint(QPointF(1, 0)); break;
    case SpriteSettings::CenterLeft: sprites->setDefaultPivotPoint(QPointF(0, 0.5)); break;
    case SpriteSettings::Center: break;
    case SpriteSettings::CenterRight: sprites->setDefaultPivotPoint(QPointF(1, 0.5)); break;
    case SpriteSettings::BottomLeft: sprites->setDefaultPivotPoint(QPointF(0, 1)); break;
    case SpriteSettings::BottomCenter: sprites->setDefaultPivotPoint(QPointF(0.5, 1)); break;
    case SpriteSettings::BottomRight: sprites->setDefaultPivotPoint(QPointF(1, 1)); break;
    default: sprites->setDefaultPivotPoint(QPointF(0, 0)); break;
    }

    const SettingsBase::DitherType dither = settings.ditherType();
    if (settings.textureFormat() == SettingsBase::png
        && (dither == SettingsBase::PngQuantLow || dither == SettingsBase::PngQuantMedium
            || dither == SettingsBase::PngQuantHigh)) {
        settings.setTextureFormat(SettingsBase::png8);
    }

    settings.setAlphaHandling(settings.premultiplyAlpha()          ? SettingsBase::PremultiplyAlpha
                              : settings.reduceBorderArtifacts()  ? SettingsBase::ReduceBorderArtifacts
                              : settings.cleanTransparentPixels() ? SettingsBase::ClearTransparentPixels
                                                                  : SettingsBase::KeepTransparentPixels);

    const AlgorithmSettingsPtr &algorithm = settings.algorithmSettings();
    if (algorithm->forceWordAligned() && algorithm->sizeConstraints() == AlgorithmSettings::AnySize)
        algorithm->setSizeConstraints(AlgorithmSettings::WordAligned);

    settings.setFileFormatVersion(4);
}

void SettingsReaderWriter::migratePixiJs(Settings &settings)
{
    if (settings.dataFormat() != QLatin1String("pixijs"))
        return;
    const bool resetPivots = writtenBefore(settings, "4.8.2");
    settings.setDataFormat(QStringLiteral("pixijs4"));
    if (!resetPivots)
        return;
    settings.globalSpriteSettings()->setDefaultPivotPoint(QPointF(0, 0));
    for (const IndividualSpriteSettingsPtr &sprite : std::as_const(settings.individualSpriteSettings()->entries()))
        sprite->setPivotPoint(QPointF(0, 0));
}

void SettingsReaderWriter::migrateLibGdxLegacyOutput(Settings &settings)
{
    const QString format = settings.dataFormat();
    if (format != QLatin1String("libgdx") && format != QLatin1String("spine"))
        return;
    if (!writtenBefore(settings, "7.7.2") || settings.exporterProperties()->size() != 0)
        return;
    const DataExporterInfo *info = DataExporterRegistry::instance()->find(format);
    const ExporterPropertyInfo *property = info ? info->findProperty(QStringLiteral("legacy-output")) : nullptr;
    if (!property)
        return;
    settings.exporterProperties()->insert(property->settingsKey(), ExporterPropertyPtr::create(nullptr));
    settings.setExporterPropertyValue(QStringLiteral("legacy-output"), QStringLiteral("true"));
}

void SettingsReaderWriter::migrateUnityPivotPoints(Settings &settings)
{
    if (writtenBefore(settings, "4.2.1") && settings.dataFormat() == QLatin1String("unity-texture2d"))
        settings.globalSpriteSettings()->setWritePivotPoints(true);
}

void SettingsReaderWriter::migrateFromVersion4(Settings &settings)
{
    if (settings.fileFormatVersion() != 4)
        return;

    switch (settings.pvrCompressionQuality()) {
    case SettingsBase::PVR_QUALITY_VERY_LOW: settings.setPvrQualityLevel(0); break;
    case SettingsBase::PVR_QUALITY_LOW: settings.setPvrQualityLevel(2); break;
    case SettingsBase::PVR_QUALITY_HIGH: settings.setPvrQualityLevel(4); break;
    case SettingsBase::PVR_QUALITY_BEST: settings.setPvrQualityLevel(7); break;
    default: settings.setPvrQualityLevel(3); break;
    }

    switch (settings.etc1CompressionQuality()) {
    case SettingsBase::ETC1_QUALITY_LOW:
    case SettingsBase::ETC1_QUALITY_LOW_PERCEPTUAL: settings.setEtc1QualityLevel(40); break;
    case SettingsBase::ETC1_QUALITY_HIGH:
    case SettingsBase::ETC1_QUALITY_HIGH_PERCEPTUAL: settings.setEtc1QualityLevel(70); break;
    }

    switch (settings.etc2CompressionQuality()) {
    case SettingsBase::ETC2_QUALITY_LOW:
    case SettingsBase::ETC2_QUALITY_LOW_PERCEPTUAL: settings.setEtc2QualityLevel(40); break;
    case SettingsBase::ETC2_QUALITY_HIGH:
    case SettingsBase::ETC2_QUALITY_HIGH_PERCEPTUAL: settings.setEtc2QualityLevel(70); break;
    }

    settings.setFileFormatVersion(5);
}

void SettingsReaderWriter::migrateFromVersion5(Settings &settings)
{
    if (settings.fileFormatVersion() != 5)
        return;
    settings.addFiles(QStringLiteral("default"), settings.fileList()->values());
    settings.setMultiPackMode(settings.multiPack() ? SettingsBase::MultiPackAuto : SettingsBase::MultiPackOff);
    settings.setFileFormatVersion(6);
}

void SettingsReaderWriter::migrateLegacyPacker(Settings &settings)
{
    if (writtenBefore(settings, "9.0.0") && settings.algorithmSettings()->algorithm() == AlgorithmSettings::Polygon)
        settings.algorithmSettings()->polygon()->setLegacyPacker(true);
}

void SettingsReaderWriter::replaceInFileNames(Settings &settings, const QString &oldText, const QString &newText)
{
    if (oldText.isEmpty())
        return;
    settings.setTextureFileName(GFileName(replaceInPath(settings.textureFileName().path(), oldText, newText)));
    for (const DataFilePtr &file : std::as_const(settings.dataFileNames()->entries()))
        file->setName(GFileName(replaceInPath(file->name().path(), oldText, newText)));
}
