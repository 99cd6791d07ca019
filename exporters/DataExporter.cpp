// Write sequence and output naming shared by every data format.

#include "exporters/DataExporter.h"

#include "exporters/DataExporterInfo.h"
#include "exporters/DataFileWriteContext.h"
#include "exporters/ExporterPropertyInfo.h"
#include "exporters/FileTypeInfo.h"
#include "exporters/LiteralEscaping.h"
#include "packer/AbortJob.h"
#include "qrv_tools/core/Error.h"
#include "qrv_tools/core/FaultInjection.h"
#include "qrv_tools/core/FileTools.h"
#include "qrv_tools/core/ILogListener.h"
#include "qrv_tools/core/PublishTransaction.h"
#include "qrv_tools/core/StdHash.h"
#include "qrv_tools/core/TrailingDigits.h"
#include "qrv_tools/core/WorkerPool.h"
#include "qrv_tools/lib_imageio/ImageExporter.h"
#include "settings/OutputFileNames.h"
#include "settings/Settings.h"
#include "sprites/PackedResult.h"
#include "sprites/PackedSprite.h"
#include "sprites/PackedTexture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <exception>
#include <thread>
#include <unordered_set>

namespace {

// Paints the placed sprites and writes the sheet in the project's texture format.
void writeSheetWithImageExporter(const QString &fileName, const ExportSettingsPtr &settings,
                                 const PackedTexture &sheet, ILogListener *log, const IAbortCheck *abortCheck)
{
    SheetContent content;
    content.size = sheet.size();
    content.backgroundColor = sheet.backgroundColor();
    const QList<PackedSprite> sprites = sheet.sprites();
    for (const PackedSprite &sprite : sprites)
        content.sprites.append({QPoint(sprite.x(), sprite.y()), sprite.rotatedImage()});
    writeSheetImage(fileName, *settings, content, log, abortCheck);
}

DataExporter::SheetImageWriter gSheetImageWriter = writeSheetWithImageExporter;

// Numbered probing never goes further, whatever is on disk.
constexpr int kMaxProbedSheet = 1023;

// Keeps the texts of work done beside the publishing thread until that thread sends them on.
class BufferedLog : public ILogListener
{
public:
    void activity(int level, const QString &text) override { mEntries.append({Activity, level, text}); }
    void info(const QString &text) override { mEntries.append({Info, 0, text}); }
    void warning(const QString &text) override { mEntries.append({Warning, 0, text}); }
    void error(const QString &text) override { mEntries.append({Failure, 0, text}); }

    void replayTo(ILogListener *log) const
    {
        if (!log)
            return;
        for (const Entry &e : mEntries) {
            switch (e.kind) {
            case Activity: log->activity(e.level, e.text); break;
            case Info: log->info(e.text); break;
            case Warning: log->warning(e.text); break;
            case Failure: log->error(e.text); break;
            }
        }
    }

private:
    enum Kind { Activity, Info, Warning, Failure };
    struct Entry
    {
        Kind kind;
        int level;
        QString text;
    };
    QList<Entry> mEntries;
};

const QString kN = QStringLiteral("{n}");
const QString kN1 = QStringLiteral("{n1}");
const QString kV = QStringLiteral("{v}");

bool hasSheetPlaceholder(const QString &name) { return name.contains(kN) || name.contains(kN1); }

// For writers that hand the name to a library. A folder that cannot be made is named by the
// write that follows; inside a publish the publish makes it, and removes it if the publish fails.
void makeFolderOf(const QString &fileName)
{
    try {
        FileTools::ensureParentDirectory(fileName);
    } catch (const Error &) {
    }
}

// Grown by appending: Qt 6.4 does not check the allocation of a list made from a brace list.
QList<int> variantsOf(const FileTypeInfo *fileType, int variantCount)
{
    QList<int> variants;
    if (variantCount <= 0)
        return variants;
    switch (fileType->separateAutoSDFiles()) {
    case FileTypeInfo::FirstVariant:
        variants.append(0);
        break;
    case FileTypeInfo::LastVariant:
        variants.append(variantCount - 1);
        break;
    default:
        for (int v = 0; v < variantCount; ++v)
            variants.append(v);
        break;
    }
    return variants;
}

void appendNew(QStringList &list, const QStringList &more)
{
    for (const QString &name : more) {
        if (!list.contains(name))
            list.append(name);
    }
}

} // namespace

