// Test data formats.

#include "TestFormats.h"

#include "exporters/DataExporterRegistry.h"
#include "exporters/ExporterPropertyInfo.h"
#include "exporters/FileTypeInfo.h"
#include "settings/Settings.h"

TestFormat::TestFormat(const Shape &shape)
    : DataExporterInfo(QString::fromLatin1(shape.id), QString::fromLatin1(shape.id), QString::fromLatin1(shape.id))
{
    if (shape.mainKind)
        addFileType(new FileTypeInfo(QString::fromLatin1(shape.mainKind), QStringLiteral("Data"), shape.extensions, QString()));
    setSupportsMultiPack(shape.multiPack);
    setSupportsPivotPoint(shape.pivotPoints);
    setUsesSeparateTextureBaseName(shape.separateTextureBaseName);
    addProperty(new ExporterPropertyInfo(QStringLiteral("opt"), id(), ExporterPropertyInfo::String, QStringLiteral("Opt"),
                                         QString(), QString(), false));
}

QSharedPointer<DataExporter> TestFormat::createExporter() const
{
    throwWriterUnavailable();
}

void TestFormat::applyDefaultSettings(const ExportSettingsPtr &settings, bool) const
{
    ++defaultsCalls;
    settings->setDpi(96);
}

void TestFormat::restrictSettings(const ExportSettingsPtr &) const
{
    ++restrictCalls;
}

TestFormat *testFormat(const QString &id)
{
    static const bool registered = [] {
        DataExporterRegistry *registry = DataExporterRegistry::instance();
        registry->add(new TestFormat({"test-plist", "data", {QStringLiteral("plist")}}));
        auto *json = new TestFormat({"test-json", "data", {QStringLiteral("json"), QStringLiteral("txt")}, false, true});
        json->addNameAlias(QStringLiteral("test-json-alias"));
        registry->add(json);
        registry->add(new TestFormat({"test-sheet", nullptr, {}}));
        registry->add(new TestFormat({"test-separate", "data", {QStringLiteral("json")}, true, false, true}));
        registry->add(new TestFormat({"test-atlas", "atlas", {QStringLiteral("atlas"), QStringLiteral("txt")}}));
        return true;
    }();
    Q_UNUSED(registered);
    return dynamic_cast<TestFormat *>(DataExporterRegistry::instance()->find(id));
}
