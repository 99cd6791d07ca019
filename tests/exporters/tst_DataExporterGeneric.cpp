// Template exporters: exporter.xml reading and its errors, the version key, and writing data
// files by rendering templates over the views of a packing result.

#include "ExportFixture.h"
#include "common/TestUtils.h"

#include "exporters/DataExporter.h"
#include "exporters/DataExporterGeneric.h"
#include "exporters/DataExporterInfoGeneric.h"
#include "exporters/DataExporterRegistry.h"
#include "exporters/ExporterPropertyInfo.h"
#include "exporters/FileTypeInfo.h"
#include "qrv_tools/core/Error.h"
#include "settings/ContentProtection.h"
#include "settings/Settings.h"
#include "settings/SpriteSettings.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace {

using exporttest::makeSettings;
using exporttest::ResultBuilder;
using exporttest::SheetSpec;
using exporttest::SpriteSpec;
using exporttest::WriterTest;

const char *const kMinimalXml = R"(<exporter version="1.0">
    <name>%1</name>
    <displayName>Fixture</displayName>
    <description>Fixture exporter</description>
    <version>1</version>
    <files><file><name>data</name><displayName>Data</displayName><fileExtension>json</fileExtension>
        <template>data.txt</template>%2</file></files>
    <supportsRotation>true</supportsRotation>
    <rotationDirection>cw</rotationDirection>
    <supportsTrimming>true</supportsTrimming>
    <supportsNPOT>true</supportsNPOT>
    %3
</exporter>
)";

// The frames of the built-in "json" format, written by a template.
const char *const kJsonFramesTemplate = R"({% autoescape off %}{"frames": {
{% for s in allSprites %}"{{ s.name|escapejs }}": {
	"frame": {"x":{{ s.frameRectWithoutRotation.x }},"y":{{ s.frameRectWithoutRotation.y }},"w":{{ s.frameRectWithoutRotation.width }},"h":{{ s.frameRectWithoutRotation.height }}},
	"rotated": {{ s.rotated }},
	"trimmed": {{ s.trimmed }},
	"spriteSourceSize": {"x":{{ s.sourceRect.x }},"y":{{ s.sourceRect.y }},"w":{{ s.sourceRect.width }},"h":{{ s.sourceRect.height }}},
	"sourceSize": {"w":{{ s.untrimmedSize.width }},"h":{{ s.untrimmedSize.height }}}
}{% if not forloop.last %},{% endif %}
{% endfor %}},
"meta": {"smartupdate": "{{ smartUpdateKey }}", "index": {{ multiPackIndex }}, "variant": {{ variantIndex }},
"hasTexture": {% if texture %}true{% else %}false{% endif %}, "rootHasTexture": {% if mw.texture %}true{% else %}false{% endif %}, "results": {{ allResults|length }},
"key": "{{ settings.contentProtection.key }}", "props": "{{ exporterProperties }}"}}
{% endautoescape %})";

class TemplateExporterTest : public WriterTest
{
protected:
    // Runs the base setup first, then makes sure the temporary folder that holds the exporter
    // folders could be created before any test writes into it.
    void SetUp() override
    {
        WriterTest::SetUp();
        ASSERT_TRUE(mExporters.isValid());
        // Drops any registry left from an earlier test, so the next instance() call builds a new
        // one that uses the factory set just below.
        DataExporterRegistry::destroyInstance();
        // Installs DataExporterInfoGeneric::create as the registry's factory for template
        // exporters before this test's registry exists.
        DataExporterRegistry::setTemplateExporterFactory(DataExporterInfoGeneric::create);
    }
    // Undoes SetUp in reverse: the factory is cleared with an empty function, and the registry is
    // destroyed while the temporary folders its entries point to still exist. The base teardown
    // runs last.
    void TearDown() override
    {
        DataExporterRegistry::setTemplateExporterFactory({});
        DataExporterRegistry::destroyInstance();
        WriterTest::TearDown();
    }

    // Writes an exporter folder; returns its path.
    QString makeExporter(const QString &folder, const QByteArray &xml, const QMap<QString, QByteArray> &files = {})
    {
        const QString path = mExporters.filePath(folder);
        QDir().mkpath(path);
        // A null array writes no exporter.xml at all, which the noDescriptor case relies on. An
        // empty but non-null array would still write an empty file.
        if (!xml.isNull())
            testutils::writeFile(path + "/exporter.xml", xml);
        // Each map key is a file name relative to the exporter folder, such as data.txt or a .qs
        // script.
        for (auto it = files.cbegin(); it != files.cend(); ++it)
            testutils::writeFile(path + "/" + it.key(), it.value());
        return path;
    }
    static QByteArray minimalXml(const QString &id, const QString &fileExtra = QString(), const QString &extra = QString())
    {
        return QString::fromLatin1(kMinimalXml).arg(id, fileExtra, extra).toUtf8();
    }
    // Writes a folder named after the id with the template as data.txt, then scans the whole
    // exporters folder. Any load error stops the test, and all the error messages are printed
    // together.
    void loadFixture(const QString &id, const QByteArray &templateText, const QString &fileExtra = QString(),
                     const QString &extra = QString())
    {
        makeExporter(id, minimalXml(id, fileExtra, extra), {{"data.txt", templateText}});
        // scanFolder reads every folder under mExporters, including those written earlier in the
        // same test, which is why some tests destroy the registry between two loads.
        DataExporterRegistry::instance()->scanFolder(mExporters.path());
        ASSERT_TRUE(DataExporterRegistry::instance()->loadErrors().isEmpty())
            << DataExporterRegistry::instance()->loadErrors().join("\n").toStdString();
    }