DataExporter::DataExporter(const DataExporterInfo *info) : mInfo(info) {}

DataExporter::~DataExporter() = default;

void DataExporter::setSheetImageWriter(SheetImageWriter writer)
{
    gSheetImageWriter = writer ? std::move(writer) : SheetImageWriter(writeSheetWithImageExporter);
}

void DataExporter::formatHints(const ExportSettingsPtr &) {}

int DataExporter::maxTextureCount(const QList<PackedResult> &results)
{
    int count = 0;
    for (const PackedResult &result : results)
        count = qMax(count, int(result.textures().size()));
    return count;
}

void DataExporter::recordWrittenFile(const QString &fileName)
{
    if (!mWrittenFiles.contains(fileName))
        mWrittenFiles.append(fileName);
}

void DataExporter::removeWrittenFiles()
{
    // Inside a publish the writes were only staged: the publish drops them, and the file at the
    // final name is still the last good output.
    for (const QString &file : std::as_const(mWrittenFiles)) {
        if (!PublishTransaction::forPath(file))
            QFile::remove(file);
    }
    mWrittenFiles.clear();
}

void DataExporter::exportResult(const ExportSettingsPtr &settings, const QList<PackedResult> &results,
                                const IAbortCheck *abortCheck)
{
    mWrittenFiles.clear();
    // An abort before anything was written leaves the earlier publish as it is.
    if (abortCheck && abortCheck->abortState() != 0)
        return;
    struct AbortCheckDuringExport
    {
        const IAbortCheck *&current;
        ~AbortCheckDuringExport() { current = nullptr; }
    } during{mAbortCheck};
    mAbortCheck = abortCheck;
    const QList<SheetOutput> sheets = plannedSheets(settings, results);
    if (PublishTransaction::forPath(sheets.isEmpty() ? QString() : sheets.first().name)) {
        exportStaged(settings, results, sheets, abortCheck);
        return;
    }
    try {
        writeSheetImages(settings, sheets, abortCheck);
    } catch (const AbortException &) {
        removeWrittenFiles();
        return;
    }
    writeAllDataFiles(settings, results);
}

void DataExporter::exportStaged(const ExportSettingsPtr &settings, const QList<PackedResult> &results,
                                const QList<SheetOutput> &sheets, const IAbortCheck *abortCheck)
{
    // Every write is staged, so nothing of the last publish changes whatever order the files
    // take: the data files are written while the sheets are encoded. The data files need the
    // sheets' names first; the texts of both go out afterwards in the usual order.
    for (const SheetOutput &sheet : sheets)
        nameSheetOutput(sheet);
    ILogListener *log = mLogListener;
    BufferedLog sheetLog, dataLog;
    bool unclaimed = false;
    std::exception_ptr sheetFailure;
    std::thread sheetWriter;
    const auto writeSheets = [&] {
        try {
            // Off the publishing thread only what the publish claims is staged.
            for (const SheetOutput &sheet : sheets) {
                if (PublishTransaction::forPath(sheet.name) == nullptr
                    || (!sheet.normalName.isEmpty() && PublishTransaction::forPath(sheet.normalName) == nullptr)) {
                    unclaimed = true;
                    return;
                }
            }
            writeSheetImages(settings, sheets, abortCheck, log ? &sheetLog : nullptr, false);
        } catch (...) {
            sheetFailure = std::current_exception();
        }
    };
    try {
        sheetWriter = std::thread(writeSheets);
    } catch (const std::system_error &e) {
        throw ThreadStartError(e);
    }
    std::exception_ptr dataFailure;
    mLogListener = log ? &dataLog : nullptr;
    try {
        writeAllDataFiles(settings, results);
    } catch (...) {
        dataFailure = std::current_exception();
    }
    mLogListener = log;
    sheetWriter.join();
    if (unclaimed) {
        dataLog.replayTo(log);
        if (dataFailure)
            std::rethrow_exception(dataFailure);
        try {
            writeSheetImages(settings, sheets, abortCheck);
        } catch (const AbortException &) {
            removeWrittenFiles();
        }
        return;
    }
    sheetLog.replayTo(log);
    const QStringList dataFiles = mWrittenFiles;
    mWrittenFiles.clear();
    for (const SheetOutput &sheet : sheets) {
        recordWrittenFile(sheet.name);
        if (!sheet.normalName.isEmpty())
            recordWrittenFile(sheet.normalName);
    }
    if (sheetFailure) {
        try {
            std::rethrow_exception(sheetFailure);
        } catch (const AbortException &) {
            // The publish drops what was staged.
            removeWrittenFiles();
            return;
        }
    }
    dataLog.replayTo(log);
    for (const QString &file : dataFiles)
        recordWrittenFile(file);
    if (dataFailure)
        std::rethrow_exception(dataFailure);
}

