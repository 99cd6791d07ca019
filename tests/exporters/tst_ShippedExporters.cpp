// The template exporters shipped in the application's exporters folder: each output is read
// back by an independent reader written after what its framework reads (Phaser 3 multi-atlas
// JSON, Godot 4 text resources, the Unity sheet text of the sheet splitter, the plain list).

#include "ExportFixture.h"
#include "common/TestUtils.h"

#include "exporters/DataExporter.h"
#include "exporters/DataExporterInfoGeneric.h"
#include "exporters/DataExporterRegistry.h"
#include "exporters/ShippedExporterTexts.h"
#include "settings/Settings.h"
#include "settings/SpriteSettings.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>

#include <gtest/gtest.h>

namespace {

using exporttest::makeSettings;
using exporttest::PythonResult;
using exporttest::ResultBuilder;
using exporttest::runPython;
using exporttest::SheetSpec;
using exporttest::SpriteSpec;
using exporttest::WriterTest;

// Prints "name|x|y|w|h|extra" per frame, sorted, from a Phaser 3 multi-atlas file.
const char *const kPhaserReader = R"PY(
import json, sys
d = json.load(open(sys.argv[1], encoding='utf-8'))
assert isinstance(d['textures'], list)
assert d['meta']['smartupdate'].startswith('$Mosaicry:SmartUpdate:')
out = []
for t in d['textures']:
    assert t['size']['w'] > 0 and t['size']['h'] > 0
    for f in t['frames']:
        r = f['frame']
        s = f['spriteSourceSize']
        out.append('%s|%s|%d|%d|%d|%d|%s|%s|%d,%d,%d,%d|%dx%d' % (t['image'], f['filename'], r['x'], r['y'], r['w'], r['h'],
                   f['rotated'], f['trimmed'], s['x'], s['y'], s['w'], s['h'], f['sourceSize']['w'], f['sourceSize']['h']))
print('\n'.join(sorted(out)))
)PY";

// A reader of Godot 4 text resources: sections, properties, Rect2, strings, and the metadata
// dictionary from names to sub-resources. Prints "name|region|margin|texture" per sprite.
const char *const kGodotReader = R"PY(
import re, sys
text = open(sys.argv[1], encoding='utf-8').read()
def gstring(s, i):
    assert s[i] == '"', s[i:i+20]
    out = ''; i += 1
    while s[i] != '"':
        if s[i] == '\\':
            i += 1
            out += {'n': '\n', 't': '\t', 'r': '\r'}.get(s[i], s[i])
        else:
            out += s[i]
        i += 1
    return out, i + 1
sections = []
lines = text.split('\n')
i = 0
head = None
while i < len(lines):
    line = lines[i]
    if line.startswith(';') or not line.strip():
        i += 1; continue
    if line.startswith('['):
        m = re.match(r'\[(\w+)(.*)\]$', line)
        assert m, line
        attrs = {}
        rest = m.group(2)
        for a in re.finditer(r'(\w+)=("(?:[^"\\]|\\.)*"|\S+)', rest):
            v = a.group(2)
            attrs[a.group(1)] = gstring(v, 0)[0] if v.startswith('"') else v
        head = {'kind': m.group(1), 'attrs': attrs, 'props': {}}
        sections.append(head)
        i += 1; continue
    key, value = line.split(' = ', 1)
    if value == '{':
        entries = {}
        i += 1
        while lines[i] != '}':
            name, j = gstring(lines[i], 0)
            ref = lines[i][j:].strip().rstrip(',')
            m = re.fullmatch(r': SubResource\("([^"]+)"\)', ref)
            assert m, lines[i]
            entries[name] = m.group(1)
            i += 1
        head['props'][key] = entries
    elif value.startswith('"'):
        head['props'][key] = gstring(value, 0)[0]
    else:
        head['props'][key] = value
    i += 1
assert sections[0]['kind'] == 'gd_resource' and sections[0]['attrs']['format'] == '3'
ext = {s['attrs']['id']: s['attrs']['path'] for s in sections if s['kind'] == 'ext_resource'}
subs = {s['attrs']['id']: s for s in sections if s['kind'] == 'sub_resource'}
assert int(sections[0]['attrs']['load_steps']) == len(ext) + len(subs) + 1
resource = [s for s in sections if s['kind'] == 'resource'][0]
out = []
for name, sid in resource['props']['metadata/sprites'].items():
    sub = subs[sid]
    assert sub['attrs']['type'] == 'AtlasTexture'
    assert sub['props']['resource_name'] == name
    atlas = re.fullmatch(r'ExtResource\("([^"]+)"\)', sub['props']['atlas']).group(1)
    rect = lambda v: ','.join(str(int(float(x))) for x in re.fullmatch(r'Rect2\(([^)]*)\)', v).group(1).split(','))
    out.append('%s|%s|%s|%s' % (name, rect(sub['props']['region']), rect(sub['props']['margin']), ext[atlas]))
print('\n'.join(sorted(out)))
)PY";