    // One sheet with four sprites, each covering one case: plain, rotated by 90, trimmed with one
    // alias, and a name holding a quote, a backslash, XML specials and a non-ASCII letter. The
    // alias is why the tests count five frames from four sprites.
    QList<SheetSpec> sampleSheets() const
    {
        SheetSpec sheet{"", {128, 64}, {}};
        sheet.sprites.append(SpriteSpec{"plain.png", {10, 20}, {}, {1, 2}});
        SpriteSpec rotated{"turned.png", {30, 10}, {}, {40, 0}};
        rotated.rotation = 90;
        sheet.sprites.append(rotated);
        SpriteSpec trimmed{"cut.png", {20, 20}, QRect(4, 0, 16, 20), {60, 0}};
        trimmed.aliases = {"cut-copy.png"};
        sheet.sprites.append(trimmed);
        sheet.sprites.append(SpriteSpec{QString::fromUtf8("odd \"q\" \\ <&> \u00e4.png"), {8, 8}, {}, {90, 0}});
        return {sheet};
    }

    // Builds fresh settings for the format, with the data file and a sheet{n}.png texture pattern
    // under mDir. It packs the sheets and runs the registry's exporter for that format, then
    // returns the data file's bytes.
    QByteArray publish(const QString &format, const QList<SheetSpec> &sheets, const QString &dataName = "out/data.json",
                       const std::function<void(const ExportSettingsPtr &)> &configure = {})
    {
        mSettings = makeSettings(format, mDir.filePath(dataName), mDir.filePath("out/sheet{n}.png"));
        // The hook runs before the result is built, so settings that packing reads, such as
        // trimSpriteNames, already hold the test's values.
        if (configure)
            configure(mSettings);
        mResults = {mBuilder.build(sheets, mSettings->trimSpriteNames())};
        auto exporter = DataExporterRegistry::instance()->find(format)->createExporter();
        // A fixed smart update key, so templates that print smartUpdateKey can be compared against
        // the exact same text.
        exporter->setSmartUpdateKey("$Mosaicry:SmartUpdate:a:b:c$");
        exporter->exportResult(mSettings, mResults, nullptr);
        // A name with a placeholder such as {n} expands to one or more files whose names depend on
        // the sheets, so nothing is read here and the caller reads them.
        return dataName.contains('{') ? QByteArray() : testutils::readFile(mDir.filePath(dataName));
    }

    // Root of the exporter folders one test writes; it is separate from mDir, where the exported
    // files go.
    QTemporaryDir mExporters;
    ResultBuilder mBuilder;
    ExportSettingsPtr mSettings;
    // Kept as a member so the results stay alive as long as the fixture, not just for one publish
    // call.
    QList<PackedResult> mResults;
};

// Renders the built-in json format's frames through a template and checks them against the
// built-in writer's output. It also checks the meta values that exist only in the template
// context.
TEST_F(TemplateExporterTest, jsonTemplateOverAllSpritesEqualsBuiltInJsonFrames)
{
    loadFixture("fixture-json", kJsonFramesTemplate);
    const QByteArray rendered = publish("fixture-json", sampleSheets());
    // The built-in output goes to its own file so that it does not overwrite the rendered one
    // before the comparison.
    const QByteArray builtIn = publish("json", sampleSheets(), "out/builtin.json");
    QJsonParseError error;
    const QJsonObject ours = QJsonDocument::fromJson(rendered, &error).object();
    ASSERT_EQ(error.error, QJsonParseError::NoError) << rendered.toStdString();
    const QJsonObject theirs = QJsonDocument::fromJson(builtIn, &error).object();
    ASSERT_EQ(error.error, QJsonParseError::NoError);
    // Four sprites plus the alias of cut.png give five frame entries.
    EXPECT_EQ(ours.value("frames").toObject().size(), 5);
    EXPECT_EQ(ours.value("frames"), theirs.value("frames")) << rendered.toStdString() << "\n" << builtIn.toStdString();

    const QJsonObject meta = ours.value("meta").toObject();
    EXPECT_EQ(meta.value("smartupdate").toString(), "$Mosaicry:SmartUpdate:a:b:c$");
    // With one sheet written to its own file, the multipack index is 0, and the first variant is
    // 0.
    EXPECT_EQ(meta.value("index").toInt(), 0);
    EXPECT_EQ(meta.value("variant").toInt(), 0);
    EXPECT_TRUE(meta.value("hasTexture").toBool());
    EXPECT_EQ(meta.value("results").toInt(), 1);
}