QList<DataExporter::SheetOutput> DataExporter::plannedSheets(const ExportSettingsPtr &settings,
                                                             const QList<PackedResult> &results) const
{
    QList<SheetOutput> planned;
    const int count = maxTextureCount(results);
    for (int v = 0; v < results.size(); ++v) {
        const PackedResult &result = results.at(v);
        const QList<PackedTexture> sheets = result.textures();
        const QList<PackedTexture> normalMaps = result.normalMapTextures();
        for (int i = 0; i < sheets.size(); ++i) {
            SheetOutput out;
            out.sheet = sheets.at(i);
            out.name = textureFileName(settings, i, count, v, out.sheet.name());
            if (settings->packNormalMaps() && i < normalMaps.size()) {
                out.normalMap = normalMaps.at(i);
                out.normalName = normalMapFileName(settings, i, count, v, out.sheet.name());
            }
            planned.append(out);
        }
    }
    return planned;
}

void DataExporter::nameSheetOutput(const SheetOutput &planned)
{
    PackedTexture sheet = planned.sheet;
    sheet.setAbsoluteFileName(QFileInfo(planned.name).absoluteFilePath());
    if (planned.normalName.isEmpty())
        return;
    PackedTexture normalSheet = planned.normalMap;
    const QString absolute = QFileInfo(planned.normalName).absoluteFilePath();
    normalSheet.setAbsoluteFileName(absolute);
    sheet.setNormalMapAbsoluteFileName(absolute);
}

void DataExporter::writeSheetImages(const ExportSettingsPtr &settings, const QList<SheetOutput> &sheets,
                                    const IAbortCheck *abortCheck)
{
    writeSheetImages(settings, sheets, abortCheck, mLogListener, true);
}

// The publishing thread records and names each output as it goes; a writer beside it leaves
// both to that thread.
void DataExporter::writeSheetImages(const ExportSettingsPtr &settings, const QList<SheetOutput> &sheets,
                                    const IAbortCheck *abortCheck, ILogListener *log, bool record)
{
    for (const SheetOutput &sheet : sheets) {
        if (sheet.name.isEmpty())
            throw Error(QStringLiteral("No sprite sheet file name set."));
        makeFolderOf(sheet.name);
        FaultInjection::reach("sheet");
        gSheetImageWriter(sheet.name, settings, sheet.sheet, log, abortCheck);
        if (record)
            recordWrittenFile(sheet.name);
        if (!sheet.normalName.isEmpty()) {
            makeFolderOf(sheet.normalName);
            gSheetImageWriter(sheet.normalName, settings, sheet.normalMap, log, abortCheck);
            if (record)
                recordWrittenFile(sheet.normalName);
        }
        if (record)
            nameSheetOutput(sheet);
        if (abortCheck && abortCheck->abortState() != 0)
            throw AbortException();
    }
}

void DataExporter::writeAllDataFiles(const ExportSettingsPtr &settings, const QList<PackedResult> &results)
{
    const QList<FileTypeInfo *> fileTypes = mInfo->fileTypes();
    for (const FileTypeInfo *fileType : fileTypes) {
        const QList<int> variants = variantsOf(fileType, int(results.size()));
        for (int variant : variants)
            writeDataFiles(settings, results, fileType, variant);
    }
}

void DataExporter::writeDataFiles(const ExportSettingsPtr &settings, const QList<PackedResult> &results,
                                  const FileTypeInfo *fileType, int variantIndex)
{
    if (!fileType->hasSeparateMultiPackFiles()) {
        writeDataFile(settings, results, fileType, variantIndex, -1, QString());
        return;
    }
    const QList<PackedTexture> sheets = results.at(variantIndex).textures();
    for (int i = 0; i < sheets.size(); ++i)
        writeDataFile(settings, results, fileType, variantIndex, i, sheets.at(i).name());
}

