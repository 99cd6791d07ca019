// Deeply nested XML from a file: refused at once with the file and the line of the first element
// too deep, by every reader that builds a DOM tree; real nesting still reads as before.

#include "qrv_tools/core/DomHelper.h"
#include "qrv_tools/core/Error.h"
#include "qrv_tools/core/PlistReader.h"
#include "qrv_tools/core/XmlDataReader.h"
#include "qrv_tools/core/XmlNestingCheck.h"

#include "common/TestUtils.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <functional>
#include <stdexcept>

namespace {

// depth elements named tag, one start tag a line, around leaf.
QByteArray nested(const QByteArray &tag, int depth, const QByteArray &leaf)
{
    // The start tags go before the leaf and the end tags after it, each on a line of its own, so
    // the k-th start tag sits on line k of the returned text; the expected refused lines count
    // from this.
    const QByteArray open = '<' + tag + ">\n";
    const QByteArray close = "</" + tag + ">\n";
    QByteArray out;
    out.reserve(depth * (open.size() + close.size()) + leaf.size());
    for (int i = 0; i < depth; ++i)
        out += open;
    out += leaf + '\n';
    for (int i = 0; i < depth; ++i)
        out += close;
    return out;
}

// How many levels fill about two megabytes.
int twoMegabytesOf(const QByteArray &tag)
{
    // A level takes size+3 bytes to open and size+4 to close. For "array" or "group" this gives
    // 2097152 / 16 = 131072 levels of 17 bytes, about 2.2 MB, which the test checks is above
    // 2,000,000.
    return int(2 * 1024 * 1024 / (2 * tag.size() + 6));
}

// One reader under test: how to wrap the nested body into a whole document of its kind, how to dig
// out the leaf, and where the refusal must point.
struct Format
{
    const char *name;
    QByteArray tag;
    std::function<QByteArray(const QByteArray &body)> document;
    // Reads the file and returns the text at the bottom of the nesting.
    std::function<QString(const QString &path)> readLeaf;
    // The line of the first element deeper than the limit: every element starts a line of its own.
    int refusedLine;
};
void PrintTo(const Format &f, std::ostream *os) { *os << f.name; }

QString projectLeaf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot open");
    const XmlDataReader reader(QFileInfo(path).dir(), &file);
    XmlDataReader cursor = reader.firstChild();
    // The first child of data is the outermost array; the loop descends through each array's first
    // child until it reaches the leaf string element.
    while (cursor.name() == QLatin1String("array"))
        cursor = cursor.firstChild();
    return cursor.readString();
}

QString plistLeaf(const QString &path)
{
    // The frames value is one list per array level. value(0) of an empty list gives an invalid
    // QVariant, which ends the loop and yields an empty string.
    QVariant value = readPlist(testutils::readFile(path), path).value(QStringLiteral("frames"));
    while (value.typeId() == QMetaType::QVariantList)
        value = value.toList().value(0);
    return value.toString();
}

QString descriptorLeaf(const QString &path)
{
    const DomHelper dom = DomHelper::openFile(path);
    DomHelperElement e = dom.rootElement(QStringLiteral("exporter"));
    // Walks down the first group child at each level, then reads the name child of the innermost
    // group.
    while (!e.element.firstChildElement(QStringLiteral("group")).isNull())
        e.element = e.element.firstChildElement(QStringLiteral("group"));
    return DomHelper::childValue(e, QStringLiteral("name"), QString(), false);
}

// Both refused lines put the first refused element at depth 257, counting the root. In project and
// exporter files the declaration and root take two lines, so the k-th nested element is on line
// k+2 at depth k+1. The property list adds dict and key lines, so its k-th array is on line k+4 at
// depth k+2.
const Format kFormats[] = {
    {"project", "array",
     [](const QByteArray &body) {
         return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<data version=\"1.0\">\n" + body + "</data>\n";
     },
     projectLeaf, 258},
    {"propertyList", "array",
     [](const QByteArray &body) {
         return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n<key>frames</key>\n" + body
             + "</dict>\n</plist>\n";
     },
     plistLeaf, 259},
    {"exporterDescription", "group",
     [](const QByteArray &body) { return "<?xml version=\"1.0\"?>\n<exporter version=\"1\">\n" + body + "</exporter>\n"; },
     descriptorLeaf, 258},
};

