// Serialisable objects through the XML data-file format: round trips, change announcements,
// containers and the format's error reports.
#include "qrv_tools/core/ChangeBatch.h"
#include "qrv_tools/core/Error.h"
#include "qrv_tools/core/GSerializableList.h"
#include "qrv_tools/core/GSerializableMap.h"
#include "common/TestUtils.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QPointF>
#include <QRect>
#include <QSignalSpy>
#include <QSize>
#include <QTemporaryDir>

#include <new>
#include <stdexcept>
#include <typeinfo>
#include <utility>

namespace {

// A minimal serialisable leaf with two fields, used both alone and as the element type of the list
// and map containers below.
class TestItem : public GSerializable
{
    Q_OBJECT
public:
    // Marking the new object unchanged makes every test start from a clean state, so any later
    // change flag comes from the test's own actions.
    explicit TestItem(QObject *owner) : GSerializable(owner, "TestItem") { setChanged(false, "TestItem::TestItem"); }

    // Setting the same number returns early, so no change flag is raised and nothing is announced.
    void setNumber(int n)
    {
        if (n == number)
            return;
        number = n;
        setChanged(true, "number");
    }

    // Writes a typed struct of key and value pairs; endElement closes the struct that beginStruct
    // opened.
    void serialize(XmlDataWriter &w) const override
    {
        w.beginStruct(QStringLiteral("TestItem"));
        w.writeKey(QStringLiteral("number"));
        w.writeInt(number);
        w.writeKey(QStringLiteral("name"));
        w.writeString(name);
        w.endElement();
    }

    // readStructMembers calls the lambda once per key, and keys it does not know are ignored. The
    // object is then marked changed, as the round-trip test expects of a freshly read object.
    void unserialize(const XmlDataReader &cursor) override
    {
        cursor.readStructMembers([this](const QString &key, const XmlDataReader &v) {
            if (key == QLatin1String("number"))
                number = v.readInt();
            else if (key == QLatin1String("name"))
                name = v.readString();
        });
        setChanged(true, "TestItem::unserialize");
    }

    // createSameClass builds an object of the same dynamic class, the fields are copied by value,
    // and setCloned marks the result, which the clone test checks on a list.
    GSerializablePtr clone() const override
    {
        auto copy = createSameClass(*this);
        copy->number = number;
        copy->name = name;
        copy->setCloned(true);
        return copy;
    }

    int number = 0;
    QString name;
};

// Holds shared pointers to items; reading a shorter list into it reuses the existing item objects
// instead of replacing them.
class TestItemList : public GSerializableList<QSharedPointer<TestItem>>
{
    Q_OBJECT
public:
    explicit TestItemList(QObject *owner) : GSerializableList(owner, "TestItemList") {}
};

class TestFileList : public GSerializableList<GFileName>
{
    Q_OBJECT
public:
    explicit TestFileList(QObject *owner) : GSerializableList(owner, "TestFileList") {}
};

// Keys are file names, so they are written relative to the writer's base folder; the values are
// TestItem objects.
class TestItemMap : public GSerializableMap<GFileName, TestItem>
{
    Q_OBJECT
public:
    explicit TestItemMap(QObject *owner) : GSerializableMap(owner, "TestItemMap") {}
};

class TestRoot : public GSerializable
{
    Q_OBJECT
public:
    // The three containers get this object as owner, so their change flags climb to the root.
    explicit TestRoot(QObject *owner)
        : GSerializable(owner, "TestRoot"), items(new TestItemList(this)), files(new TestFileList(this)),
          map(new TestItemMap(this))
    {
        setChanged(false, "TestRoot::TestRoot");
    }