// With separate multipack files, the {n} in the data name yields data0 to data2, each holding only
// its own sheet's sprite and index. With hasSeparateMultiPackFiles false, a single file gets all
// three sprites.
TEST_F(TemplateExporterTest, multipackWritesOneFilePerSheetOrOneForAll)
{
    loadFixture("per-sheet", kJsonFramesTemplate);
    QList<SheetSpec> sheets;
    for (int i = 0; i < 3; ++i)
        sheets.append(SheetSpec{QString(), {32, 32}, {SpriteSpec{QString("s%1.png").arg(i)}}});
    publish("per-sheet", sheets, "out/data{n}.json");
    for (int i = 0; i < 3; ++i) {
        const QJsonObject doc = QJsonDocument::fromJson(testutils::readFile(mDir.filePath(QString("out/data%1.json").arg(i)))).object();
        EXPECT_EQ(doc.value("meta").toObject().value("index").toInt(), i);
        EXPECT_EQ(doc.value("frames").toObject().keys(), QStringList{QString("s%1.png").arg(i)});
    }

    // The second exporter must be found in a new registry; the rescan below loads per-sheet again
    // alongside all-sheets.
    DataExporterRegistry::destroyInstance();
    loadFixture("all-sheets", kJsonFramesTemplate, "<hasSeparateMultiPackFiles>false</hasSeparateMultiPackFiles>");
    const QJsonObject all = QJsonDocument::fromJson(publish("all-sheets", sheets, "out/all.json")).object();
    // A file written for all sheets at once has index -1, and neither the page context nor mw has
    // a texture, since no single sheet belongs to it.
    EXPECT_EQ(all.value("meta").toObject().value("index").toInt(), -1);
    EXPECT_FALSE(all.value("meta").toObject().value("hasTexture").toBool());
    EXPECT_FALSE(all.value("meta").toObject().value("rootHasTexture").toBool());
    EXPECT_EQ(all.value("frames").toObject().size(), 3);
}

// A script library of the folder reads the sprite views through a tag of its own, next to the
// translation tags.
TEST_F(TemplateExporterTest, scriptTagsAndTranslationTagsReadTheViews)
{
    // Loads the i18n library and the folder's own frames.qs library. i18np picks the plural form
    // from the sprite count, and the frame tag writes each sprite as JSON.
    const QByteArray page = R"({% load i18n frames %}{% autoescape off %}{"count": "{% i18np "%1 sprite" "%1 sprites" allSprites %}",
"frames": [{% for s in allSprites %}{% frame s %}{% if not forloop.last %},{% endif %}{% endfor %}]}{% endautoescape %})";
    // The factory takes the token after the tag name from smartSplit as a filter expression. The
    // node resolves it against the render context only when rendering, so each loop pass sees its
    // own sprite.
    const QByteArray script = R"JS(
function FrameNode(sprite) { this.sprite = sprite; }
FrameNode.prototype.render = function(context) {
    var s = this.sprite.resolve(context);
    return JSON.stringify({ name: s.name, w: s.frameRectWithoutRotation.width, rotated: s.rotated });
};
function FrameFactory(content, parser) {
    return Node("FrameNode", new FilterExpression(AbstractNodeFactory.smartSplit(content)[1], parser));
}
Library.addFactory("FrameFactory", "frame");
)JS";
    makeExporter("scripted", minimalXml("scripted"), {{"data.txt", page}, {"frames.qs", script}});
    DataExporterRegistry::instance()->scanFolder(mExporters.path());
    ASSERT_TRUE(DataExporterRegistry::instance()->loadErrors().isEmpty());
    const QByteArray rendered = publish("scripted", sampleSheets());
    QJsonParseError error;
    const QJsonObject doc = QJsonDocument::fromJson(rendered, &error).object();
    ASSERT_EQ(error.error, QJsonParseError::NoError) << rendered.toStdString();
    // Five entries, counting the alias, select the plural form "%1 sprites".
    EXPECT_EQ(doc.value("count").toString(), "5 sprites");
    // Frames are keyed by name so the checks do not depend on the order allSprites yields them in.
    QMap<QString, QJsonObject> frames;
    for (const QJsonValue &frame : doc.value("frames").toArray())
        frames.insert(frame.toObject().value("name").toString(), frame.toObject());
    EXPECT_EQ(frames.size(), 5);
    EXPECT_EQ(frames.value("plain.png").value("w").toInt(), 10);
    EXPECT_TRUE(frames.value("turned.png").value("rotated").toBool());
    // The odd name passes through JSON.stringify in the script and comes back unchanged after
    // parsing.
    EXPECT_TRUE(frames.contains(QString::fromUtf8("odd \"q\" \\ <&> \u00e4.png"))) << rendered.toStdString();
}

// Exporters write with auto-escaping off; names that escape marked must still reach an XML file
// escaped, through line breaks and through a safe script filter, or the file is malformed.
TEST_F(TemplateExporterTest, escapedNamesStayEscapedInAnXmlFile)
{
    // Four attributes per sprite hold the same escaped name by different routes: escape then
    // linebreaksbr; escape marked safe then linebreaksbr; the script filter on a constant,
    // returning the escaped name passed as its argument; and the raw name marked safe, replaced by
    // that argument.
    const QByteArray page = R"({% load pick %}{% autoescape off %}<sprites>
{% for s in allSprites %}{% with m=s.name|escape %}<s a="{{ s.name|escape|linebreaksbr }}" b="{{ s.name|escape|safe|linebreaksbr }}" c="{{ "x"|pick:m }}" d="{{ s.name|safe|pick:m }}"/>
{% endwith %}{% endfor %}</sprites>
{% endautoescape %})";
    // The filter ignores its input and returns its argument. isSafe marks its output as safe, so
    // it must not lose the escaping the argument already carries.
    const QByteArray script = R"JS(