void DataExporter::writeDataFile(const ExportSettingsPtr &settings, const QList<PackedResult> &results,
                                 const FileTypeInfo *fileType, int variantIndex, int textureIndex,
                                 const QString &textureName)
{
    const QString name = dataFileName(settings, fileType->name(), textureIndex, maxTextureCount(results),
                                      variantIndex, textureName);
    if (name.isEmpty()) {
        if (fileType->isOptional())
            return;
        //: %1 is the internal name of a kind of output file, e.g. data or header
        throw Error(tr("no file name for %1 file specified").arg(fileType->name()));
    }
    if (mLogListener)
        //: %1 is the path of the file being written
        mLogListener->activity(1, tr("Writing %1").arg(name));
    const DataFileWriteContext context(this, settings, results, variantIndex, textureIndex, fileType->name());
    makeFolderOf(name);
    FaultInjection::reach("data");
    writeData(context);
    recordWrittenFile(name);
}

QString DataExporter::expandName(const ExportSettingsPtr &settings, const QString &name, int textureIndex,
                                 int textureCount, const QString &variantExtension,
                                 const QString &textureName) const
{
    QString result = name;
    if (settings->multiPackMode() == SettingsBaseEnums::MultiPackManual) {
        // A name that every sheet shares would let the last sheet overwrite the others.
        if ((textureIndex != -1 || !textureName.isEmpty()) && !hasSheetPlaceholder(result))
            throw Error(tr("File name for multipack must contain a placeholder: {n}"));
        // The sheet name comes from the project; it must not lead the output elsewhere.
        if (textureName.contains(QLatin1Char('/')) || textureName.contains(QLatin1Char('\\'))
            || textureName.contains(QLatin1String("..")))
            //: %1 is the name of a sheet, %2 the file name pattern the sheet name is put into
            throw Error(tr("Sheet name \"%1\" must not contain \"/\", \"\\\" or \"..\": it names the output file %2")
                            .arg(textureName, name));
        result.replace(kN1, textureName);
        result.replace(kN, textureName);
        if (!variantExtension.isEmpty() && !result.contains(kV))
            throw Error(tr("File name for scaling variants must contain a placeholder: {v}"));
        result.replace(kV, variantExtension);
        return result;
    }

    const bool hasPlaceholder = hasSheetPlaceholder(result);
    bool suffixDue = false;
    if (textureIndex == -1) {
        result.remove(kN1);
        result.remove(kN);
    } else if (hasPlaceholder) {
        result.replace(kN1, QString::number(textureIndex + 1));
        result.replace(kN, QString::number(textureIndex));
    } else if (textureCount > 1) {
        suffixDue = true;
    }
    const QString beforeVariant = result;
    result.replace(kV, variantExtension);
    if (result == beforeVariant && !variantExtension.isEmpty())
        throw Error(tr("File name for scaling variants must contain a placeholder: {v}"));
    if (suffixDue)
        result = insertIntoFileName(result, QStringLiteral("-%1").arg(textureIndex));
    return result;
}

QString DataExporter::sheetName(const ExportSettingsPtr &settings, bool normalMap, int textureIndex,
                                int textureCount, int variantIndex, const QString &textureName) const
{
    QString name = normalMap ? QString(settings->normalMapSheetFileName()) : QString(settings->textureFileName());
    if (name.isEmpty())
        name = normalMap ? settings->defaultNormalMapFileName()
                         : settings->defaultTextureFileName();
    if (name.isEmpty())
        return name;
    if (settings->hasMainDataFile())
        name = sheetNameBesideDataFile(name, settings->mainDataFile()->name().path());
    return expandName(settings, name, textureIndex, textureCount,
                      settings->variantExtension(variantIndex), textureName);
}

QString DataExporter::textureFileName(const ExportSettingsPtr &settings, int textureIndex, int textureCount,
                                      int variantIndex, const QString &textureName) const
{
    return sheetName(settings, false, textureIndex, textureCount, variantIndex, textureName);
}

QString DataExporter::normalMapFileName(const ExportSettingsPtr &settings, int textureIndex, int textureCount,
                                        int variantIndex, const QString &textureName) const
{
    return sheetName(settings, true, textureIndex, textureCount, variantIndex, textureName);
}