    // Writes each member under its key. Containers write their own elements nested inside this
    // struct, and the single endElement closes it.
    void serialize(XmlDataWriter &w) const override
    {
        w.beginStruct(QStringLiteral("TestRoot"));
        w.writeKey(QStringLiteral("i"));
        w.writeInt(i);
        w.writeKey(QStringLiteral("u"));
        w.writeUInt(u);
        w.writeKey(QStringLiteral("f"));
        w.writeFloat(f);
        w.writeKey(QStringLiteral("d"));
        w.writeDouble(d);
        w.writeKey(QStringLiteral("b"));
        w.writeBool(b);
        w.writeKey(QStringLiteral("s"));
        w.writeString(s);
        w.writeKey(QStringLiteral("file"));
        w.writeFilename(file);
        w.writeKey(QStringLiteral("p"));
        w.writePointF(p);
        w.writeKey(QStringLiteral("r"));
        w.writeRect(r);
        w.writeKey(QStringLiteral("size"));
        w.writeSize(size);
        w.writeKey(QStringLiteral("e"));
        // The enum is written with its type name; reading requires the same name, as the
        // wrongEnumType case shows.
        w.writeEnum(QStringLiteral("SettingsBase::TextureFormat"), e);
        w.writeKey(QStringLiteral("items"));
        items->serialize(w);
        w.writeKey(QStringLiteral("files"));
        files->serialize(w);
        w.writeKey(QStringLiteral("map"));
        map->serialize(w);
        w.endElement();
    }

    // Unknown keys fall through every branch and are skipped. readSerializable first checks the
    // element's type name against the given class name and throws on a mismatch.
    void unserialize(const XmlDataReader &cursor) override
    {
        cursor.readStructMembers([this](const QString &key, const XmlDataReader &v) {
            if (key == QLatin1String("i"))
                i = v.readInt();
            else if (key == QLatin1String("u"))
                u = v.readUInt();
            else if (key == QLatin1String("f"))
                f = v.readFloat();
            else if (key == QLatin1String("d"))
                d = v.readDouble();
            else if (key == QLatin1String("b"))
                b = v.readBool();
            else if (key == QLatin1String("s"))
                s = v.readString();
            else if (key == QLatin1String("file"))
                file = v.readFilename();
            else if (key == QLatin1String("p"))
                p = v.readPointF();
            else if (key == QLatin1String("r"))
                r = v.readRect();
            else if (key == QLatin1String("size"))
                size = v.readSize();
            else if (key == QLatin1String("e"))
                e = v.readEnum(QStringLiteral("SettingsBase::TextureFormat"));
            else if (key == QLatin1String("items"))
                v.readSerializable(QStringLiteral("TestItemList"), *items);
            else if (key == QLatin1String("files"))
                v.readSerializable(QStringLiteral("TestFileList"), *files);
            else if (key == QLatin1String("map"))
                v.readSerializable(QStringLiteral("TestItemMap"), *map);
        });
        setChanged(true, "TestRoot::unserialize");
    }

    GSerializablePtr clone() const override { return {}; }

    int i = 0;
    uint u = 0;
    float f = 0;
    double d = 0;
    bool b = false;
    QString s;
    QString file;
    QPointF p;
    QRect r;
    QSize size;
    QString e;
    QSharedPointer<TestItemList> items;
    QSharedPointer<TestFileList> files;
    QSharedPointer<TestItemMap> map;
};

// Runs during static initialisation, before any test. The && chain stops at the first failed
// registration, and the fixture asserts the result.
const bool registered = registerSerializableClass<TestItem>() && registerSerializableClass<TestItemList>()
                        && registerSerializableClass<TestFileList>() && registerSerializableClass<TestItemMap>();

// Items start without an owner; a container or test sets the owner when it needs changes to
// propagate.
QSharedPointer<TestItem> item(int number, const QString &name = QString())
{
    auto it = QSharedPointer<TestItem>::create(nullptr);
    it->number = number;
    it->name = name;
    return it;
}

// Serialises with file names made relative to base, giving text that can be compared between two
// objects.
QByteArray render(const GSerializable &obj, const QDir &base)
{
    return obj.serializeToXmlString(base).toUtf8();
}

// Reads the object of a whole document into target.
void readDocument(const QByteArray &bytes, const QDir &base, GSerializable &target, const QString &cls)
{
    // The buffer must be opened before the reader is built on it. firstChild is the object element
    // under the document's root.
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    XmlDataReader reader(base, &buffer);
    reader.firstChild().readSerializable(cls, target);
}

// base is tmp/base/out, so a file in tmp/base/sprites is written as ../sprites/a.png, which tests
// relative path output.
class SerializableTree : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(registered);
        ASSERT_TRUE(tmp.isValid());
        QDir(tmp.path()).mkpath(QStringLiteral("base/out"));
        base = QDir(tmp.path() + QStringLiteral("/base/out"));
    }

    // The values stress the format: a negative int, an unsigned 4000000000 above INT_MAX, 0.1f, a
    // string with edge spaces and XML special characters, a filename outside base and an empty
    // filename inside a list.
    void fill(TestRoot &root)
    {
        root.i = -42;
        root.u = 4000000000u;
        root.f = 0.1f;
        root.d = 0.123456789;
        root.b = true;
        root.s = QStringLiteral("  a <b> & \"c\" ");
        root.file = tmp.path() + QStringLiteral("/base/sprites/a.png");
        root.p = QPointF(1.0 / 3.0, -2.5);
        root.r = QRect(10, 20, 30, 40);
        root.size = QSize(64, 32);
        root.e = QStringLiteral("RGBA8888");
        root.items->setItems({item(1, QStringLiteral("one")), item(2, QStringLiteral("two"))});
        // base's own path is written as "./", and the empty name must come back empty rather than
        // turning into a path.
        root.files->setItems({GFileName(base.path()), GFileName(), GFileName(tmp.path() + "/x/y.png")});
        root.map->insert(GFileName(tmp.path() + "/base/sprites/b.png"), item(7), "map");
    }

    QTemporaryDir tmp;
    QDir base;
};

