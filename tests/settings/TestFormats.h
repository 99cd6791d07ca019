#pragma once
// Data formats registered for the settings tests, with known capabilities and rules that only
// count their calls, so tests see exactly what the settings ask of a format.

#include "exporters/DataExporterInfo.h"

#include <QString>
#include <QStringList>

class TestFormat : public DataExporterInfo
{
public:
    struct Shape
    {
        const char *id;
        const char *mainKind; // nullptr: no data-file kind
        QStringList extensions;
        bool multiPack = true;
        bool pivotPoints = false;
        bool separateTextureBaseName = false;
    };
    explicit TestFormat(const Shape &shape);

    QSharedPointer<DataExporter> createExporter() const override;
    void applyDefaultSettings(const ExportSettingsPtr &settings, bool withProject) const override;
    void restrictSettings(const ExportSettingsPtr &settings) const override;

    mutable int restrictCalls = 0;
    mutable int defaultsCalls = 0;
};

// Registers the test formats once: "test-plist" (kind "data", plist, multipack, property
// "opt"), "test-json" (kind "data", json then txt, no multipack, pivot points, alias
// "test-json-alias"), "test-sheet" (no kind), "test-separate" (separate texture base name),
// "test-atlas" (kind "atlas", atlas then txt).
// Applying a test format's defaults sets dpi to 96.
TestFormat *testFormat(const QString &id);