// The sheet splitter's reading of the Unity sheet text: header and comment lines skipped,
// rows counted from the bottom of the sheet, name escapes undone in their order.
const char *const kUnityReader = R"PY(
import sys
text = open(sys.argv[1], encoding='utf-8').read()
assert ':texture=' in text
height = None
out = []
for line in text.split('\n'):
    line = line.strip()
    if line.startswith(':size='):
        height = int(line[6:].split('x')[1])
    if not line or line[0] in '#:':
        continue
    f = line.split(';')
    assert len(f) >= 5, line
    name = f[0].replace('%23', '#').replace('%3A', ':').replace('%3B', ';').replace('%25', '%')
    x, y, w, h = (int(v) for v in f[1:5])
    out.append('%s|%d|%d|%d|%d|%s,%s|%s' % (name, x, height - y - h, w, h, f[5], f[6], ','.join(f[7:11])))
print('\n'.join(sorted(out)))
)PY";

class ShippedExporters : public WriterTest
{
protected:
    void SetUp() override
    {
        WriterTest::SetUp();
        DataExporterRegistry::destroyInstance();
        DataExporterRegistry::setTemplateExporterFactory(DataExporterInfoGeneric::create);
        DataExporterRegistry::instance()->scanFolder(testutils::sourcePath(QStringLiteral("resources/exporters")));
        ASSERT_TRUE(DataExporterRegistry::instance()->loadErrors().isEmpty())
            << DataExporterRegistry::instance()->loadErrors().join("\n").toStdString();
    }
    void TearDown() override
    {
        DataExporterRegistry::setTemplateExporterFactory({});
        DataExporterRegistry::destroyInstance();
        WriterTest::TearDown();
    }

    // Publishes the sheets and returns what the reader printed.
    QString publishAndRead(const QString &format, const QString &dataName, const QList<SheetSpec> &sheets,
                           const char *reader, const std::function<void(const ExportSettingsPtr &)> &configure = {})
    {
        auto settings = makeSettings(format, mDir.filePath("out/" + dataName), mDir.filePath("out/sheet{n}.png"));
        if (configure)
            configure(settings);
        const QList<PackedResult> results{mBuilder.build(sheets, settings->trimSpriteNames())};
        auto exporter = DataExporterRegistry::instance()->find(format)->createExporter();
        exporter->setSmartUpdateKey("$Mosaicry:SmartUpdate:a:b:c$");
        exporter->exportResult(settings, results, nullptr);
        const QString file = mDir.filePath("out/" + QString(dataName).replace("{n}", "0"));
        const PythonResult read = runPython(QString::fromUtf8(reader), {file});
        if (!read.available)
            return QStringLiteral("no python");
        EXPECT_EQ(read.exitCode, 0) << read.err.toStdString() << "\n" << testutils::readFile(file).toStdString();
        return read.out.trimmed();
    }

    static QList<SheetSpec> uprightSheets()
    {
        SheetSpec sheet{"", {128, 64}, {}};
        sheet.sprites.append(SpriteSpec{"plain.png", {10, 20}, {}, {1, 2}});
        SpriteSpec trimmed{"cut.png", {20, 20}, QRect(4, 0, 16, 20), {60, 0}};
        trimmed.aliases = {"cut-copy.png"};
        trimmed.pivot = QPointF(0.25, 0.75);
        sheet.sprites.append(trimmed);
        sheet.sprites.append(SpriteSpec{QString::fromUtf8("we;ird#na:me%23 \"q\" \\ \u00e4.png"), {8, 8}, {}, {90, 40}});
        return {sheet};
    }

    ResultBuilder mBuilder;
};

TEST_F(ShippedExporters, allFourAreLoadedFromTheApplicationFolder)
{
    for (const char *id : {"phaser", "godot-spritesheet", "unity-texture2d", "plain"})
        EXPECT_TRUE(DataExporterRegistry::instance()->contains(id)) << id;
    EXPECT_EQ(DataExporterRegistry::instance()->popularFormats().size(), 9);
}

TEST_F(ShippedExporters, phaserMultiAtlasListsEverySheetInOneFile)
{
    QList<SheetSpec> sheets = uprightSheets();
    SpriteSpec rotated{"turned.png", {30, 10}, {}, {40, 0}};
    rotated.rotation = 90;
    sheets[0].sprites.append(rotated);
    sheets.append(SheetSpec{"", {32, 32}, {SpriteSpec{"second.png", {5, 6}, {}, {0, 0}}}});
    const QString out = publishAndRead("phaser", "atlas.json", sheets, kPhaserReader);
    if (out == "no python")
        GTEST_SKIP() << "python3 missing";
    EXPECT_EQ(out.toStdString(),
              "sheet0.png|cut-copy.png|60|0|16|20|False|True|4,0,16,20|20x20\n"
              "sheet0.png|cut.png|60|0|16|20|False|True|4,0,16,20|20x20\n"
              "sheet0.png|plain.png|1|2|10|20|False|False|0,0,10,20|10x20\n"
              "sheet0.png|turned.png|40|0|30|10|True|False|0,0,30,10|30x10\n"
              "sheet0.png|we;ird#na:me%23 \"q\" \\ \u00e4.png|90|40|8|8|False|False|0,0,8,8|8x8\n"
              "sheet1.png|second.png|0|0|5|6|False|False|0,0,5,6|5x6");
}

