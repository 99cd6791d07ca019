// Process-wide registry of data format descriptions.

#include "exporters/DataExporterRegistry.h"
#include "qrv_tools/core/OutOfMemorySafe.h"

#include "exporters/DataExporterInfo.h"
#include "exporters/DataExporterInfoAGK.h"
#include "exporters/DataExporterInfoBHive.h"
#include "exporters/DataExporterInfoCEGUI.h"
#include "exporters/DataExporterInfoCSS.h"
#include "exporters/DataExporterInfoCocos2d.h"
#include "exporters/DataExporterInfoFlame.h"
#include "exporters/DataExporterInfoGideros.h"
#include "exporters/DataExporterInfoJSON.h"
#include "exporters/DataExporterInfoJSONOptimized.h"
#include "exporters/DataExporterInfoLibGdx.h"
#include "exporters/DataExporterInfoMoai.h"
#include "exporters/DataExporterInfoSheetOnly.h"
#include "exporters/DataExporterInfoSlick2D.h"
#include "exporters/DataExporterInfoSparrow.h"
#include "exporters/DataExporterInfoSpine.h"
#include "exporters/DataExporterInfoSpriteKitObjC.h"
#include "exporters/DataExporterInfoSpriteKitSwift.h"
#include "exporters/DataExporterInfoXML.h"
#include "exporters/FileTypeInfo.h"
#include "qrv_tools/core/DirectoryScanner.h"
#include "qrv_tools/core/Error.h"
#include "qrv_tools/core/GlobalSettings.h"
#include "qrv_tools/shell/GApplicationAddons.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace {

DataExporterRegistry *gInstance = nullptr;
DataExporterRegistry::TemplateExporterFactory gTemplateFactory;

QString origin(const DataExporterInfo *info)
{
    const QString dir = info->exporterDir();
    return dir.isNull() ? QStringLiteral("internal") : dir;
}

} // namespace

DataExporterRegistry *DataExporterRegistry::instance()
{
    if (!gInstance)
        gInstance = new DataExporterRegistry();
    return gInstance;
}

void DataExporterRegistry::destroyInstance()
{
    delete gInstance;
    gInstance = nullptr;
}

void DataExporterRegistry::setTemplateExporterFactory(TemplateExporterFactory factory)
{
    gTemplateFactory = std::move(factory);
}

DataExporterRegistry::DataExporterRegistry()
{
    for (int variant : {0, 1, 2, 3})
        add(new DataExporterInfoCocos2d(variant));
    add(new DataExporterInfoSparrow());
    add(new DataExporterInfoLibGdx());
    add(new DataExporterInfoSpine());
    add(new DataExporterInfoFlame());
    // "unity" stands between "json" and "json-array", as format lists have always shown it.
    for (int variant : {0, 2, 1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12})
        add(new DataExporterInfoJSON(variant));
    add(new DataExporterInfoJSONOptimized(0));
    add(new DataExporterInfoCSS());
    add(new DataExporterInfoGideros());
    add(new DataExporterInfoCEGUI());
    add(new DataExporterInfoAGK());
    add(new DataExporterInfoSlick2D());
    add(new DataExporterInfoMoai());
    add(new DataExporterInfoBHive());
    add(new DataExporterInfoXML(0));
    add(new DataExporterInfoSpriteKitObjC());
    add(new DataExporterInfoSpriteKitSwift());
    add(new DataExporterInfoSheetOnly());
}

DataExporterRegistry::~DataExporterRegistry() { qDeleteAll(mExporters); }

void DataExporterRegistry::add(DataExporterInfo *info)
{
    const DataExporterInfo *existing = find(info->id());
    if (!existing) {
        mExporters.append(info);
        return;
    }
    const QString message = QStringLiteral("Conflicting exporter name \"%1\" exists twice:\n  %2\nand\n  %3")
                                .arg(info->id(), origin(info), origin(existing));
    delete info;
    throw Error(message);
}