var Pick = function(input, arg) { return arg; };
Pick.filterName = "pick";
Pick.isSafe = true;
Library.addFilter("Pick");
)JS";
    makeExporter("xml-names", minimalXml("xml-names"), {{"data.txt", page}, {"pick.qs", script}});
    DataExporterRegistry::instance()->scanFolder(mExporters.path());
    ASSERT_TRUE(DataExporterRegistry::instance()->loadErrors().isEmpty());
    publish("xml-names", sampleSheets(), "out/data.xml");

    const QString file = mDir.filePath("out/data.xml");
    // xmllint is optional: if it is found, it must accept the file; otherwise the Python parse
    // below is the only check.
    const QString xmllint = QStandardPaths::findExecutable("xmllint");
    if (!xmllint.isEmpty()) {
        QProcess lint;
        lint.start(xmllint, {"--noout", file});
        // Waits up to 30 seconds; a hung process fails the test instead of blocking it.
        ASSERT_TRUE(lint.waitForFinished(30000));
        EXPECT_EQ(lint.exitCode(), 0) << lint.readAllStandardError().toStdString();
    }
    // Parses the file with ElementTree and prints each child element's attributes as a JSON list,
    // so the C++ side sees the values after XML unescaping.
    const exporttest::PythonResult python = exporttest::runPython(R"(
import json, sys
import xml.etree.ElementTree as ET
print(json.dumps([dict(e.attrib) for e in ET.parse(sys.argv[1]).getroot()]))
)", {file});
    // The skip comes after the xmllint check, so that check still counts when Python is absent.
    if (!python.available)
        GTEST_SKIP() << "python3 is missing";
    ASSERT_EQ(python.exitCode, 0) << python.err.toStdString() << testutils::readFile(file).toStdString();
    QStringList names;
    for (const QJsonValue &row : QJsonDocument::fromJson(python.out.toUtf8()).array()) {
        const QJsonObject attributes = row.toObject();
        // Once unescaped, attributes b, c and d must equal a. A difference means one route escaped
        // the name twice or not at all.
        for (const char *key : {"b", "c", "d"})
            EXPECT_EQ(attributes.value(key), attributes.value("a")) << key;
        names.append(attributes.value("a").toString());
    }
    EXPECT_TRUE(names.contains(QString::fromUtf8("odd \"q\" \\ <&> \u00e4.png"))) << names.join('\n').toStdString();
    // One element per frame entry, the alias included.
    EXPECT_EQ(names.size(), 5);
}

TEST_F(TemplateExporterTest, renderErrorLeavesTheExistingFileAsItWas)
{
    loadFixture("failing", "first line\n{% include \"../outside.txt\" %}\n");
    const QString data = mDir.filePath("out/data.json");
    QDir(mDir.path()).mkpath("out");
    testutils::writeFile(data, "previous content");
    try {
        publish("failing", sampleSheets());
        FAIL() << "no error";
    } catch (const Error &e) {
        EXPECT_TRUE(e.message().startsWith("Failed to write " + data)) << e.message().toStdString();
        EXPECT_TRUE(e.message().contains("data.txt:2")) << e.message().toStdString();
    }
    EXPECT_EQ(testutils::readFile(data), QByteArray("previous content"));
}

TEST_F(TemplateExporterTest, syntaxErrorFailsBeforeTheFileIsTouched)
{
    loadFixture("syntax", "ok\n{% for x in %}");
    try {
        publish("syntax", sampleSheets());
        FAIL() << "no error";
    } catch (const Error &e) {
        EXPECT_TRUE(e.message().startsWith("Failed to init exporter template data.txt: data.txt:2:"))
            << e.message().toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(mDir.filePath("out/data.json")));
}

// Three properties: a bool whose name has a hyphen, a bool without a default, and a string whose
// default is the text "true". The template reaches them both at top level and through mw.
TEST_F(TemplateExporterTest, exporterPropertiesReachTheTemplateByName)
{
    const QString props = R"(<properties>
        <property><name>with-frames</name><type>bool</type><displayName>F</displayName><default>yes</default></property>
        <property><name>upper</name><type>bool</type><displayName>U</displayName></property>
        <property><name>label</name><type>string</type><displayName>L</displayName><default>true</default></property>
    </properties>)";
    // The hyphen in with-frames is read as with_frames in the template.
    loadFixture("props", "{{ exporterProperties.with_frames }} {{ exporterProperties.upper }} {{ mw.exporterProperties.label }}",
                QString(), props);
    const QByteArray out = publish("props", sampleSheets(), "out/data.json", [](const ExportSettingsPtr &s) {
        s->setExporterPropertyValue("upper", "TRUE");
    });
    // "TRUE" differs from "true" in case only and counts as false; a text "true" stays text.
    EXPECT_EQ(out, QByteArray("true false true"));
}

// Removing the stored value of a property that has no default makes the export fail with a message
// naming the key, and the old data file stays as it was.
TEST_F(TemplateExporterTest, missingPropertyValueFailsAndLeavesTheFileAlone)
{
    loadFixture("unset", "{{ exporterProperties.opt }}", QString(),
                "<properties><property><name>opt</name><type>string</type><displayName>O</displayName></property></properties>");
    const QString data = mDir.filePath("out/data.json");
    QDir(mDir.path()).mkpath("out");
    testutils::writeFile(data, "previous content");
    try {
        publish("unset", sampleSheets(), "out/data.json", [](const ExportSettingsPtr &s) {
            // Property values are stored under "<exporter id>::<property name>", here unset::opt.
            s->exporterProperties()->remove("unset::opt");
        });
        FAIL() << "no error";
    } catch (const Error &e) {
        EXPECT_EQ(e.message(), "Value for 'unset::opt' does not exist.");
    }
    EXPECT_EQ(testutils::readFile(data), QByteArray("previous content"));
}