QString DataExporter::dataFileName(const ExportSettingsPtr &settings, const QString &fileTypeName,
                                   int textureIndex, int textureCount, int variantIndex,
                                   const QString &textureName) const
{
    const QString name = settings->dataFileNameOfType(fileTypeName);
    if (name.isEmpty())
        return name;
    const FileTypeInfo *fileType = mInfo->fileTypeInfo(fileTypeName);
    const QString extension = fileType->separateAutoSDFiles() == FileTypeInfo::AllVariants
                                  ? settings->variantExtension(variantIndex)
                                  : QString();
    return expandName(settings, name, textureIndex, textureCount, extension, textureName);
}

QString DataExporter::textureReference(const ExportSettingsPtr &settings, int textureIndex, int textureCount,
                                       int variantIndex, const QString &textureName) const
{
    const QString sheet = textureFileName(settings, textureIndex, textureCount, variantIndex, textureName);
    if (mInfo->mainFileTypeName().isEmpty())
        return QFileInfo(sheet).fileName();
    const QString data = dataFileName(settings, mInfo->mainFileTypeName(), textureIndex, textureCount, variantIndex,
                                      textureName);
    return QDir(QFileInfo(data).absolutePath()).relativeFilePath(QFileInfo(sheet).absoluteFilePath());
}

QString DataExporter::textureRelativePath(const ExportSettingsPtr &settings, int textureIndex, int textureCount,
                                          int variantIndex, const QString &textureName) const
{
    const QString file =
        QFileInfo(textureFileName(settings, textureIndex, textureCount, variantIndex, textureName)).fileName();
    QString subPath = settings->textureSubPath();
    if (subPath.isEmpty())
        return file;
    if (subPath.endsWith(QLatin1Char('/')))
        subPath.chop(1);
    if (variantIndex != -1)
        subPath.replace(kV, settings->variantExtension(variantIndex));
    return QStringLiteral("%1/%2").arg(subPath, file);
}

QList<PlannedOutput> DataExporter::plannedOutputs(const ExportSettingsPtr &settings,
                                                 const QList<PackedResult> &results) const
{
    QList<PlannedOutput> planned;
    const auto add = [&planned](const QString &path, PlannedOutput::Source source, int variant, int sheet,
                                const FileTypeInfo *fileType = nullptr, bool main = false) {
        PlannedOutput output;
        output.path = path;
        output.source = source;
        if (fileType)
            output.fileType = fileType->name();
        output.mainDataFile = main;
        output.variant = variant;
        output.sheet = sheet;
        planned.append(output);
    };
    const int count = maxTextureCount(results);
    for (int v = 0; v < results.size(); ++v) {
        const QList<PackedTexture> sheets = results.at(v).textures();
        for (int i = 0; i < sheets.size(); ++i) {
            add(textureFileName(settings, i, count, v, sheets.at(i).name()), PlannedOutput::Sheet, v, i);
            if (settings->packNormalMaps())
                add(normalMapFileName(settings, i, count, v, sheets.at(i).name()), PlannedOutput::NormalMapSheet, v, i);
        }
    }
    const QList<FileTypeInfo *> fileTypes = mInfo->fileTypes();
    for (const FileTypeInfo *fileType : fileTypes) {
        if (fileType->isOptional() && settings->dataFileNameOfType(fileType->name()).isEmpty())
            continue;
        const bool main = fileType->name() == mInfo->mainFileTypeName();
        const QList<int> variants = variantsOf(fileType, int(results.size()));
        for (int v : variants) {
            if (!fileType->hasSeparateMultiPackFiles()) {
                add(dataFileName(settings, fileType->name(), -1, count, v, QString()), PlannedOutput::DataFile, v, -1,
                    fileType, main);
                continue;
            }
            const QList<PackedTexture> sheets = results.at(v).textures();
            for (int i = 0; i < sheets.size(); ++i)
                add(dataFileName(settings, fileType->name(), i, count, v, sheets.at(i).name()), PlannedOutput::DataFile,
                    v, i, fileType, main);
        }
    }
    return planned;
}

QStringList DataExporter::outputFiles(const ExportSettingsPtr &settings, const QList<PackedResult> &results) const
{
    QStringList files;
    const QList<PlannedOutput> planned = plannedOutputs(settings, results);
    for (const PlannedOutput &output : planned)
        files.append(output.path);
    return files;
}