DataExporterInfo *DataExporterRegistry::find(const QString &id) const
{
    for (DataExporterInfo *info : mExporters) {
        if (info->id() == id || info->nameAliases().contains(id))
            return info;
    }
    return nullptr;
}

QStringList DataExporterRegistry::ids() const
{
    QStringList result;
    for (const DataExporterInfo *info : mExporters)
        result.append(info->id());
    return result;
}

QList<DataExporterInfo *> DataExporterRegistry::sortedByName() const
{
    QList<DataExporterInfo *> sorted = mExporters;
    // Stable, so equal names keep the registry's order and the result is the same every run.
    std::stable_sort(sorted.begin(), sorted.end(), [](const DataExporterInfo *a, const DataExporterInfo *b) {
        return a->displayName().toLower() < b->displayName().toLower();
    });
    return sorted;
}

QList<DataExporterInfo *> DataExporterRegistry::findAll(const QStringList &ids) const
{
    QList<DataExporterInfo *> result;
    for (const QString &id : ids) {
        if (DataExporterInfo *info = find(id))
            result.append(info);
    }
    return result;
}

QList<DataExporterInfo *> DataExporterRegistry::genericFormats() const
{
    return findAll({QStringLiteral("json-array"), QStringLiteral("json"), QStringLiteral("xml")});
}

QList<DataExporterInfo *> DataExporterRegistry::popularFormats() const
{
    return findAll({QStringLiteral("spritesheet-only"), QStringLiteral("unity-texture2d"), QStringLiteral("phaser"),
                    QStringLiteral("cocos2d-x"), QStringLiteral("pixijs4"), QStringLiteral("godot-spritesheet"),
                    QStringLiteral("unreal-paper2d"), QStringLiteral("spine"), QStringLiteral("libgdx")});
}

QStringList DataExporterRegistry::dataFileExtensions()
{
    QStringList extensions;
    for (const DataExporterInfo *info : instance()->sortedByName()) {
        for (const FileTypeInfo *type : OutOfMemorySafe::frozenList(info->fileTypes()))
            extensions += type->fileExtensions();
    }
    std::sort(extensions.begin(), extensions.end());
    extensions.erase(std::unique(extensions.begin(), extensions.end()), extensions.end());
    return extensions;
}

bool DataExporterRegistry::loadExporters(const QString &folder)
{
    loadApplicationExporters();
    loadCustomExporters();
    if (!folder.isEmpty())
        scanFolder(folder);
    return mLoadErrors.isEmpty();
}

namespace {
QString applicationExportersFolder()
{
    return QDir::cleanPath(resourcesDir().absolutePath()) + QStringLiteral("/exporters");
}
} // namespace

void DataExporterRegistry::loadApplicationExporters()
{
    scanFolder(applicationExportersFolder());
}

bool DataExporterRegistry::isShippedWithProgram(const QString &id) const
{
    const DataExporterInfo *info = find(id);
    if (!info)
        return false;
    const QString folder = info->exporterDir();
    return folder.isEmpty() || QDir::cleanPath(folder).startsWith(applicationExportersFolder() + QLatin1Char('/'));
}

void DataExporterRegistry::loadCustomExporters()
{
    const QString folder = GlobalSettings().customExporterPath();
    if (!folder.isEmpty())
        scanFolder(folder);
}

void DataExporterRegistry::scanFolder(const QString &folder)
{
    if (!gTemplateFactory)
        return;
    for (const QFileInfo &entry : DirectoryScanner().subFolders(QDir(folder))) {
        const QString path = QDir::cleanPath(entry.absoluteFilePath());
        if (mScannedFolders.contains(path))
            continue;
        mScannedFolders.insert(path);
        try {
            if (DataExporterInfo *info = gTemplateFactory(path))
                add(info);
        } catch (const Error &e) {
            mLoadErrors.append(e.fullMessage());
        }
    }
}