// The same key is set in both runs. An exporter without needsContentProtectionKey sees an empty
// key in both contexts, while one that sets it sees the key.
TEST_F(TemplateExporterTest, contentProtectionKeyOnlyWhereTheExporterAsksForIt)
{
    auto withKey = [](const ExportSettingsPtr &s) { s->contentProtection()->setKey("0123456789abcdef0123456789abcdef"); };
    loadFixture("nokey", "[{{ settings.contentProtection.key }}][{{ mw.settings.contentProtection.key }}]");
    EXPECT_EQ(publish("nokey", sampleSheets(), "out/data.json", withKey), QByteArray("[][]"));
    DataExporterRegistry::destroyInstance();
    loadFixture("needskey", "[{{ settings.contentProtection.key }}]", QString(),
                "<needsContentProtectionKey>true</needsContentProtectionKey>");
    EXPECT_EQ(publish("needskey", sampleSheets(), "out/data.json", withKey),
              QByteArray("[0123456789abcdef0123456789abcdef]"));
}

// Prints settings views, per-sprite geometry and texture values in one template, then compares the
// whole output as text.
TEST_F(TemplateExporterTest, viewsShowSettingsAndSpriteGeometry)
{
    loadFixture("views",
                "{{ settings.alphaHandling }} {{ settings.reduceBorderArtifacts }} {{ settings.premultiplyAlpha }}"
                " {{ settings.multiPack }} {{ settings.flipY }} {{ settings.mwsName }} {{ settings.textureSubPath }}"
                " {{ settings.autoSDSettings|length }} {{ settings.dataFormat }}\n"
                "{% for s in allSprites %}{{ s.name }} {{ s.cornerOffset.x }},{{ s.cornerOffset.y }}"
                " {{ s.centerOffset.x }},{{ s.centerOffset.y }} {{ s.trimmed }} {{ s.vertices|length }}"
                " {{ s.aliasList|length }} {{ s.fileData.fileSize }}\n{% endfor %}"
                "{{ mw.smartUpdateKeyShort|length }} {{ mw.animations|length }} {{ mw.allResults.0.textures|length }}"
                " {{ texture.size.width }}x{{ texture.size.height }} {{ texture.area }} {{ variantParams.baseFactor }}");
    // A manual sheet is named after its sheet list, and so is its data file.
    SheetSpec sheet{"main", {2048, 2048}, {}};
    // A 100x80 sprite trimmed to 70x70 at (10,4). Its corner offset is 10,4. The centre offset x
    // is 10+35-50 = -5, and y is 40-(4+35) = 1, so y grows upward.
    sheet.sprites.append(SpriteSpec{"trimmed.png", {100, 80}, QRect(10, 4, 70, 70), {0, 0}});
    sheet.sprites.append(SpriteSpec{"whole.png", {8, 8}, {}, {100, 0}});
    // {n} in the data name takes the manual sheet's name, main.
    publish("views", {sheet}, "out/data-{n}.json", [](const ExportSettingsPtr &s) {
        s->setAlphaHandling(SettingsBaseEnums::ReduceBorderArtifacts);
        s->setMultiPackMode(SettingsBaseEnums::MultiPackManual);
        s->setFlipPVR(true);
        // mwsName becomes level.one: the folder and only the last suffix are removed.
        s->setProjectFileName("/work/level.one.mws");
        // {v} takes the variant's extension, which is empty here, which leaves img//sheets.
        s->setTextureSubPath("img/{v}/sheets");
    });
    const QByteArray out = testutils::readFile(mDir.filePath("out/data-main.json"));
    // The fixture's settings hold two scaling variants, both without extension.
    EXPECT_EQ(out.toStdString(),
              "ReduceBorderArtifacts true false true true level.one img//sheets 2 views\n"
              "trimmed.png 10,4 -5,1 true 0 0 -1\n"
              "whole.png 0,0 0,0 false 0 0 -1\n"
              "12 0 1 2048x2048 4194304 1");
}