QStringList DataExporter::findExistingSheetFiles(const ExportSettingsPtr &settings, int mode) const
{
    QStringList found;
    const bool manual = settings->multiPackMode() == SettingsBaseEnums::MultiPackManual;
    if (manual && mode != SingleSheet)
        return found;
    auto probe = [&](int index, int count, int variant, const QString &sheet) {
        const QString name = textureFileName(settings, index, count, variant, sheet);
        if (name.isEmpty() || !QFileInfo::exists(name))
            return false;
        found.append(name);
        if (settings->packNormalMaps()) {
            const QString normal = normalMapFileName(settings, index, count, variant, sheet);
            if (!normal.isEmpty() && QFileInfo::exists(normal))
                found.append(normal);
        }
        return true;
    };
    const int variants = int(settings->autoSDSettings()->size());
    for (int v = 0; v < variants; ++v) {
        try {
            if (manual) {
                for (const QString &sheet : settings->fileLists()->keys())
                    probe(-1, 1, v, sheet);
            } else if (mode == SingleSheet) {
                probe(0, 1, v, QString());
            } else {
                for (int i = mode == NumberedFromZero ? 0 : 2; i <= kMaxProbedSheet; ++i) {
                    if (!probe(i, 2, v, QString()))
                        break;
                }
            }
        } catch (const Error &) {
            // A name that cannot be formed for this variant: nothing of it can exist.
        }
    }
    // Variants without their own name part resolve to the same files.
    found.removeDuplicates();
    return found;
}

QStringList DataExporter::findExistingDataFiles(const ExportSettingsPtr &settings, int mode) const
{
    QStringList found;
    const bool manual = settings->multiPackMode() == SettingsBaseEnums::MultiPackManual;
    auto probe = [&](const QString &kind, int index, int count, int variant, const QString &sheet) {
        const QString name = dataFileName(settings, kind, index, count, variant, sheet);
        if (name.isEmpty() || !QFileInfo::exists(name))
            return false;
        found.append(name);
        return true;
    };
    const int variants = int(settings->autoSDSettings()->size());
    const QList<FileTypeInfo *> fileTypes = mInfo->fileTypes();
    for (const FileTypeInfo *fileType : fileTypes) {
        const QString kind = fileType->name();
        const QList<int> probed = variantsOf(fileType, variants);
        for (int v : probed) {
            try {
                if (!fileType->hasSeparateMultiPackFiles()) {
                    if (mode == SingleSheet)
                        probe(kind, -1, 1, v, QString());
                } else if (manual) {
                    if (mode == SingleSheet) {
                        for (const QString &sheet : settings->fileLists()->keys())
                            probe(kind, -1, 1, v, sheet);
                    }
                } else if (mode == SingleSheet) {
                    probe(kind, 0, 1, v, QString());
                } else {
                    for (int i = mode == NumberedFromZero ? 0 : 2; i <= kMaxProbedSheet; ++i) {
                        if (!probe(kind, i, 2, v, QString()))
                            break;
                    }
                }
            } catch (const Error &) {
                // As for sheets: skip the variant.
            }
        }
    }
    // Variants without their own name part resolve to the same files.
    found.removeDuplicates();
    return found;
}

QStringList DataExporter::existingSheetFiles(const ExportSettingsPtr &settings) const
{
    QString base = settings->textureFileName();
    if (base.isEmpty())
        base = settings->defaultTextureFileName();
    if (hasSheetPlaceholder(base))
        return excludeInputFiles(findExistingSheetFiles(settings, NumberedFromZero), settings);
    QStringList files = findExistingSheetFiles(settings, SingleSheet);
    const QStringList numbered = findExistingSheetFiles(settings, NumberedFromZero);
    const bool probeFromTwo = !files.isEmpty() && numbered.isEmpty();
    appendNew(files, numbered);
    if (probeFromTwo)
        appendNew(files, findExistingSheetFiles(settings, NumberedFromTwo));
    return excludeInputFiles(files, settings);
}

QStringList DataExporter::existingDataFiles(const ExportSettingsPtr &settings) const
{
    QStringList files = findExistingDataFiles(settings, SingleSheet);
    const QStringList numbered = findExistingDataFiles(settings, NumberedFromZero);
    const bool probeFromTwo = !files.isEmpty() && numbered.isEmpty();
    appendNew(files, numbered);
    if (probeFromTwo)
        appendNew(files, findExistingDataFiles(settings, NumberedFromTwo));
    return excludeInputFiles(files, settings);
}

