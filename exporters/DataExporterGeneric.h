#pragma once
// The writer of every template exporter: renders the template of each data-file kind with the
// template engine over read-only views of the packing result and the settings. A file is
// rendered completely in memory before it is written, so a template error never leaves a
// half-written data file behind.

#include "exporters/DataExporter.h"

#include <QCoreApplication>
#include <QVariantMap>

class DataExporterInfoGeneric;

class DataExporterGeneric : public DataExporter
{
    Q_OBJECT
public:
    explicit DataExporterGeneric(const DataExporterInfoGeneric *info);
    ~DataExporterGeneric() override;

    // Throws Error.
    void writeData(const DataFileWriteContext &context) override;
    // Values of the format's exporter properties, keyed by name with "-" turned into "_";
    // booleans as bool. Throws Error for a property the project holds no value of.
    QVariantMap exporterProperties(const ExportSettingsPtr &settings) const;
    virtual bool isTemplateExporter() const { return true; }

    // Renders the data file of a context into memory; throws Error.
    QByteArray render(const DataFileWriteContext &context);

private:
    const DataExporterInfoGeneric *mGenericInfo;
};