// Parses a full descriptor directly, without the registry, and checks how values are trimmed,
// normalised and defaulted.
TEST_F(TemplateExporterTest, descriptorValuesAndDefaults)
{
    const QByteArray xml = R"(<?xml version="1.0"?>
<exporter version="1.0">
    <name> full </name><name>second</name>
    <nameAlias>other</nameAlias>
    <displayName>Full</displayName><description>D</description><version>7</version>
    <files>
        <file><name>data</name><displayName>Data</displayName><fileExtension> a </fileExtension><fileExtension>b</fileExtension>
            <template>t.txt</template><hasSeparateAutoSDFiles>last</hasSeparateAutoSDFiles><optional>yes</optional></file>
    </files>
    <properties>
        <property><name>p1</name><type>bool</type><displayName>P</displayName><default>Yes</default><isAdvanced>1</isAdvanced></property>
        <property><name>p2</name><type>bool</type><displayName>P</displayName><default>1</default></property>
    </properties>
    <defaults><shapePadding>3</shapePadding><unknownTag>x</unknownTag><trimMode>Polygon</trimMode>
        <defaultPivotPoint>0.5,1</defaultPivotPoint></defaults>
    <variantPresets><variantPreset><name>HD</name><variant><extension>@2x</extension><scale>1</scale></variant>
        <variant><extension></extension><scale>0.5</scale></variant></variantPreset>
        <variantPreset><name>none</name></variantPreset></variantPresets>
    <supportsRotation></supportsRotation>
    <spriteOrigin>BottomLeft</spriteOrigin>
    <supportsTrimming> TRUE </supportsTrimming>
    <supportsNPOT>false</supportsNPOT>
    <supportsPolygonPacking>true</supportsPolygonPacking>
    <textureSizeFactor></textureSizeFactor>
</exporter>)";
    // An exporter.png in the folder becomes the icon path.
    const QString folder = makeExporter("full", xml, {{"exporter.png", "png"}});
    DataExporterInfoGeneric info(folder);
    // Of the two <name> elements, the first is used, with its surrounding blanks removed.
    EXPECT_EQ(info.id(), "full");
    EXPECT_EQ(info.nameAliases(), QStringList{"other"});
    EXPECT_EQ(info.version(), "7");
    ASSERT_EQ(info.fileTypes().size(), 1);
    const FileTypeInfo *type = info.fileTypes().first();
    // Each <fileExtension> is kept in order with its blanks trimmed.
    EXPECT_EQ(type->fileExtensions(), QStringList({"a", "b"}));
    // hasSeparateAutoSDFiles "last" is stored as 2.
    EXPECT_EQ(type->separateAutoSDFiles(), 2);
    EXPECT_TRUE(type->isOptional());
    // hasSeparateMultiPackFiles is absent and defaults to true.
    EXPECT_TRUE(type->hasSeparateMultiPackFiles());
    ASSERT_EQ(info.properties().size(), 2);
    // The bool default "Yes" is stored as "true", and isAdvanced accepts "1".
    EXPECT_EQ(info.properties().at(0)->defaultValue(), "true");
    EXPECT_TRUE(info.properties().at(0)->isAdvanced());
    EXPECT_EQ(info.properties().at(1)->defaultValue(), "false");
    ASSERT_EQ(info.variantPresets().size(), 2);
    EXPECT_EQ(info.variantPresets().at(0).variants.size(), 2);
    EXPECT_EQ(info.variantPresets().at(0).variants.at(1).scale, 0.5);
    // A variant without maxTextureSize gets QSize(-1, -1), and a preset without variants is kept
    // with an empty list.
    EXPECT_EQ(info.variantPresets().at(0).variants.at(1).maxTextureSize, QSize(-1, -1));
    EXPECT_TRUE(info.variantPresets().at(1).variants.isEmpty());
    // An empty supportsRotation reads as false; rotationDirection is then not required and stays
    // 0.
    EXPECT_FALSE(info.supportsRotation());
    EXPECT_EQ(info.rotationDirection(), 0);
    EXPECT_EQ(info.spriteOrigin(), 1);
    // " TRUE " is accepted after trimming, whatever its case.
    EXPECT_TRUE(info.supportsTrimming());
    EXPECT_FALSE(info.supportsNPOT());
    EXPECT_TRUE(info.supportsMultiPack());
    // An empty textureSizeFactor gives 1.
    EXPECT_EQ(info.textureSizeFactor(), 1);
    EXPECT_EQ(info.iconPath(), folder + "/exporter.png");

    // A second parsed copy of the folder is registered under the same id before the defaults are
    // applied.
    DataExporterRegistry::instance()->add(new DataExporterInfoGeneric(folder));
    auto settings = ExportSettingsPtr::create();
    // Set to true first, so the check below shows that applying the defaults resets it to false.
    settings->setForceIdenticalLayout(true);
    info.applyDefaultSettings(settings, true);
    // Known defaults are applied; unknownTag is passed over without an error.
    EXPECT_EQ(settings->shapePadding(), 3u);
    EXPECT_EQ(settings->globalSpriteSettings()->trimModeName(), "Polygon");
    EXPECT_FALSE(settings->forceIdenticalLayout());
    EXPECT_EQ(settings->globalSpriteSettings()->defaultPivotPoint(), QPointF(0.5, 1));
}

// Pivot text that is not exactly two comma-separated numbers passes construction and fails only
// when the defaults are applied.
TEST_F(TemplateExporterTest, badDefaultPivotPointFailsWhenApplied)
{
    for (const char *text : {"0.5;0.5", "0.5,0.5,0"}) {
        // The folder name takes the text length, 7 or 9, so the two cases write separate folders
        // while both exporters use the id pivot.
        const QString folder = makeExporter(QString("pivot%1").arg(QString(text).size()),
                                            minimalXml("pivot", QString(),
                                                       QString("<defaults><defaultPivotPoint>%1</defaultPivotPoint></defaults>").arg(text)));
        DataExporterInfoGeneric info(folder);
        try {
            info.applyDefaultSettings(ExportSettingsPtr::create(), true);
            ADD_FAILURE() << text;
        } catch (const Error &e) {
            EXPECT_EQ(e.message(), "defaultPivotPoint must be 'x,y'");
        }
    }
}

// One row of the descriptor error table; the expected message is matched as a prefix after %F and
// %D are replaced.
struct DescriptorCase
{
    const char *name;
    const char *xml;            // null: the folder has no exporter.xml
    const char *message;        // %F is replaced by the path of exporter.xml, %D by the folder
};