class XmlNestingFormats : public ::testing::TestWithParam<Format>
{
protected:
    QString write(const QByteArray &content)
    {
        // GoogleTest builds a new fixture for every test, so each test writes into its own
        // temporary directory; the depth loop overwrites the same in.xml.
        const QString path = mDir.filePath(QStringLiteral("in.xml"));
        testutils::writeFile(path, content);
        return path;
    }
    QByteArray leaf() const
    {
        return GetParam().tag == "group" ? QByteArray("<name>leaf</name>") : QByteArray("<string>leaf</string>");
    }
    QTemporaryDir mDir;
};

TEST_P(XmlNestingFormats, realDepthsReadAsBefore)
{
    const Format &f = GetParam();
    for (int depth : {1, 30}) {
        const QString path = write(f.document(nested(f.tag, depth, leaf())));
        EXPECT_EQ(f.readLeaf(path), QStringLiteral("leaf")) << depth;
    }
}

TEST_P(XmlNestingFormats, twoMegabytesOfNestingAreRefusedAtOnceNamingFileAndLine)
{
    const Format &f = GetParam();
    const QByteArray content = f.document(nested(f.tag, twoMegabytesOf(f.tag), leaf()));
    ASSERT_GT(content.size(), 2000000);
    const QString path = write(content);
    // Guards the read with a 60-second watchdog labelled with the format, since the refusal is
    // expected to come at once.
    const testutils::Watchdog guard(60, std::string("reading nested ") + f.name);
    try {
        f.readLeaf(path);
        FAIL() << "read without error";
    } catch (const Error &e) {
        if (f.tag == "group") {
            // Description files carry file and line in the text, as their parse errors do.
            EXPECT_TRUE(e.message().startsWith(
                QStringLiteral("Can't read %1: (%2,").arg(path).arg(f.refusedLine)))
                << e.message().toStdString();
        } else {
            EXPECT_EQ(e.file(), path);
            EXPECT_EQ(e.line(), f.refusedLine);
        }
        // Every reader must carry the check's own message, whatever else it adds.
        EXPECT_TRUE(e.message().contains(XmlNestingCheck::message())) << e.message().toStdString();
    }
    // Refusing the document must leave the file's bytes untouched.
    EXPECT_EQ(testutils::readFile(path), content);
}

INSTANTIATE_TEST_SUITE_P(Readers, XmlNestingFormats, ::testing::ValuesIn(kFormats),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(XmlNestingCheck, limitIsInclusiveAndMalformedTextIsLeftToTheParser)
{
    const int limit = XmlNestingCheck::maxDepth;
    EXPECT_FALSE(XmlNestingCheck(nested("a", limit, "x")).tooDeep());
    const XmlNestingCheck deeper(nested("a", limit + 1, "x"));
    EXPECT_TRUE(deeper.tooDeep());
    EXPECT_EQ(deeper.line(), limit + 1);
    // Siblings do not add up: depth, not the number of elements, counts.
    EXPECT_FALSE(XmlNestingCheck("<r>" + nested("a", limit - 1, "x").repeated(3) + "</r>").tooDeep());
    // Empty text, mismatched end tags and non-XML text are not reported as too deep; reporting
    // them is left to the parser.
    for (const QByteArray &broken : {QByteArray(), QByteArray("<a><b></a>"), QByteArray("not xml")})
        EXPECT_FALSE(XmlNestingCheck(broken).tooDeep()) << broken.constData();
}

TEST(XmlNestingCheck, inMemoryProjectTextIsRefusedWithTheLine)
{
    QByteArray text = "<?xml version=\"1.0\"?>\n<data version=\"1.0\">\n" + nested("struct", 300, "") + "</data>";
    QBuffer buffer(&text);
    ASSERT_TRUE(buffer.open(QIODevice::ReadOnly));
    try {
        XmlDataReader reader(QDir::temp(), &buffer);
        FAIL() << "read without error";
    } catch (const Error &e) {
        // Read from a buffer, the error names no file, and its full message is the check's message
        // alone.
        EXPECT_TRUE(e.file().isNull());
        EXPECT_EQ(e.line(), 258);
        EXPECT_EQ(e.fullMessage(), XmlNestingCheck::message());
    }
}

} // namespace
