// Property lists: checked against Python's plistlib in both directions, plus the reader's
// error reports.
#include "qrv_tools/core/Error.h"
#include "qrv_tools/core/PlistReader.h"
#include "qrv_tools/core/PlistWriter.h"

#include "common/TestUtils.h"

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QPoint>
#include <QPointF>
#include <QProcess>
#include <QRect>
#include <QSize>
#include <QTemporaryDir>

namespace {

// Builds one nested tree that exercises every kind of value the writer maps: geometry types,
// booleans, int, unsigned and double numbers, string lists, mixed lists and dictionaries held both
// as QVariantHash and QVariantMap. Each call makes a fresh tree, so two calls have equal content
// but separately built hashes.
QVariantMap sample()
{
    // A QVariantHash has no defined iteration order, so identical output bytes for equal input
    // depend on the writer sorting keys, which the byte-equality test relies on.
    QVariantHash frame;
    frame.insert(QStringLiteral("frame"), QRect(2, 3, 10, 20));
    frame.insert(QStringLiteral("offset"), QPointF(0.5, 1));
    frame.insert(QStringLiteral("sourceSize"), QSize(64, 32));
    frame.insert(QStringLiteral("pivot"), QPoint(-1, 4));
    frame.insert(QStringLiteral("rotated"), true);
    frame.insert(QStringLiteral("trimmed"), false);
    QVariantMap frames;
    // The key holds a space and angle brackets, so it only survives the round trip if the writer
    // escapes XML text.
    frames.insert(QStringLiteral("hero <1>.png"), frame);
    frames.insert(QStringLiteral("b.png"), QVariantHash{{"z", 1}, {"a", 2}, {"m", 3}});
    QVariantMap metadata;
    metadata.insert(QStringLiteral("format"), 3);
    metadata.insert(QStringLiteral("scale"), 0.1);
    metadata.insert(QStringLiteral("big"), 1e20);
    // An unsigned value, so the writer's unsigned path is covered next to the signed format value.
    metadata.insert(QStringLiteral("count"), 7u);
    metadata.insert(QStringLiteral("names"), QStringList{"a & b", "c"});
    // The empty inner list must still count as an element, which is why plistlib has to report
    // three entries.
    metadata.insert(QStringLiteral("mixed"), QVariantList{1, QStringLiteral("x"), QVariantList{}});
    return {{"frames", frames}, {"metadata", metadata}};
}

// SetUp skips the whole test, rather than failing it, when no python3 is found; tmp holds the
// files passed between Python and the reader or writer.
class PlistInterop : public ::testing::Test
{
protected:
    void SetUp() override
    {
        python = testutils::python();
        if (python.isEmpty())
            GTEST_SKIP() << "python3 is not installed";
        ASSERT_TRUE(tmp.isValid());
    }
    // The script runs through -c, so args become sys.argv[1] onward. A timeout or a nonzero exit
    // is recorded as a non-fatal failure that prints stderr, and stdout is returned even then.
    QByteArray runPython(const QString &script, const QStringList &args)
    {
        QProcess p;
        p.start(python, QStringList{"-c", script} + args);
        EXPECT_TRUE(p.waitForFinished(60000));
        EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
        return p.readAllStandardOutput();
    }
    QString python;
    QTemporaryDir tmp;
};

// Python loads the file and prints it as JSON. Geometry values arrive as strings in brace form,
// e.g. QRect(2, 3, 10, 20) becomes "{{2,3},{10,20}}": position first, then width and height.
TEST_F(PlistInterop, writtenFileReadsInPlistlib)
{
    const QString path = tmp.filePath(QStringLiteral("out.plist"));
    ASSERT_TRUE(PlistWriter(path).writePlistFile(sample()));
    const QByteArray json = runPython(QStringLiteral("import json,plistlib,sys\n"
                                                     "print(json.dumps(plistlib.load(open(sys.argv[1],'rb'))))"),
                                      {path});
    const QVariantMap got = QJsonDocument::fromJson(json).toVariant().toMap();
    const QVariantMap frame = got.value("frames").toMap().value("hero <1>.png").toMap();
    EXPECT_EQ(frame.value("frame").toString(), QStringLiteral("{{2,3},{10,20}}"));
    EXPECT_EQ(frame.value("offset").toString(), QStringLiteral("{0.5,1}"));
    EXPECT_EQ(frame.value("sourceSize").toString(), QStringLiteral("{64,32}"));
    EXPECT_EQ(frame.value("pivot").toString(), QStringLiteral("{-1,4}"));
    EXPECT_EQ(frame.value("rotated"), QVariant(true));
    EXPECT_EQ(frame.value("trimmed"), QVariant(false));
    const QVariantMap meta = got.value("metadata").toMap();
    // Exact equality for 0.1 and 1e20 holds only if the writer prints enough digits for the double
    // to round trip.
    EXPECT_EQ(meta.value("scale").toDouble(), 0.1);
    EXPECT_EQ(meta.value("big").toDouble(), 1e20);
    EXPECT_EQ(meta.value("count").toInt(), 7);
    EXPECT_EQ(meta.value("names").toStringList(), (QStringList{"a & b", "c"}));
    EXPECT_EQ(meta.value("mixed").toList().size(), 3);
}

// The reverse direction: plistlib writes the file and readPlist parses it. The list mixes an int,
// a string, a bool and a dict to cover each value kind in an array.
TEST_F(PlistInterop, plistlibFileReadsHere)
{
    const QString path = tmp.filePath(QStringLiteral("py.plist"));
    runPython(QStringLiteral("import plistlib,sys\n"
                             "d={'frames':{'a.png':{'frame':'{{0,0},{4,4}}','rotated':True,'n':-3,'r':2.5,"
                             "'list':[1,'two',False,{'k':'v'}]}},'metadata':{'format':2,'empty':[]}}\n"
                             "plistlib.dump(d,open(sys.argv[1],'wb'))"),
              {path});
    // readPlist returns nested dictionaries as QVariantHash, hence toHash rather than toMap below.
    const QVariantHash root = readPlist(testutils::readFile(path), path);
    const QVariantHash a = root.value("frames").toHash().value("a.png").toHash();
    EXPECT_EQ(a.value("frame").toString(), QStringLiteral("{{0,0},{4,4}}"));
    EXPECT_EQ(a.value("rotated"), QVariant(true));
    EXPECT_EQ(a.value("n"), QVariant(-3));
    EXPECT_EQ(a.value("r"), QVariant(2.5));
    const QVariantList list = a.value("list").toList();
    ASSERT_EQ(list.size(), 4);
    EXPECT_EQ(list[3].toHash().value("k").toString(), QStringLiteral("v"));
    EXPECT_EQ(root.value("metadata").toHash().value("format"), QVariant(2));
}

// Equal input must give identical bytes. Keys come out sorted (a, m, z) whatever order they were
// inserted in, and the output starts with the XML declaration and plist DOCTYPE.
TEST(PlistWriting, sameInputGivesIdenticalBytesWithSortedKeys)
{
    const QByteArray a = PlistWriter::toBytes(sample());
    const QByteArray b = PlistWriter::toBytes(sample());
    EXPECT_EQ(a, b);
    const QByteArray dict = PlistWriter::toBytes(QVariantHash{{"z", 1}, {"a", 2}, {"m", 3}});
    EXPECT_LT(dict.indexOf("<key>a</key>"), dict.indexOf("<key>m</key>"));
    EXPECT_LT(dict.indexOf("<key>m</key>"), dict.indexOf("<key>z</key>"));
    EXPECT_TRUE(a.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE plist PUBLIC"));
    EXPECT_LT(a.indexOf("<key>frames</key>"), a.indexOf("<key>metadata</key>"));
    // The writer's own output must parse back through readPlist with the double unchanged.
    EXPECT_EQ(readPlist(a).value("metadata").toHash().value("scale"), QVariant(0.1));
}

// qint64(1) << 40 is a qlonglong variant, a type the writer rejects. It throws an Error naming the
// file and the type, and the existing file keeps its bytes. A target in a missing folder gives a
// false result instead of a throw.
TEST(PlistWriting, unsupportedTypeIsAnErrorAndKeepsOldFile)
{
    QTemporaryDir tmp;
    const QString path = tmp.filePath(QStringLiteral("keep.plist"));
    testutils::writeFile(path, "old");
    try {
        PlistWriter(path).writePlistFile(QVariantMap{{"k", QVariant(qint64(1) << 40)}});
        FAIL();
    } catch (const Error &e) {
        EXPECT_EQ(e.file(), path);
        EXPECT_TRUE(e.message().contains(QStringLiteral("qlonglong"))) << e.message().toStdString();
    }
    EXPECT_EQ(testutils::readFile(path), QByteArray("old"));
    EXPECT_FALSE(PlistWriter(tmp.filePath(QStringLiteral("no/such/dir/x.plist"))).writePlistFile(QVariantMap{}));
}

QByteArray plist(const QByteArray &body)
{
    return "<?xml version=\"1.0\"?>\n<plist version=\"1.0\">\n" + body + "\n</plist>\n";
}

// XML comments are skipped between key and value and between array items. 4294967296 is 2^32,
// beyond int, and reads as 0; an unparsable <real> reads as 0.0; <data> comes back as its text,
// not decoded.
TEST(PlistReading, valuesAndSkippedComments)
{
    const QVariantHash root = readPlist(plist("<dict>\n<!-- c --><key>a</key><!-- c --><array><integer>1</integer>"
                                              "<!-- between --><integer>4294967296</integer><data>AAEC</data>"
                                              "<real>x</real></array></dict>"));
    const QVariantList a = root.value("a").toList();
    ASSERT_EQ(a.size(), 4);
    EXPECT_EQ(a[0], QVariant(1));
    EXPECT_EQ(a[1], QVariant(0));
    EXPECT_EQ(a[2], QVariant(QStringLiteral("AAEC")));
    EXPECT_EQ(a[3], QVariant(0.0));
}

// An empty message means only the file and line are checked. noPlist expects line -1, where no
// line is reported.
struct BadPlistCase
{
    const char *name;
    QByteArray bytes;
    QString message;
    int line;
};
void PrintTo(const BadPlistCase &c, std::ostream *os) { *os << c.name; }
class BadPlists : public ::testing::TestWithParam<BadPlistCase> {};

// Every case must throw Error carrying the given file path; the message is compared only when the
// case sets one.
TEST_P(BadPlists, failNamingFileAndLine)
{
    const BadPlistCase &c = GetParam();
    try {
        readPlist(c.bytes, QStringLiteral("/d/in.plist"));
        FAIL();
    } catch (const Error &e) {
        EXPECT_EQ(e.file(), QStringLiteral("/d/in.plist"));
        if (!c.message.isEmpty()) {
            EXPECT_EQ(e.message(), c.message);
        }
        EXPECT_EQ(e.line(), c.line);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadPlists,
    ::testing::Values(
        BadPlistCase{"noPlist", "<?xml version=\"1.0\"?>\n<dict/>",
                     "No <plist> element found at the top-level of the XML file!", -1},
        BadPlistCase{"notXml", "<plist><dict></plist>", "", 1},
        BadPlistCase{"valueWithoutKey", plist("<dict>\n<string>a</string></dict>"), "<key> missing in <dict>", 4},
        BadPlistCase{"keyWithoutValue", plist("<dict>\n<key>a</key>\n</dict>"), "Unknown element type <>", 4},
        BadPlistCase{"date", plist("<dict><key>d</key>\n<date>2020-01-01T00:00:00Z</date></dict>"),
                     "<date> not yet supported", 4},
        BadPlistCase{"unknownElement", plist("<dict><key>d</key>\n<foo/></dict>"), "Unknown element type <foo>", 4}));

} // namespace