// Lets gtest print a case by its name instead of its raw bytes.
void PrintTo(const DescriptorCase &c, std::ostream *os)
{
    *os << c.name;
}

class DescriptorErrors : public TemplateExporterTest, public ::testing::WithParamInterface<DescriptorCase>
{
};

// The three required bools, with rotation off so rotationDirection is not required.
#define MW_TEMPLATE_XML_CAPS "<supportsRotation>false</supportsRotation><supportsTrimming>true</supportsTrimming><supportsNPOT>true</supportsNPOT>"
// Opens an exporter element with the required header elements, under the id bad.
#define MW_TEMPLATE_XML_HEAD "<exporter version=\"1.0\"><name>bad</name><displayName>B</displayName><description>D</description><version>1</version>"

const DescriptorCase kDescriptorCases[] = {
    {"noDescriptor", nullptr, "Can't read %F"},
    {"notXml", "<exporter version=\"1.0\">", "Can't read %F: (1,"},
    {"noVersion", "<exporter><name>x</name></exporter>",
     "Can't read exporter %D with version \"\". Supported versions are: \"1.0\""},
    {"versionWithBlank", "<exporter version=\"1.0 \"/>",
     "Can't read exporter %D with version \"1.0 \". Supported versions are: \"1.0\""},
    {"otherRoot", "<thing version=\"1.0\"><name>x</name></thing>", "%F:-1: Missing value <name> as subelement of <>"},
    {"noName", "<exporter version=\"1.0\">\n<displayName>x</displayName></exporter>",
     "%F:1: Missing value <name> as subelement of <exporter>"},
    {"noDescription", "<exporter version=\"1.0\"><name>x</name><displayName>x</displayName><version>1</version></exporter>",
     "%F:1: Missing value <description> as subelement of <exporter>"},
    {"noSupportsRotation", MW_TEMPLATE_XML_HEAD "<supportsTrimming>true</supportsTrimming><supportsNPOT>true</supportsNPOT></exporter>",
     "%F:1: Missing value <supportsRotation> as subelement of <exporter>"},
    {"badBool", MW_TEMPLATE_XML_HEAD "<supportsRotation>on</supportsRotation></exporter>",
     "%F:1: Illegal value for supportsRotation: on, expected bool (yes,no,true,false,0,1)"},
    {"rotationDirectionRequired", MW_TEMPLATE_XML_HEAD "<supportsRotation>true</supportsRotation><supportsTrimming>1</supportsTrimming><supportsNPOT>1</supportsNPOT></exporter>",
     "%F:1: Missing value <rotationDirection> as subelement of <exporter>"},
    {"rotationDirectionCase", MW_TEMPLATE_XML_HEAD "<supportsRotation>true</supportsRotation><rotationDirection>CW</rotationDirection></exporter>",
     "%F:1: Illegal value CW for <rotationDirection>. Possible values are: ccw, cw"},
    {"emptyRotationDirection", MW_TEMPLATE_XML_HEAD "<supportsRotation>false</supportsRotation><rotationDirection/></exporter>",
     "%F:1: Illegal value  for <rotationDirection>. Possible values are: ccw, cw"},
    {"badOrigin", MW_TEMPLATE_XML_HEAD MW_TEMPLATE_XML_CAPS "<spriteOrigin>Centre</spriteOrigin></exporter>",
     "%F:1: Illegal value Centre for <spriteOrigin>. Possible values are: BottomLeft, TopLeft"},
    {"floatTextureSizeFactor", MW_TEMPLATE_XML_HEAD MW_TEMPLATE_XML_CAPS "<textureSizeFactor>2.0</textureSizeFactor></exporter>",
     "%F:1: Illegal value for textureSizeFactor: 2.0, expected int"},
    {"fileWithoutExtension", MW_TEMPLATE_XML_HEAD "<files>\n<file><name>data</name></file></files>" MW_TEMPLATE_XML_CAPS "</exporter>",
     "%F:2: Missing value <fileExtension> as subelement of <exporter>/<files>/<file>"},
    {"emptyExtension", MW_TEMPLATE_XML_HEAD "<files><file><fileExtension> </fileExtension></file></files>" MW_TEMPLATE_XML_CAPS "</exporter>",
     "%F:1: Content of <fileExtension> may not be empty"},
    {"fileWithoutTemplate", MW_TEMPLATE_XML_HEAD "<files><file><fileExtension>x</fileExtension><displayName>D</displayName><name>data</name></file></files>" MW_TEMPLATE_XML_CAPS "</exporter>",
     "%F:1: Missing value <template> as subelement of <exporter>/<files>/<file>"},
    {"duplicateKind", MW_TEMPLATE_XML_HEAD "<files><file><fileExtension>x</fileExtension><displayName>D</displayName><name>data</name><template>t</template></file>"
                      "<file><fileExtension>x</fileExtension><displayName>D</displayName><name>data</name><template>t</template></file></files>" MW_TEMPLATE_XML_CAPS "</exporter>",
     "Exporter bad: Filetype data already set"},
    {"badAutoSD", MW_TEMPLATE_XML_HEAD "<files><file><fileExtension>x</fileExtension><displayName>D</displayName><name>data</name><template>t</template>"
                  "<hasSeparateAutoSDFiles>All</hasSeparateAutoSDFiles></file></files>" MW_TEMPLATE_XML_CAPS "</exporter>",
     "%F:1: Illegal value All for <hasSeparateAutoSDFiles>. Possible values are: all, first, last"},
    {"badPropertyType", MW_TEMPLATE_XML_HEAD "<properties><property><name>p</name><type>int</type></property></properties>" MW_TEMPLATE_XML_CAPS "</exporter>",
     "%F:1: Illegal value int for <type>. Possible values are: bool, string"},
    {"propertyWithoutDisplayName", MW_TEMPLATE_XML_HEAD "<properties><property><name>p</name><type>bool</type></property></properties>" MW_TEMPLATE_XML_CAPS "</exporter>",
     "%F:1: Missing value <displayName> as subelement of <exporter>/<properties>/<property>"},
    {"variantWithoutExtension", MW_TEMPLATE_XML_HEAD "<variantPresets><variantPreset><name>n</name><variant><scale>1</scale></variant></variantPreset></variantPresets>" MW_TEMPLATE_XML_CAPS "</exporter>",
     "%F:1: Missing value <extension> as subelement of <exporter>/<variantPresets>/<variantPreset>/<variant>"},
    {"badVariantScale", MW_TEMPLATE_XML_HEAD "<variantPresets><variantPreset><name>n</name><variant><extension/><scale>big</scale></variant></variantPreset></variantPresets>" MW_TEMPLATE_XML_CAPS "</exporter>",
     "%F:1: Illegal value for scale: big, expected float"},
};