QStringList DataExporter::excludeInputFiles(const QStringList &files, const ExportSettingsPtr &settings)
{
    // A standard set: the publish runs on the editor's worker thread, and Qt's hash grows inside
    // functions that may not throw.
    std::unordered_set<QString, QtKeyHash> inputs;
    const QStringList inputFiles = settings->inputFiles();
    for (const QString &input : inputFiles)
        inputs.insert(QFileInfo(input).absoluteFilePath());
    if (inputs.empty())
        return files;
    QStringList result;
    for (const QString &file : files) {
        if (!inputs.count(QFileInfo(file).absoluteFilePath()))
            result.append(file);
    }
    return result;
}

void DataExporter::removeOutputFiles(const ExportSettingsPtr &settings)
{
    const QStringList files = existingSheetFiles(settings) + existingDataFiles(settings);
    for (const QString &file : files)
        QFile::remove(file);
}

QString DataExporter::exporterPropertyValue(const ExportSettingsPtr &settings, const QString &name) const
{
    const ExporterPropertyInfo *property = mInfo->findProperty(name);
    if (!property)
        throw ErrorDoesNotExist(QStringLiteral("Exporter property not found: ") + name);
    const auto properties = settings->exporterProperties();
    if (properties && properties->contains(property->settingsKey()))
        return properties->value(property->settingsKey())->value();
    return property->defaultValue();
}

QString DataExporter::sanitizeIdentifier(const QString &name, bool camelCase)
{
    QString text = name;
    if (camelCase) {
        if (!text.isEmpty())
            text[0] = text.at(0).toLower();
    } else {
        text = text.toUpper();
    }
    static const QList<QPair<QString, QString>> kTransliterations = [] {
        QList<QPair<QString, QString>> list;
        auto add = [&list](const char16_t *chars, const char *replacement) {
            for (const char16_t *c = chars; *c; ++c)
                list.append({QString(QChar(*c)), QLatin1String(replacement)});
        };
        add(u"Ä", "AE");
        add(u"Ö", "OE");
        add(u"Ü", "UE");
        add(u"ß", "SS");
        add(u"ÉÈÊ", "E");
        add(u"ÁÀÂ", "A");
        add(u"ÚÙÛ", "U");
        add(u"ÍÌÎ", "I");
        add(u"ÓÒÔ", "O");
        add(u"ä", "AE");
        add(u"ö", "OE");
        add(u"ü", "UE");
        add(u"éèê", "E");
        add(u"áàâ", "A");
        add(u"úùû", "U");
        add(u"íìî", "I");
        add(u"óòô", "O");
        return list;
    }();
    for (const auto &[from, to] : kTransliterations)
        text.replace(from, to);
    if (camelCase) {
        QString rebuilt;
        bool upperNext = false;
        for (const QChar c : std::as_const(text)) {
            if (c == QLatin1Char('/') || c == QLatin1Char(' ') || c == QLatin1Char('-')) {
                upperNext = true;
                continue;
            }
            rebuilt.append(upperNext ? c.toUpper() : c);
            upperNext = false;
        }
        text = rebuilt;
    }
    text = asciiWordRuns(text);
    // By hand: a regular expression that runs out of memory matches nothing, and the
    // identifier would silently keep its underscores.
    while (text.endsWith(QLatin1Char('_')))
        text.chop(1);
    return text;
}

bool DataExporter::splitFrameName(const QString &name, const DataFileWriteContext &context, QString &baseName,
                                  int &frameNumber) const
{
    if (!mInfo->supportsAnimations() || !context.settings()->autodetectAnimations())
        return false;
    return splitTrailingFrameNumber(name, baseName, frameNumber);
}

// By hand, as "^(.*[^0-9])(\d+)$" split names: Qt's regular expressions read an allocation that
// failed inside them as "no match", and a frame kept its number in its name.
bool DataExporter::splitTrailingFrameNumber(QStringView name, QString &baseName, int &frameNumber)
{
    const std::optional<TrailingDigits> digits = trailingAsciiDigits(name);
    // The stem's last character may be anything but a digit, a line feed too; the rest of it
    // stood for ".*", which takes no line feed.
    if (!digits || digits->start == 0 || name.first(digits->start - 1).contains(u'\n'))
        return false;
    baseName = name.first(digits->start).toString();
    frameNumber = name.sliced(digits->start, digits->end - digits->start).toInt();
    return true;
}