// Writes through a real file, checks the exact start of the document and a few encoded values,
// then reads it back and compares fields and the full rendering.
TEST_F(SerializableTree, writtenFileReadsBackEqual)
{
    TestRoot root(nullptr);
    fill(root);
    const QString path = base.filePath(QStringLiteral("project.xml"));
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        XmlDataWriter writer(base, &f);
        writer.beginData();
        root.serialize(writer);
        writer.close();
        EXPECT_FALSE(writer.hasError());
    }
    const QString text = QString::fromUtf8(testutils::readFile(path));
    EXPECT_TRUE(text.startsWith(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<data version=\"1.0\">\n"
                                               "    <struct type=\"TestRoot\">\n        <key>i</key>\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("<filename>../sprites/a.png</filename>")));
    EXPECT_TRUE(text.contains(QStringLiteral("<filename>./</filename>")));
    EXPECT_TRUE(text.contains(QStringLiteral("<key type=\"filename\">../sprites/b.png</key>")));
    EXPECT_TRUE(text.contains(QStringLiteral("<rect>10,20,30,40</rect>")));

    TestRoot back(nullptr);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    XmlDataReader reader(base, &f);
    reader.firstChild().readSerializable(QStringLiteral("TestRoot"), back);

    EXPECT_EQ(back.i, root.i);
    EXPECT_EQ(back.u, root.u);
    EXPECT_EQ(back.f, root.f);
    EXPECT_EQ(back.d, root.d);
    EXPECT_EQ(back.p, root.p);
    EXPECT_EQ(back.s, root.s);
    // Read file names come back as cleaned absolute paths, so the comparison is against cleanPath
    // of the original.
    EXPECT_EQ(back.file, QDir::cleanPath(root.file));
    EXPECT_EQ(back.files->values(), (QStringList{base.path(), QString(), tmp.path() + "/x/y.png"}));
    ASSERT_TRUE(back.map->contains(GFileName(tmp.path() + "/base/sprites/b.png")));
    // Values read into the map are owned by the map, so their changes reach it.
    EXPECT_EQ(back.map->entries().first()->owner(), back.map.data());
    EXPECT_EQ(render(back, base), render(root, base));
    // Reading calls setChanged(true), so a loaded tree counts as changed.
    EXPECT_TRUE(back.isChanged());
}

// formatDouble gives the shortest text that reads back to the same value: 1.0 prints as "1" and
// 1e20 as "1e+20". The loop checks the round trip for a tiny, a huge and a non-terminating
// fraction.
TEST_F(SerializableTree, doublesKeepFullPrecision)
{
    // Six significant digits used to turn 0.123456789 into 0.123457 on every save.
    EXPECT_EQ(XmlDataWriter::formatDouble(0.1), QStringLiteral("0.1"));
    EXPECT_EQ(XmlDataWriter::formatDouble(1.0), QStringLiteral("1"));
    EXPECT_EQ(XmlDataWriter::formatDouble(1e20), QStringLiteral("1e+20"));
    EXPECT_EQ(XmlDataWriter::formatFloat(0.1f), QStringLiteral("0.1"));
    for (double v : {0.123456789, 1234567.0, 1.0 / 3.0, -2.5e-300, 123456789012.5}) {
        EXPECT_EQ(XmlDataWriter::formatDouble(v).toDouble(), v) << v;
    }
}

// Keys c, a and b hold equal items (number 5), so they are written sorted, each as a key element,
// sharing one struct; d has a different value and gets its own, giving two structs.
TEST_F(SerializableTree, mapSharesOneValueElementForEqualValues)
{
    TestItemMap map(nullptr);
    for (const char *k : {"c", "a", "b"})
        map.insert(GFileName(base.filePath(QString::fromLatin1(k))), item(5), "t");
    map.insert(GFileName(base.filePath(QStringLiteral("d"))), item(6), "t");
    const QString text = QString::fromUtf8(render(map, base));
    const QString expected = QStringLiteral("<key type=\"filename\">a</key>\n        <key type=\"filename\">b</key>\n"
                                            "        <key type=\"filename\">c</key>\n        <struct");
    EXPECT_TRUE(text.contains(expected)) << text.toStdString();
    EXPECT_EQ(text.count(QStringLiteral("<struct")), 2);

    // Reading back gives a separate object per key even where the file shares one element, and
    // value() of a missing key throws Error.
    TestItemMap back(nullptr);
    readDocument(render(map, base), base, back, QStringLiteral("TestItemMap"));
    ASSERT_EQ(back.size(), 4);
    const auto a = back.value(GFileName(base.filePath(QStringLiteral("a"))));
    const auto b = back.value(GFileName(base.filePath(QStringLiteral("b"))));
    EXPECT_NE(a, b);
    EXPECT_EQ(a->number, 5);
    EXPECT_EQ(b->number, 5);
    EXPECT_THROW(back.value(GFileName(QStringLiteral("nope"))), Error);
}

// Reading two elements into a five-item list keeps the first two item objects (same pointers),
// overwrites their fields with 10 and 11, and drops the other three.
TEST_F(SerializableTree, listReadKeepsExistingItemsInPlace)
{
    TestItemList list(nullptr);
    QList<QSharedPointer<TestItem>> five;
    for (int n = 0; n < 5; ++n)
        five.append(item(n));
    list.setItems(five);
    TestItemList two(nullptr);
    two.setItems({item(10), item(11)});

    readDocument(render(two, base), base, list, QStringLiteral("TestItemList"));
    ASSERT_EQ(list.items().size(), 2);
    EXPECT_EQ(list.items()[0], five[0]);
    EXPECT_EQ(list.items()[1], five[1]);
    EXPECT_EQ(list.items()[1]->number, 11);
}

// The clone has no owner and new item objects owned by the copy, yet renders to the same text as
// the original.
TEST_F(SerializableTree, cloneIsDeepAndMarked)
{
    TestItemList list(nullptr);
    list.setItems({item(1), item(2)});
    const auto copy = qSharedPointerDynamicCast<TestItemList>(list.clone());
    ASSERT_TRUE(copy);
    EXPECT_TRUE(copy->isCloned());
    EXPECT_EQ(copy->owner(), nullptr);
    ASSERT_EQ(copy->items().size(), 2);
    EXPECT_NE(copy->items()[0], list.items()[0]);
    EXPECT_EQ(copy->items()[0]->owner(), copy.data());
    EXPECT_EQ(render(*copy, base), render(list, base));
}

// b is owned by a and c by b. A change on c marks all three changed, and the announcement reaches
// the root first: A, then B, then C, each with the reason "number".
TEST(SerializableChanges, climbOwnersThenAnnounceRootFirst)
{
    TestItem a(nullptr), b(&a), c(&b);
    QStringList order;
    const QList<std::pair<TestItem *, QString>> labelled{{&a, "A"}, {&b, "B"}, {&c, "C"}};
    for (const auto &[o, label] : labelled) {
        // Copied under its own name: clang before 16 cannot capture a structured binding.
        QObject::connect(o, &GSerializable::propertyChanged,
                         [&order, label = label](const QString &reason) { order << label + QLatin1Char(':') + reason; });
    }
    c.setNumber(3);
    EXPECT_TRUE(a.isChanged() && b.isChanged() && c.isChanged());
    EXPECT_EQ(order, (QStringList{"A:number", "B:number", "C:number"}));

    // Clearing a child's flag leaves its owners changed.
    c.setChanged(false, "clear");
    EXPECT_TRUE(b.isChanged());
}

// A nested begin only deepens the batch, so the inner end announces nothing. At the outermost end
// each object still alive is told once with the outer reason, and the deleted object's pending
// announcement is dropped.
TEST(SerializableChanges, batchDeliversOncePerLiveObjectAtOutermostEnd)
{
    TestItem a(nullptr);
    auto *gone = new TestItem(nullptr);
    QSignalSpy spyA(&a, &GSerializable::propertyChanged);
    QSignalSpy spyGone(gone, &GSerializable::propertyChanged);
    a.beginChangeBatch();
    a.setChanged(true, "one");
    gone->setChanged(true, "x");
    a.beginChangeBatch();
    a.setChanged(true, "two");
    a.endChangeBatch(QStringLiteral("inner"));
    EXPECT_EQ(spyA.count(), 0);
    delete gone;
    a.endChangeBatch(QStringLiteral("bulk: outer"));
    ASSERT_EQ(spyA.count(), 1);
    EXPECT_EQ(spyA.at(0).at(0).toString(), QStringLiteral("bulk: outer"));
}

// An announcement that throws at the end of a batch. Running out of memory throws nothing, as
// ends run in destructors, also while an exception unwinds, where a throw ended the process; that
// object and the rest are told when the next batch ends. Anything else, a box's Error from its
// refresh above all, reaches the caller, and the box is not told again. The batch is closed.
struct AnnouncementFailure
{
    // Shown as the case's label in test output through PrintTo.
    const char *name;
    // Throws the exception under test from inside a's first announcement.
    void (*raise)();
    const std::type_info *type;
    // Picks which branch the test expects: a swallowed throw delivered again at the next batch
    // end, or one that reaches the caller.
    bool outOfMemory;
};
void PrintTo(const AnnouncementFailure &c, std::ostream *os) { *os << c.name; }

class ThrowingAnnouncement : public ::testing::TestWithParam<AnnouncementFailure> {};

// a's first announcement throws. Out-of-memory kinds are swallowed, and b stays untold until the
// next batch end; any other exception reaches the caller with its exact type. Either way the batch
// depth returns to 0.
TEST_P(ThrowingAnnouncement, outOfMemoryWaitsForTheNextBatchEndAndAnythingElseReachesTheCaller)
{
    const AnnouncementFailure &c = GetParam();
    TestItem a(nullptr);
    TestItem b(nullptr);
    int toldA = 0;
    // Throws only on the first call, so the retry at the next batch end succeeds and the count
    // shows whether a was told again.
    QObject::connect(&a, &GSerializable::propertyChanged, [&toldA, &c] {
        if (++toldA == 1)
            c.raise();
    });
    QSignalSpy spyB(&b, &GSerializable::propertyChanged);
    a.beginChangeBatch();
    a.setChanged(true, "one");
    b.setChanged(true, "two");
    if (c.outOfMemory) {
        EXPECT_NO_THROW(a.endChangeBatch(QStringLiteral("bulk: failing")));
        EXPECT_EQ(spyB.count(), 0);
    } else {
        try {
            a.endChangeBatch(QStringLiteral("bulk: failing"));
            ADD_FAILURE() << "nothing reached the caller";
        } catch (const std::exception &e) {
            EXPECT_EQ(typeid(e), *c.type) << typeid(e).name();
        }
    }
    // The batch must be closed after the failure, or the next begin would nest inside it and its
    // end would announce nothing.
    EXPECT_EQ(globalChangeBatch().depth(), 0);

    a.beginChangeBatch();
    a.endChangeBatch(QStringLiteral("bulk: next"));
    // Out of memory: a is told again (2) and b is told for the first time with the next batch's
    // reason. Otherwise a is not told again (1).
    EXPECT_EQ(toldA, c.outOfMemory ? 2 : 1);
    if (c.outOfMemory) {
        ASSERT_EQ(spyB.count(), 1);
        EXPECT_EQ(spyB.at(0).at(0).toString(), QStringLiteral("bulk: next"));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, ThrowingAnnouncement,
    ::testing::Values(
        AnnouncementFailure{"badAlloc", [] { throw std::bad_alloc(); }, &typeid(std::bad_alloc), true},
        AnnouncementFailure{"outOfMemoryError", [] { throw OutOfMemoryError(); }, &typeid(OutOfMemoryError), true},
        AnnouncementFailure{"error", [] { throw Error(QStringLiteral("the box cannot show it")); }, &typeid(Error),
                            false},
        AnnouncementFailure{"runtimeError", [] { throw std::runtime_error("refresh"); }, &typeid(std::runtime_error),
                            false}));

// A scope left normally ends its batch as an explicit end does, so a box's Error reaches the
// caller; a scope left by an exception keeps that exception and drops the box's, instead of
// throwing a second one out of a destructor, which would end the process.
TEST(SerializableChanges, aBatchScopeThrowsABoxErrorUnlessAnExceptionIsLeavingIt)
{
    // Every announcement to box throws, so both scope endings meet a failing announcement.
    TestItem box(nullptr);
    int told = 0;
    QObject::connect(&box, &GSerializable::propertyChanged, [&told] {
        ++told;
        throw Error(QStringLiteral("the box cannot show it"));
    });
    // The scope ends normally, so the destructor's batch end lets the box's Error out.
    EXPECT_THROW(
        {
            ChangeBatchScope batch(QStringLiteral("bulk: edit"));
            box.setChanged(true, "one");
        },
        Error);
    EXPECT_EQ(told, 1);
    EXPECT_EQ(globalChangeBatch().depth(), 0);

    // The scope is left by the runtime_error, so that exception is the one that arrives; the box
    // is still told, as the count of 2 shows.
    EXPECT_THROW(
        {
            ChangeBatchScope batch(QStringLiteral("bulk: failing edit"));
            box.setChanged(true, "two");
            throw std::runtime_error("the edit failed");
        },
        std::runtime_error);
    EXPECT_EQ(told, 2);
    EXPECT_EQ(globalChangeBatch().depth(), 0);
}

// setOwner ties the item to the list so its change marks the list. Clearing the list's flag
// afterwards also clears the item's.
TEST(SerializableChanges, clearingAListClearsItsItems)
{
    TestItemList list(nullptr);
    list.setItems({item(1)});
    list.items()[0]->setOwner(&list);
    list.items()[0]->setNumber(9);
    ASSERT_TRUE(list.isChanged());
    list.setChanged(false, "saved");
    EXPECT_FALSE(list.items()[0]->isChanged());
}

// fullMessage of an unknown class name holds no file prefix, only the cause.
TEST(SerializableFactory, unknownNameThrows)
{
    try {
        createSerializable(QStringLiteral("NoSuchType"));
        FAIL();
    } catch (const Error &e) {
        EXPECT_EQ(e.fullMessage(), QStringLiteral("Failed to construct object of type NoSuchType"));
    }
}

struct BadDocCase
{
    const char *name;
    QByteArray body; // content of the root element, or a whole document when starting with '!'
    QString message;
    int line; // 0: whatever the parser reports
};
void PrintTo(const BadDocCase &c, std::ostream *os) { *os << c.name; }

class BadDataFiles : public ::testing::TestWithParam<BadDocCase> {};

TEST_P(BadDataFiles, failWithFileLineAndCause)
{
    const BadDocCase &c = GetParam();
    QTemporaryDir tmp;
    const QString path = tmp.filePath(QStringLiteral("bad.xml"));
    const QByteArray doc = c.body.startsWith('!') ? c.body.mid(1)
                                                  : "<?xml version=\"1.0\"?>\n<data version=\"7.3\">\n" + c.body + "\n</data>\n";
    QFile out(path);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(doc);
    out.close();
    QFile in(path);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    try {
        XmlDataReader reader(QDir(tmp.path()), &in);
        TestRoot root(nullptr);
        reader.firstChild().readSerializable(QStringLiteral("TestRoot"), root);
        FAIL() << "no error";
    } catch (const Error &e) {
        // Every error must carry the file path, and fullMessage must start with that path and a
        // colon.
        EXPECT_EQ(e.file(), path);
        if (c.line != 0) {
            EXPECT_EQ(e.line(), c.line);
        }
        // An empty expected message is contained in any message, so such cases check only the file
        // and the line.
        EXPECT_TRUE(e.message().contains(c.message)) << e.message().toStdString();
        EXPECT_TRUE(e.fullMessage().startsWith(path + QLatin1Char(':'))) << e.fullMessage().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadDataFiles,
    ::testing::Values(
        BadDocCase{"wrongRoot", "!<?xml version=\"1.0\"?>\n<settings/>\n",
                   "No <data> element found at the top-level of the file (settings)!", 2},
        BadDocCase{"notXml", "!<data><struct></data>", "", 1},
        BadDocCase{"emptyFile", "!", "", 0},
        BadDocCase{"wrongValueType", "<struct type=\"TestRoot\">\n<key>i</key>\n<uint>3</uint>\n</struct>",
                   "Trying to parse a node of type uint as int (line 5)", 5},
        BadDocCase{"wrongEnumType",
                   "<struct type=\"TestRoot\">\n<key>e</key>\n<enum type=\"ScaleMode\">Smooth</enum>\n</struct>",
                   "Trying to parse node of enum type ScaleMode as SettingsBase::TextureFormat (line 5)", 5},
        BadDocCase{"pointWithThreeParts", "<struct type=\"T\">\n<key>p</key>\n<point_f>1,2,3</point_f></struct>",
                   "invalid content in <point_f>", 5},
        BadDocCase{"rectWithTwoParts", "<struct type=\"T\">\n<key>r</key>\n<rect>1,2</rect></struct>",
                   "invalid content in <rect>", 5},
        BadDocCase{"structWithoutKey", "<struct type=\"T\">\n<int>1</int></struct>", "<key> missing in <struct>", 4},
        BadDocCase{"sizeWithoutKey", "<struct type=\"T\">\n<key>size</key>\n<QSize><int>1</int></QSize></struct>",
                   "<key> missing in <QSize>", 5},
        BadDocCase{"mapWithoutKey", "<struct type=\"T\">\n<key>map</key>\n<map type=\"M\">\n<struct/></map></struct>",
                   "<key> missing", 6},
        BadDocCase{"objectAsValue", "<struct type=\"T\">\n<key>items</key>\n<string>x</string></struct>",
                   "Trying to parse a node of type string as TestItemList", 5}));

// Values the reader tolerates: "abc" as int reads 0, an unknown key with a nested struct is
// skipped, <yes/> leaves b false, a QSize with only width gets height -1, and enum text is
// trimmed.
TEST(XmlDataReading, lenientValues)
{
    const QByteArray doc = "<data><struct type=\"TestRoot\">"
                           "<key>i</key><int>abc</int>"
                           "<key>unknown</key><struct type=\"Other\"><key>z</key><int>1</int></struct>"
                           "<key>b</key><yes/>"
                           "<key>size</key><QSize><key>width</key><int>7</int></QSize>"
                           "<key>p</key><point_f>1.5,2</point_f>"
                           "<key>e</key><enum type=\"SettingsBase::TextureFormat\">  RGBA4444 \n</enum>"
                           "</struct></data>";
    // Starting values differ from the expected results, so each assertion shows that the reader
    // wrote the field.
    TestRoot root(nullptr);
    root.i = 5;
    root.b = true;
    readDocument(doc, QDir(QStringLiteral("/base")), root, QStringLiteral("TestRoot"));
    EXPECT_EQ(root.i, 0);
    EXPECT_FALSE(root.b);
    EXPECT_EQ(root.size, QSize(7, -1));
    EXPECT_EQ(root.p, QPointF(1.5, 2));
    EXPECT_EQ(root.e, QStringLiteral("RGBA4444"));
}

// Versions compare component by component as numbers: 4.8.2 is below 4.10 because 8 < 10. An extra
// component, even 0, ranks higher (9.0.0 above 9.0), and a trailing letter suffix is ignored.
struct VersionCase
{
    const char *name;
    QString a, b;
    int expected;
};
void PrintTo(const VersionCase &c, std::ostream *os) { *os << c.name; }
class Versions : public ::testing::TestWithParam<VersionCase> {};
TEST_P(Versions, compare)
{
    EXPECT_EQ(compareVersions(GetParam().a, GetParam().b), GetParam().expected);
}
INSTANTIATE_TEST_SUITE_P(Cases, Versions,
                         ::testing::Values(VersionCase{"minorAsNumber", "4.8.2", "4.10", -1},
                                           VersionCase{"trailingZeroIsHigher", "9.0.0", "9.0", 1},
                                           VersionCase{"bothEmpty", "", "", 0},
                                           VersionCase{"suffixIgnored", "4.2.1b", "4.2.1", 0},
                                           VersionCase{"higherMajor", "10.0", "9.9.9", 1}));

} // namespace

#include "tst_Serializable.moc"