// A bad folder next to a good one must give exactly one load error with the expected text. The bad
// id stays out of the registry while the good one is still loaded.
TEST_P(DescriptorErrors, folderIsSkippedWithTheMessage)
{
    const DescriptorCase &c = GetParam();
    const QString folder = makeExporter("bad", c.xml ? QByteArray(c.xml) : QByteArray());
    makeExporter("good", minimalXml("good"), {{"data.txt", "ok"}});
    QString expected = QString::fromUtf8(c.message);
    // cleanPath brings the folder path to the form the registry reports before the placeholders
    // are replaced.
    expected.replace("%F", QDir::cleanPath(folder) + "/exporter.xml").replace("%D", QDir::cleanPath(folder));
    auto *registry = DataExporterRegistry::instance();
    registry->scanFolder(mExporters.path());
    ASSERT_EQ(registry->loadErrors().size(), 1);
    EXPECT_TRUE(registry->loadErrors().first().startsWith(expected))
        << registry->loadErrors().first().toStdString() << "\nexpected: " << expected.toStdString();
    EXPECT_FALSE(registry->contains("bad"));
    EXPECT_TRUE(registry->contains("good"));
}

#undef MW_TEMPLATE_XML_HEAD
#undef MW_TEMPLATE_XML_CAPS

// Each generated test is named after its table row.
INSTANTIATE_TEST_SUITE_P(Table, DescriptorErrors, ::testing::ValuesIn(kDescriptorCases),
                         [](const ::testing::TestParamInfo<DescriptorCase> &info) { return std::string(info.param.name); });

// folderDigest is the MD5 of the contents of the folder's regular visible files, taken in
// case-insensitive name order and recursing into subfolders. versionKey is computed from the
// folder's current state on each call.
TEST_F(TemplateExporterTest, versionKeyHashesContentsInNameOrder)
{
    const QString folder = makeExporter("key", minimalXml("key"), {{"data.txt", "template"}});
    auto digestOf = [](const QString &path) { return DataExporterInfoGeneric::folderDigest(path); };
    auto md5 = [](const QByteArray &bytes) {
        return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex());
    };
    QTemporaryDir empty;
    QDir(empty.path()).mkpath("sub/deeper");
    // A folder holding only empty subfolders has no file contents, so its digest is the MD5 of
    // nothing.
    EXPECT_EQ(digestOf(empty.path()), md5(QByteArray()));

    QTemporaryDir ordered;
    testutils::writeFile(ordered.filePath("B.txt"), "second");
    testutils::writeFile(ordered.filePath("a.txt"), "first");
    QDir(ordered.path()).mkpath("sub");
    testutils::writeFile(ordered.filePath("sub/0.txt"), "third");
    testutils::writeFile(ordered.filePath(".hidden"), "skipped");
    ASSERT_TRUE(QFile::link(folder + "/data.txt", ordered.filePath("link.txt")));
    // a.txt sorts before B.txt, and sub/0.txt comes after them, giving firstsecondthird. .hidden
    // and the symlink add no bytes.
    EXPECT_EQ(digestOf(ordered.path()), md5("firstsecondthird"));

    DataExporterInfoGeneric info(folder);
    const QString before = info.versionKey();
    // 32 characters: an MD5 in hex.
    EXPECT_EQ(before.size(), 32);
    ASSERT_TRUE(QFile::rename(folder + "/data.txt", folder + "/data2.txt"));
    // data2.txt still sorts before exporter.xml, so the contents are joined in the same order and
    // the key does not change.
    EXPECT_EQ(info.versionKey(), before) << "a rename keeps the order, so the key stays";
    testutils::writeFile(folder + "/data2.txt", "templatf");
    // The same info object returns a new key, so versionKey reads the files again on each call.
    EXPECT_NE(info.versionKey(), before) << "one changed byte is seen without reloading";
}

} // namespace
