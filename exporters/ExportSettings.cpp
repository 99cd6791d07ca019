// Derived settings queries of the exporters, computed from the stored settings record.

#include "exporters/ExportSettings.h"

#include "exporters/DataExporterInfo.h"
#include "exporters/DataExporterRegistry.h"
#include "settings/SettingsBase.h"
#include "settings/TextureFormatQueries.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace exportSettings {

DataExporterInfo *dataExporterInfo(const SettingsBase &settings)
{
    return DataExporterRegistry::instance()->find(settings.dataFormat());
}

int variantCount(const SettingsBase &settings)
{
    const auto list = settings.autoSDSettings();
    return list ? int(list->items().size()) : 0;
}

QString variantExtension(const SettingsBase &settings, int variantIndex)
{
    if (variantIndex < 0)
        return QString();
    return settings.autoSDSettings()->items().at(variantIndex)->extension();
}

QString dataFileNameOfType(const SettingsBase &settings, const QString &fileTypeName)
{
    const auto names = settings.dataFileNames();
    if (!names || !names->contains(fileTypeName))
        return QString();
    const auto entry = names->value(fileTypeName);
    return entry ? QString(entry->name()) : QString();
}

bool hasMainDataFile(const SettingsBase &settings)
{
    const DataExporterInfo *info = dataExporterInfo(settings);
    if (!info || info->mainFileTypeName().isEmpty())
        return false;
    const auto names = settings.dataFileNames();
    return names && names->contains(info->mainFileTypeName());
}

QString mainDataFile(const SettingsBase &settings)
{
    const DataExporterInfo *info = dataExporterInfo(settings);
    return info ? dataFileNameOfType(settings, info->mainFileTypeName()) : QString();
}

QString defaultTextureFileName(const SettingsBase &settings)
{
    const DataExporterInfo *info = dataExporterInfo(settings);
    if (!info || info->mainFileTypeName().isEmpty())
        return QString();
    QString name = dataFileNameOfType(settings, info->mainFileTypeName());
    if (name.isEmpty())
        return name;
    if (info->usesSeparateTextureBaseName())
        name = insertIntoFileName(name, QStringLiteral("-texture"));
    const QString suffix = QFileInfo(name).suffix();
    if (!suffix.isEmpty())
        name.chop(suffix.size());
    if (name.endsWith(QLatin1Char('.')))
        name.chop(1);
    if (settings.multiPackMode() == SettingsBaseEnums::MultiPackManual && !name.contains(QLatin1String("{n}"))
        && !name.contains(QLatin1String("{n1}")))
        name += QStringLiteral("-{n}");
    if (variantCount(settings) >= 2 && !name.contains(QLatin1String("{v}")))
        name += QStringLiteral("{v}");
    return name + QLatin1Char('.') + textureFormatExtensions(settings.textureFormat());
}

QString defaultNormalMapFileName(const SettingsBase &settings)
{
    QString name = settings.textureFileName();
    if (name.isEmpty())
        name = defaultTextureFileName(settings);
    if (name.isEmpty())
        return name;
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot < 0)
        return name + QStringLiteral("_n");
    return name.insert(dot, QStringLiteral("_n"));
}

QStringList inputFiles(const SettingsBase &settings)
{
    QStringList files;
    const auto sheets = settings.fileLists();
    if (!sheets)
        return files;
    for (const auto &sheet : sheets->entries())
        files += sheet->files()->values();
    return files;
}

QStringList manualSheetNames(const SettingsBase &settings)
{
    const auto sheets = settings.fileLists();
    return sheets ? QStringList(sheets->keys()) : QStringList();
}

QString insertIntoFileName(const QString &name, const QString &text)
{
    static const QRegularExpression kPlaceholder(QStringLiteral("[-_]?\\{(n|n1|v)\\}"));
    const QString folder = QFileInfo(name).path();
    const qsizetype fileStart =
        (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\'))) ? folder.size() + 1 : 0;
    const QRegularExpressionMatch match = kPlaceholder.match(name, fileStart);
    qsizetype at;
    if (match.hasMatch()) {
        at = match.capturedStart();
    } else {
        at = name.lastIndexOf(QLatin1Char('.'));
        if (at < 0 || at < fileStart)
            at = name.size();
        else if (name.endsWith(QLatin1String(".pvr.ccz")) || name.endsWith(QLatin1String(".pvr.gz")))
            at -= 4;
    }
    QString result = name;
    return result.insert(at, text);
}

} // namespace exportSettings
