// Saving, loading and creating projects, and the stored default settings of new projects.

#include "settings/SettingsReaderWriter.h"

#include "exporters/DataExporterInfo.h"
#include "qrv_tools/core/Error.h"
#include "qrv_tools/core/FileTools.h"
#include "qrv_tools/core/GLogStream.h"
#include "qrv_tools/core/GlobalSettings.h"
#include "qrv_tools/core/XmlDataReader.h"
#include "qrv_tools/core/XmlDataWriter.h"
#include "settings/AutoSDSettings.h"
#include "settings/Settings.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>

namespace {

// Variant names end up in output paths; only a name that survived migration clean may stay.
void checkVariantNames(const Settings &settings, const QString &fileName)
{
    for (const AutoSDSettingsPtr &variant : *settings.autoSDSettings()) {
        try {
            AutoSDSettings::checkVariantName(variant->extension());
        } catch (const Error &e) {
            throw Error(e.message(), fileName.isEmpty() ? QString() : fileName, -1);
        }
    }
}

const char *const defaultSettingsKey = "defaultSettings";

SettingsReaderWriter::WarningHandler &warningHandler()
{
    static SettingsReaderWriter::WarningHandler handler;
    return handler;
}

void showWarning(const QString &text, const QString &informativeText)
{
    if (warningHandler())
        warningHandler()(text, informativeText);
    else
        qrvWarning() << text << informativeText;
}

bool startsAsXml(QByteArray head)
{
    // Editors on some systems put a byte-order mark in front of the declaration.
    if (head.startsWith("\xEF\xBB\xBF"))
        head.remove(0, 3);
    return head.startsWith("<?xml");
}

} // namespace

void SettingsReaderWriter::setWarningHandler(const WarningHandler &handler)
{
    warningHandler() = handler;
}

void SettingsReaderWriter::writeSettings(QIODevice *device, const QSharedPointer<Settings> &settings)
{
    settings->setMosaicryVersion(QCoreApplication::applicationVersion());
    settings->setFileFormatVersion(currentFileFormatVersion);
    XmlDataWriter writer(settings->projectDir(), device);
    writer.beginData();
    settings->serialize(writer);
    writer.close();
}

void SettingsReaderWriter::save(const QString &fileName, const QSharedPointer<Settings> &settings)
{
    // Rendered whole first; the new file replaces the old one only once it is on disk. A
    // missing folder is not made.
    if (!QFileInfo(fileName).absoluteDir().exists())
        throw Error(tr("Can't save %1").arg(fileName));
    const QDir oldDir = settings->projectDir();
    const QString oldFileName = settings->projectFileName();
    const QFileInfo info(fileName);
    settings->setProjectDir(QDir(info.absolutePath()));
    settings->setProjectFileName(info.absoluteFilePath());
    try {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        writeSettings(&buffer, settings);
        FileTools::writeFileAtomically(fileName, bytes);
    } catch (const Error &e) {
        settings->setProjectDir(oldDir);
        settings->setProjectFileName(oldFileName);
        throw Error(tr("Can't save %1").arg(fileName) + QStringLiteral(": ") + e.message());
    }
    settings->setChanged(false, "SettingsReaderWriter::save");
}

void SettingsReaderWriter::readSettings(const XmlDataReader &root, Settings &settings)
{
    root.firstChild().readSerializable(QStringLiteral("Settings"), settings);
}

void SettingsReaderWriter::replaceEmptyFileNames(Settings &settings, const QDir &projectDir)
{
    const QString folder = projectDir.absolutePath();
    for (const SpriteSheetPtr &sheet : std::as_const(settings.fileLists()->entries())) {
        const FilenameListPtr &files = sheet->files();
        for (int i = 0; i < files->size(); ++i) {
            if (files->at(i).isEmpty())
                files->replace(i, GFileName(folder));
        }
    }
}

void SettingsReaderWriter::loadInto(Settings &settings, const QString &fileName, QString &warnings)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw Error(tr("Can't open file %1 for reading: %2").arg(fileName, file.errorString()));
    if (file.size() == 0)
        throw Error(tr("File %1 is empty: it is not a project file.").arg(fileName));
    // Anything else that is not XML may be any file or a damaged one; only the old binary
    // projects are a known case, and nothing tells them apart from the rest.
    if (!startsAsXml(file.peek(8)))
        throw Error(tr("File %1 is not a project file, or it is damaged: project files are XML documents "
                       "(project files in the old binary format are no longer supported).")
                        .arg(fileName));

    const QFileInfo info(fileName);
    const QDir projectDir(info.absolutePath());
    const XmlDataReader reader(projectDir, &file);

    settings.beginChangeBatch();
    try {
        settings.setDefaults();
        readSettings(reader, settings);
        if (!settings.dataExporterInfo()) {
            throw Error(tr("The data exporter with the id \"%1\" was not found on this system.<br/>If you are using a "
                           "custom exporter make sure the preferences path points to the directory where it is "
                           "stored.")
                            .arg(settings.dataFormat()));
        }
        replaceEmptyFileNames(settings, projectDir);
        settings.setProjectFileName(info.absoluteFilePath());
        migrate(settings);
        checkVariantNames(settings, fileName);
        migrateLegacyPacker(settings);
        settings.setLoadedWithLegacyPacker(settings.algorithmSettings()->polygon()->legacyPacker());
        settings.setProjectDir(projectDir);
        settings.setDataFormat(settings.dataExporterInfo()->id(), true);

        if (settings.globalSpriteSettings()->innerPadding() != 0) {
            warnings = tr("Inner padding no longer supported, please use shape padding and trim margin instead!<br/>");
            settings.globalSpriteSettings()->setInnerPadding(0);
        }
        if (settings.textureFileName().path().endsWith(QLatin1String(".atf"), Qt::CaseInsensitive)
            && FileTools::readFile(fileName, false).contains("<enum type=\"SettingsBase::TextureFormat\">atf</enum>")) {
            warnings = tr("ATF texture format no longer supported!");
        }
    } catch (const Error &e) {
        settings.endChangeBatch(QStringLiteral("bulk: SettingsReaderWriter::staticLoad"));
        if (e.file().isNull())
            throw Error(e.message(), fileName); // the user must learn which project failed
        throw;
    } catch (...) {
        settings.endChangeBatch(QStringLiteral("bulk: SettingsReaderWriter::staticLoad"));
        throw;
    }
    settings.endChangeBatch(QStringLiteral("bulk: SettingsReaderWriter::staticLoad"));
    settings.setChanged(false, "SettingsReaderWriter::staticLoad");
}

