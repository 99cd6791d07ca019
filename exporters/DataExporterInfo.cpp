// Base of every data format description: fields, file kinds, icons and the settings rules
// that every format shares.

#include "exporters/DataExporterInfo.h"

#include "exporters/BuildStamp.h"
#include "exporters/ExporterPropertyInfo.h"
#include "exporters/FileTypeInfo.h"
#include "qrv_tools/core/Error.h"
#include "qrv_tools/core/OutOfMemorySafe.h"
#include "settings/Settings.h"

#include <QFile>

DataExporterInfo::DataExporterInfo(const QString &id, const QString &displayName, const QString &description)
    : mId(id), mDisplayName(displayName), mDescription(description)
{
}

DataExporterInfo::~DataExporterInfo()
{
    qDeleteAll(mProperties);
    qDeleteAll(mFileTypes);
}

QString DataExporterInfo::iconPath() const
{
    if (!mIconPath.isNull())
        return mIconPath;
    QStringList candidates = OutOfMemorySafe::listOf({mId});
    candidates += mNameAliases;
    for (const QString &name : std::as_const(candidates)) {
        for (const char *suffix : {".svg", ".png"}) {
            const QString path = QStringLiteral(":/framework_icons/") + name + QLatin1String(suffix);
            if (QFile::exists(path))
                return path;
        }
    }
    return QStringLiteral(":/framework_icons/default.png");
}

QIcon DataExporterInfo::icon() const { return QIcon(iconPath()); }

QStringList DataExporterInfo::searchTerms() const
{
    QStringList terms;
    for (const FileTypeInfo *kind : mFileTypes)
        terms << kind->fileExtensions() << kind->plainDisplayName();
    return terms;
}

QString DataExporterInfo::versionKey() const
{
    return buildStamp();
}

void DataExporterInfo::applyDefaultSettings(const ExportSettingsPtr &settings, bool withProject) const
{
    settings->beginChangeBatch();
    try {
        const auto sprites = settings->globalSpriteSettings();
        const auto algorithm = settings->algorithmSettings();
        settings->setAllowRotation(mSupportsRotation);
        sprites->setTrimMode(mSupportsTrimming ? SpriteSettingsEnums::Trim : SpriteSettingsEnums::None);
        algorithm->setSizeConstraints(mSupportsNPOT ? AlgorithmSettingsEnums::AnySize : AlgorithmSettingsEnums::POT);
        algorithm->setForceSquared(false);
        algorithm->setAlgorithm(AlgorithmSettingsEnums::MaxRects);
        sprites->setTrimMargin(1);
        sprites->setExtrude(1);
        settings->setShapePadding(0);
        settings->setBorderPadding(0);
        if (!withProject)
            settings->setPvrQualityLevel(3);
        if (settings->autoSDSettings()->isEmpty())
            settings->autoSDSettings()->append(AutoSDSettingsPtr::create());
    } catch (...) {
        settings->endChangeBatch(QStringLiteral("bulk: DataExporterInfo::applyDefaultSettings"));
        throw;
    }
    settings->endChangeBatch(QStringLiteral("bulk: DataExporterInfo::applyDefaultSettings"));
}

void DataExporterInfo::restrictSettings(const ExportSettingsPtr &settings) const
{
    const auto sprites = settings->globalSpriteSettings();
    const auto algorithm = settings->algorithmSettings();
    if (settings->allowRotation() && !mSupportsRotation)
        settings->setAllowRotation(false);
    if (sprites->trimMode() == SpriteSettingsEnums::Polygon && !mSupportsPolygonPacking)
        sprites->setTrimMode(SpriteSettingsEnums::Trim);
    if (sprites->trimMode() == SpriteSettingsEnums::Trim && !mSupportsTrimming)
        sprites->setTrimMode(SpriteSettingsEnums::None);
    if (sprites->writePivotPoints() && !mSupportsPivotPoint)
        sprites->setWritePivotPoints(false);
    if (algorithm->sizeConstraints() == AlgorithmSettingsEnums::AnySize && !mSupportsNPOT)
        algorithm->setSizeConstraints(AlgorithmSettingsEnums::POT);
    if (algorithm->algorithm() == AlgorithmSettingsEnums::Polygon && !mSupportsPolygonPacking)
        algorithm->setAlgorithm(AlgorithmSettingsEnums::MaxRects);

    const auto dataFiles = settings->dataFileNames();
    const QStringList kinds = fileTypeNames();
    for (const QString &key : OutOfMemorySafe::frozenList(dataFiles->keys())) {
        if (!kinds.contains(key))
            dataFiles->remove(key);
    }
    for (const QString &kind : kinds) {
        if (!dataFiles->contains(kind))
            dataFiles->insert(kind, DataFilePtr::create());
    }

    const auto values = settings->exporterProperties();
    QStringList unclaimed = values->keys();
    for (const ExporterPropertyInfo *property : mProperties) {
        const QString key = property->settingsKey();
        if (unclaimed.removeOne(key))
            continue;
        auto value = ExporterPropertyPtr::create();
        value->setValue(property->defaultValue());
        values->insert(key, value);
    }
    for (const QString &key : std::as_const(unclaimed))
        values->remove(key);
}

QString DataExporterInfo::infoMessage(int index) const { return mInfoMessages.value(index); }

void DataExporterInfo::setInfoMessage(int index, const QString &text)
{
    if (index < 0)
        return;
    while (mInfoMessages.size() <= index)
        mInfoMessages.append(QString());
    mInfoMessages[index] = text;
}

QList<ExporterPropertyInfo *> DataExporterInfo::properties() const { return mProperties; }

QList<VariantPreset> DataExporterInfo::variantPresets() const { return {}; }

QString DataExporterInfo::exporterDir() const { return QString(); }

void DataExporterInfo::throwWriterUnavailable() const
{
    throw Error(tr("The data format %1 cannot be written by this version.").arg(mId));
}

void DataExporterInfo::addFileType(FileTypeInfo *fileType)
{
    for (const FileTypeInfo *existing : std::as_const(mFileTypes)) {
        if (existing->name() == fileType->name()) {
            const QString name = fileType->name();
            delete fileType; // ownership was handed over; a refused kind must not leak
            //: %1 is the id of a data format, %2 the internal name of a kind of output file
            throw Error(QObject::tr("Exporter %1: Filetype %2 already set").arg(mId, name));
        }
    }
    mFileTypes.append(fileType);
    if (mMainFileTypeName.isEmpty())
        mMainFileTypeName = fileType->name();
}

void DataExporterInfo::addProperty(ExporterPropertyInfo *property) { mProperties.append(property); }

QStringList DataExporterInfo::fileTypeNames() const
{
    QStringList names;
    for (const FileTypeInfo *type : mFileTypes)
        names.append(type->name());
    return names;
}

FileTypeInfo *DataExporterInfo::fileTypeInfo(const QString &name) const
{
    for (FileTypeInfo *type : mFileTypes) {
        if (type->name() == name)
            return type;
    }
    throw Error(QObject::tr("No info found for datatype %1").arg(name));
}

ExporterPropertyInfo *DataExporterInfo::findProperty(const QString &name) const
{
    for (ExporterPropertyInfo *property : mProperties) {
        if (property->name() == name)
            return property;
    }
    return nullptr;
}