TEST_F(ShippedExporters, godotResourceMapsNamesToAtlasTextures)
{
    const QString out = publishAndRead("godot-spritesheet", "sheet{n}.tres", uprightSheets(), kGodotReader);
    if (out == "no python")
        GTEST_SKIP() << "python3 missing";
    EXPECT_EQ(out.toStdString(),
              "cut-copy.png|60,0,16,20|4,0,4,0|sheet0.png\n"
              "cut.png|60,0,16,20|4,0,4,0|sheet0.png\n"
              "plain.png|1,2,10,20|0,0,0,0|sheet0.png\n"
              "we;ird#na:me%23 \"q\" \\ \u00e4.png|90,40,8,8|0,0,0,0|sheet0.png");

    // Godot resolves the sheet from the resource's own folder.
    const QString nested = publishAndRead("godot-spritesheet", "res/sheet{n}.tres", uprightSheets(), kGodotReader);
    EXPECT_TRUE(nested.startsWith("cut-copy.png|60,0,16,20|4,0,4,0|../sheet0.png\n")) << nested.toStdString();
}

TEST_F(ShippedExporters, unitySheetTextReadsBackAsTheSplitterReadsIt)
{
    // The script filter reads the side its template names ("left", ...) as text.
    QList<SheetSpec> sheets = uprightSheets();
    sheets[0].sprites[0].scale9 = true;
    sheets[0].sprites[0].scale9Borders = QRect(2, 3, 5, 12);
    const QString out = publishAndRead("unity-texture2d", "sheet{n}.mwsheet", sheets, kUnityReader,
                                       [](const ExportSettingsPtr &s) { s->globalSpriteSettings()->setWritePivotPoints(true); });
    if (out == "no python")
        GTEST_SKIP() << "python3 missing";
    // Pivots count from the bottom left: (0.25, 0.75) from the top is (0.25, 0.25). Borders:
    // left, right, top, bottom.
    EXPECT_EQ(out.toStdString(),
              "cut-copy.png|60|0|16|20|0.25,0.25|0,0,0,0\n"
              "cut.png|60|0|16|20|0.25,0.25|0,0,0,0\n"
              "plain.png|1|2|10|20|0.5,0.5|2,3,3,5\n"
              "we;ird#na:me%23 \"q\" \\ \u00e4.png|90|40|8|8|0.5,0.5|0,0,0,0");
}

TEST_F(ShippedExporters, plainListsOneLinePerSprite)
{
    const char *reader = R"PY(
import sys
lines = [l for l in open(sys.argv[1], encoding='utf-8').read().split('\n') if l and not l.startswith('#')]
assert lines[0] == 'sheet: sheet0.png 128 64', lines[0]
print('\n'.join(sorted(l for l in lines[1:])))
)PY";
    const QString out = publishAndRead("plain", "sheet{n}.txt", uprightSheets(), reader);
    if (out == "no python")
        GTEST_SKIP() << "python3 missing";
    EXPECT_EQ(out.toStdString(),
              "sprite: cut-copy.png | 60 0 16 20 | upright | 20 20 4 0\n"
              "sprite: cut.png | 60 0 16 20 | upright | 20 20 4 0\n"
              "sprite: plain.png | 1 2 10 20 | upright | 10 20 0 0\n"
              "sprite: we;ird#na:me%23 \"q\" \\ \u00e4.png | 90 40 8 8 | upright | 8 8 0 0");
}

// The shipped folders' file kinds and options are read at run time; each must be in the list the
// catalogues gather, or it stays English in every language.
TEST(ShippedExporterTexts, everyShownTextOfTheShippedFoldersIsGathered)
{
    const QStringList gathered = shippedExporterTexts();
    const QDir root(testutils::sourcePath(QStringLiteral("resources/exporters")));
    const QStringList folders = root.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    ASSERT_FALSE(folders.isEmpty());
    for (const QString &folder : folders) {
        QFile file(root.filePath(folder + QStringLiteral("/exporter.xml")));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << folder.toStdString();
        QDomDocument doc;
        ASSERT_TRUE(doc.setContent(&file)) << folder.toStdString();
        for (const char *element : {"file", "property"}) {
            const QDomNodeList nodes = doc.elementsByTagName(QLatin1String(element));
            for (int i = 0; i < nodes.size(); ++i) {
                for (const char *field : {"displayName", "description"}) {
                    const QString text = nodes.at(i).firstChildElement(QLatin1String(field)).text().trimmed();
                    if (text.isEmpty() || (QLatin1String(element) == QLatin1String("property")
                                           && QLatin1String(field) == QLatin1String("description")))
                        continue;
                    EXPECT_TRUE(gathered.contains(text)) << folder.toStdString() << ": " << text.toStdString();
                }
            }
        }
    }
}

} // namespace
