#pragma once
// Base of every data-file writer. Owns the write sequence of a publish (every sheet image
// first, then the data files kind by kind; where the publish stages every write, the data
// files are written while the sheets are encoded), the naming of all outputs with the placeholders
// "{n}", "{n1}" and "{v}", the list of files a publish writes, and the search for files an
// earlier publish left behind. A format implements writeData for one file.
//
// A publish that runs out of memory must end with its error, not end the program, and Qt 6.4
// ends it in a few places: a QHash or QSet that grows (standard containers instead), and a list
// it copies or builds without checking the block (a loop over a list that a function returned
// and shares with its source, a list from a brace list or a part of another, a sized one). The
// writers hold such lists in constants before looping and build small ones by appending.

#include "exporters/ExportSettings.h"
#include "settings/PlannedOutput.h"
#include "sprites/PackedTexture.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QSharedPointer>
#include <QStringList>
#include <functional>

class DataExporterInfo;
class DataFileWriteContext;
class FileTypeInfo;
class IAbortCheck;
class ILogListener;
class PackedResult;
class PackedTexture;

class DataExporter : public QObject
{
    Q_OBJECT
public:
    // Renders one sheet and writes it in the project's texture format.
    using SheetImageWriter = std::function<void(const QString &fileName, const ExportSettingsPtr &settings,
                                                const PackedTexture &sheet, ILogListener *log,
                                                const IAbortCheck *abortCheck)>;
    // Probing modes of the search for an earlier publish's files.
    enum ProbeMode { SingleSheet = 0, NumberedFromZero = 1, NumberedFromTwo = 2 };

    explicit DataExporter(const DataExporterInfo *info);
    ~DataExporter() override;

    const DataExporterInfo *info() const { return mInfo; }
    void setLogListener(ILogListener *listener) { mLogListener = listener; }
    ILogListener *logListener() const { return mLogListener; }
    // The abort check of the export under way (exportResult), null between exports: writers
    // whose work can run long ask it as they go.
    const IAbortCheck *abortCheck() const { return mAbortCheck; }
    void setSmartUpdateKey(const QString &key) { mSmartUpdateKey = key; }
    const QString &smartUpdateKey() const { return mSmartUpdateKey; }

    virtual void formatHints(const ExportSettingsPtr &settings);
    virtual void exportResult(const ExportSettingsPtr &settings, const QList<PackedResult> &results,
                              const IAbortCheck *abortCheck);
    virtual QString textureFileName(const ExportSettingsPtr &settings, int textureIndex, int textureCount,
                                    int variantIndex, const QString &textureName) const;
    virtual QString normalMapFileName(const ExportSettingsPtr &settings, int textureIndex, int textureCount,
                                      int variantIndex, const QString &textureName) const;
    virtual QString dataFileName(const ExportSettingsPtr &settings, const QString &fileTypeName, int textureIndex,
                                 int textureCount, int variantIndex, const QString &textureName) const;
    virtual QString textureReference(const ExportSettingsPtr &settings, int textureIndex, int textureCount,
                                     int variantIndex, const QString &textureName) const;
    virtual QString textureRelativePath(const ExportSettingsPtr &settings, int textureIndex, int textureCount,
                                        int variantIndex, const QString &textureName) const;
    virtual void writeData(const DataFileWriteContext &context) = 0;
    virtual void removeOutputFiles(const ExportSettingsPtr &settings);

    void writeDataFiles(const ExportSettingsPtr &settings, const QList<PackedResult> &results,
                        const FileTypeInfo *fileType, int variantIndex);
    void writeDataFile(const ExportSettingsPtr &settings, const QList<PackedResult> &results,
                       const FileTypeInfo *fileType, int variantIndex, int textureIndex, const QString &textureName);

    // Every file a publish of results writes, sheets first, with the setting that names it.
    QList<PlannedOutput> plannedOutputs(const ExportSettingsPtr &settings, const QList<PackedResult> &results) const;
    QStringList outputFiles(const ExportSettingsPtr &settings, const QList<PackedResult> &results) const;
    QStringList existingSheetFiles(const ExportSettingsPtr &settings) const;
    QStringList existingDataFiles(const ExportSettingsPtr &settings) const;
    QStringList findExistingSheetFiles(const ExportSettingsPtr &settings, int mode) const;
    QStringList findExistingDataFiles(const ExportSettingsPtr &settings, int mode) const;
    static QStringList excludeInputFiles(const QStringList &files, const ExportSettingsPtr &settings);

    // The project's value of one of the format's exporter properties, or the property's default
    // when the project stores none. Throws ErrorDoesNotExist for a name the format lacks.
    QString exporterPropertyValue(const ExportSettingsPtr &settings, const QString &name) const;

    static QString sanitizeIdentifier(const QString &name, bool camelCase);
    bool splitFrameName(const QString &name, const DataFileWriteContext &context, QString &baseName,
                        int &frameNumber) const;
    // The split of splitFrameName whatever the format and project: a stem that ends in a
    // character other than 0 to 9, and the ASCII digits after it.
    static bool splitTrailingFrameNumber(QStringView name, QString &baseName, int &frameNumber);
    static int maxTextureCount(const QList<PackedResult> &results);

    // Files written by the running (or last) exportResult, in the order written.
    const QStringList &writtenFiles() const { return mWrittenFiles; }
    // Writers that produce a file outside writeData (or through a library) record it here, so
    // an aborted run removes it again.
    void recordWrittenFile(const QString &fileName);

    // Replaces the writer of sheet images (tests); an empty function restores the real one.
    static void setSheetImageWriter(SheetImageWriter writer);

private:
    QString expandName(const ExportSettingsPtr &settings, const QString &name, int textureIndex, int textureCount,
                       const QString &variantExtension, const QString &textureName) const;
    QString sheetName(const ExportSettingsPtr &settings, bool normalMap, int textureIndex, int textureCount,
                      int variantIndex, const QString &textureName) const;
    void removeWrittenFiles();

    // One sheet image of a publish, with its normal map sheet when one is written.
    struct SheetOutput
    {
        PackedTexture sheet;
        QString name;
        PackedTexture normalMap;
        QString normalName;
    };
    QList<SheetOutput> plannedSheets(const ExportSettingsPtr &settings, const QList<PackedResult> &results) const;
    static void nameSheetOutput(const SheetOutput &planned);
    void exportStaged(const ExportSettingsPtr &settings, const QList<PackedResult> &results,
                      const QList<SheetOutput> &sheets, const IAbortCheck *abortCheck);
    void writeSheetImages(const ExportSettingsPtr &settings, const QList<SheetOutput> &sheets,
                          const IAbortCheck *abortCheck);
    void writeSheetImages(const ExportSettingsPtr &settings, const QList<SheetOutput> &sheets,
                          const IAbortCheck *abortCheck, ILogListener *log, bool record);
    void writeAllDataFiles(const ExportSettingsPtr &settings, const QList<PackedResult> &results);

    const DataExporterInfo *mInfo;
    ILogListener *mLogListener = nullptr;
    const IAbortCheck *mAbortCheck = nullptr;
    QString mSmartUpdateKey;
    QStringList mWrittenFiles;
};
