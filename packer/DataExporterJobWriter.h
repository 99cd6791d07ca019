#pragma once
// Lets a publishing job write through the data format's own writer.

#include "packer/PackerJobWriter.h"

class DataExporter;

class DataExporterJobWriter : public PackerJobWriter
{
public:
    explicit DataExporterJobWriter(const QSharedPointer<DataExporter> &exporter) : mExporter(exporter) {}

    // Null for an unknown format; throws Error for a format whose writer is not available.
    static QSharedPointer<PackerJobWriter> forFormat(const QString &dataFormat);

    int rotationDirection() const override;
    void setLogListener(ILogListener *listener) override;
    QStringList findDataFiles(const QSharedPointer<SettingsBase> &settings, int kind) const override;
    QStringList findSheetFiles(const QSharedPointer<SettingsBase> &settings, int kind) const override;
    QStringList existingDataFiles(const QSharedPointer<SettingsBase> &settings) const override;
    QStringList outputFiles(const QSharedPointer<SettingsBase> &settings) const override;
    void formatHints(const QSharedPointer<SettingsBase> &settings) override;
    QList<PlannedOutput> filesToWrite(const QSharedPointer<SettingsBase> &settings,
                                      const QList<PackedResult> &results) const override;
    void setSmartUpdateKey(const QString &key) override;
    void exportResult(const QSharedPointer<SettingsBase> &settings, const QList<PackedResult> &results,
                      const IAbortCheck *abortCheck) override;

private:
    QSharedPointer<DataExporter> mExporter;
};