void SettingsReaderWriter::staticLoad(const QSharedPointer<Settings> &settings, const QString &fileName,
                                      QString &warnings)
{
    // Read into a fresh object and take it over only on success, so a broken file never
    // costs the project that is open.
    QString loadWarnings;
    const QSharedPointer<Settings> loaded = read(fileName, loadWarnings);
    adopt(settings, *loaded);
    warnings = loadWarnings;
}

QSharedPointer<Settings> SettingsReaderWriter::read(const QString &fileName, QString &warnings)
{
    const QSharedPointer<Settings> loaded = QSharedPointer<Settings>::create();
    QString loadWarnings;
    loadInto(*loaded, fileName, loadWarnings);
    warnings = loadWarnings;
    return loaded;
}

void SettingsReaderWriter::adopt(const QSharedPointer<Settings> &settings, const Settings &loaded)
{
    settings->beginChangeBatch();
    settings->assignFrom(loaded);
    settings->setProjectDir(loaded.projectDir());
    settings->setProjectFileName(loaded.projectFileName());
    settings->setLoadedWithLegacyPacker(loaded.loadedWithLegacyPacker());
    settings->setChanged(true, "SettingsReaderWriter::staticLoad");
    emit settings->onExporterChanged();
    settings->endChangeBatch(QStringLiteral("bulk: SettingsReaderWriter::staticLoad"));
    settings->setChanged(false, "SettingsReaderWriter::staticLoad");
}

void SettingsReaderWriter::staticNew(const QSharedPointer<Settings> &settings, const QString &dataFormat)
{
    const QByteArray stored = GlobalSettings().value(QLatin1String(defaultSettingsKey), QByteArray()).toByteArray();

    settings->beginChangeBatch();
    try {
        bool fromStoredDefaults = false;
        if (!stored.isEmpty()) {
            try {
                newFromStoredDefaults(*settings, stored);
                fromStoredDefaults = true;
            } catch (const Error &e) {
                showWarning(tr("Failed to load default settings"),
                            //: "Save defaults" is a menu command: use its translation
                            e.fullMessage() + tr("<br><br>Use \"Save defaults\" to update your default settings!"));
            }
        }
        if (!fromStoredDefaults) {
            settings->setDefaults();
            settings->setDataFormat(dataFormat, true);
            settings->applyExporterDefaults(true);
            if (settings->dataExporterInfo()->supportsMultiPack())
                settings->setMultiPackMode(SettingsBase::MultiPackAuto);
        }
        settings->algorithmSettings()->polygon()->setLegacyPacker(false);
        settings->setLoadedWithLegacyPacker(false);
        // A new project has no file yet: saving must not overwrite the previous project's.
        settings->setProjectFileName(QString());
    } catch (...) {
        settings->endChangeBatch(QStringLiteral("bulk: SettingsReaderWriter::staticNew"));
        throw;
    }
    settings->endChangeBatch(QStringLiteral("bulk: SettingsReaderWriter::staticNew"));
    settings->setChanged(false, "SettingsReaderWriter::staticNew");
}

void SettingsReaderWriter::newFromStoredDefaults(Settings &settings, const QByteArray &stored)
{
    settings.setDefaults();
    QBuffer buffer;
    buffer.setData(stored);
    buffer.open(QIODevice::ReadOnly);
    // Names in the defaults are relative to the project they were saved from; resolve them
    // against this project's folder, not wherever the process happens to run.
    const XmlDataReader reader(settings.projectDir(), &buffer);
    readSettings(reader, settings);
    buffer.close();
    migrate(settings);
    checkVariantNames(settings, QString());

    const SpriteSheetMapPtr &sheets = settings.fileLists();
    sheets->clear();
    sheets->insert(QStringLiteral("default"), SpriteSheetPtr::create(nullptr));
    settings.setTextureFileName(GFileName());
    settings.dataFileNames()->clear();
    settings.individualSpriteSettings()->clear();

    const DataExporterInfo *info = settings.dataExporterInfo();
    if (!info)
        throw Error(tr("Unknown exporter"));
    settings.setDataFormat(info->id(), true);
}

void SettingsReaderWriter::saveDefaultSettings(const QSharedPointer<Settings> &settings)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    writeSettings(&buffer, settings);
    buffer.close();
    GlobalSettings().setValue(QLatin1String(defaultSettingsKey), QString::fromUtf8(bytes));
}
