// Base of every data format description: fields, file kinds, icons and the settings rules
// that every format shares.

#include "exporters/DataExporterInfo.h"

#include "exporters/ExporterPropertyInfo.h"
#include "exporters/FileTypeInfo.h"
#include "qrv_tools/Error.h"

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
    QStringList candidates{mId};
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

QString DataExporterInfo::versionKey() const
{
    // __DATE__ pads a one-digit day with a blank ("Nov  2 2026"), which is the wanted form.
    return QStringLiteral("%1,%2").arg(QLatin1String(__DATE__), QLatin1String(__TIME__));
}

// Interim: the settings records these rules change are not part of this build yet.
void DataExporterInfo::applyDefaultSettings(const ExportSettingsPtr &, bool) const
{
    throw Error(QStringLiteral("Format defaults cannot be applied by this build."));
}

void DataExporterInfo::restrictSettings(const ExportSettingsPtr &) const
{
    throw Error(QStringLiteral("Format restrictions cannot be applied by this build."));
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
