// The console program under the limits of locked-down build machines: an address-space limit
// set in the child (as `ulimit -v` would) either leaves room to pack, or ends the run at once with
// a plain error, exit code 10 and the previous outputs untouched; never a hang or an abort.

#include "common/TestUtils.h"

#include <QDataStream>
#include <QDir>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>

namespace {

using testutils::ProcessResult;

class ConsoleResourceLimits : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(mDir.isValid());
        ASSERT_TRUE(QDir(mDir.path()).mkpath("sprites"));
        const QRgb colours[] = {0xffff0000, 0xff00ff00, 0xff0000ff};
        for (int i = 0; i < 3; ++i) {
            QImage image(8, 6, QImage::Format_ARGB32);
            image.fill(colours[i]);
            ASSERT_TRUE(image.save(path(QString("sprites/s%1.png").arg(i))));
        }
    }

    QString path(const QString &relative) const { return mDir.filePath(relative); }

    // Two sprites large enough that Qt cuts their conversion and smooth scaling into slices on
    // its own thread pool.
    void addLargeSprites()
    {
        for (int i = 0; i < 2; ++i) {
            QImage image(640, 480, QImage::Format_ARGB32);
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x)
                    image.setPixel(x, y, qRgba(x % 256, y % 256, 64 * i, (x + y) % 256));
            }
            ASSERT_TRUE(image.save(path(QString("sprites/large%1.png").arg(i))));
        }
    }

    // Packs the sprites with the address space limited to kilobytes (0: no limit) and, when
    // stackKilobytes is set, every new thread asking for that much stack.
    ProcessResult pack(unsigned long kilobytes, unsigned long stackKilobytes = 0, const QStringList &extraArgs = {})
    {
        const QStringList args = QStringList{"sprites", "--format", "json", "--data", "out/a.json",
                                             "--sheet", "out/a.png", "--force-publish"}
                                 + extraArgs;
        const QStringList environment{"HOME=" + mDir.path(), "XDG_CONFIG_HOME=" + path("config")};
        if (kilobytes == 0)
            return testutils::runProgram(testutils::binPath("Mosaicry"), args, environment, mDir.path(), 60000);
        return testutils::runProgram(QStringLiteral("/bin/sh"),
                                     QStringList{"-c",
                                                 QString("ulimit -v %1 %2&& exec \"$0\" \"$@\"")
                                                     .arg(kilobytes)
                                                     .arg(stackKilobytes ? QString("&& ulimit -s %1 ").arg(stackKilobytes)
                                                                         : QString()),
                                                 testutils::binPath("Mosaicry")}
                                         + args,
                                     environment, mDir.path(), 60000);
    }

    QTemporaryDir mDir;
};

// Enough room for a small pack, on any number of cores: the threads a run starts stay bounded.
TEST_F(ConsoleResourceLimits, threeSpritesPackUnderTwoGigabytesEveryTime)
{
    for (int attempt = 0; attempt < 3; ++attempt) {
        ASSERT_TRUE(QDir(path("out")).removeRecursively());
        const ProcessResult r = pack(2000000);
        ASSERT_EQ(r.exitCode, 0) << "attempt " << attempt << ": " << r.err.toStdString();
        const QJsonObject frames =
            QJsonDocument::fromJson(testutils::readFile(path("out/a.json"))).object().value("frames").toObject();
        EXPECT_EQ(frames.keys(), (QStringList{"s0.png", "s1.png", "s2.png"}));
        EXPECT_FALSE(QImage(path("out/a.png")).isNull());
    }
}

// A run fits its worker pools and heaps to the address-space limit it was started under: what a
// build farm's `ulimit -v 300000` leaves is enough for a small pack on any number of cores.
TEST_F(ConsoleResourceLimits, threeSpritesPackUnderThreeHundredMegabytesAndMoreEveryTime)
{
    for (unsigned long kilobytes : {300000ul, 300000ul, 300000ul, 300000ul, 300000ul, 400000ul, 600000ul, 1000000ul}) {
        SCOPED_TRACE(kilobytes);
        ASSERT_TRUE(QDir(path("out")).removeRecursively());
        const ProcessResult r = pack(kilobytes);
        ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
        EXPECT_FALSE(QImage(path("out/a.png")).isNull());
    }
}

class ConsoleResourceLimitsWithPreviousPublish : public ConsoleResourceLimits
{
protected:
    void SetUp() override
    {
        ConsoleResourceLimits::SetUp();
        const ProcessResult first = pack(0);
        ASSERT_EQ(first.exitCode, 0) << first.err.toStdString();
        mJson = testutils::readFile(path("out/a.json"));
        mSheet = testutils::readFile(path("out/a.png"));
        ASSERT_FALSE(mJson.isEmpty());
    }

    // Publishes the three sprites again with the test switch set to fault.
    ProcessResult packWithFault(const QString &fault, const QStringList &extraArgs = {})
    {
        const QStringList args{"sprites", "--format", "json", "--data", "out/a.json", "--sheet", "out/a.png",
                               "--force-publish"};
        return testutils::runProgram(
            testutils::binPath("Mosaicry"), args + extraArgs,
            {"HOME=" + mDir.path(), "XDG_CONFIG_HOME=" + path("config"), "MOSAICRY_TEST_FAULT=" + fault},
            mDir.path(), 60000);
    }

    void expectPreviousPublishKept()
    {
        EXPECT_EQ(testutils::readFile(path("out/a.json")), mJson);
        EXPECT_EQ(testutils::readFile(path("out/a.png")), mSheet);
    }

    QByteArray mJson;
    QByteArray mSheet;
};

// Each thread would need a gigabyte of stack: not one worker can start.
TEST_F(ConsoleResourceLimitsWithPreviousPublish, noWorkerThreadEndsTheRunAtOnceInPlainWords)
{
    const ProcessResult r = pack(1000000, 1000000);
    const QString err = QString::fromUtf8(r.err);
    EXPECT_EQ(r.exitCode, 10) << err.toStdString();
    EXPECT_TRUE(err.contains("error: Could not start a worker thread: ")) << err.toStdString();
    EXPECT_FALSE(err.contains("unknown exception")) << err.toStdString();
    expectPreviousPublishKept();
}

// A thread that cannot start or an allocation that fails in each step of a publish, made to fail
// every time by the test switch: the run ends with exit code 10 and one plain error line (nothing
// between the program's prefix and the message), and the previous outputs stay byte for byte. Loading stops the job's
// queue before it hands the model out; a failure there once left the program waiting for ever.
struct StepFault
{
    const char *fault;  // MOSAICRY_TEST_FAULT
    const char *message;
};

void PrintTo(const StepFault &f, std::ostream *os)
{
    *os << f.fault;
}

class ConsoleStepFaults : public ConsoleResourceLimitsWithPreviousPublish,
                          public ::testing::WithParamInterface<StepFault>
{
};

TEST_P(ConsoleStepFaults, endTheRunInPlainWordsAndKeepThePreviousPublish)
{
    const ProcessResult r = packWithFault(QString::fromLatin1(GetParam().fault));
    const QString err = QString::fromUtf8(r.err);
    ASSERT_EQ(r.exitCode, 10) << "exit " << r.exitCode << " (-1: killed after a minute, or a signal): " << err.toStdString();
    EXPECT_EQ(err.toStdString(), "Mosaicry:: error: " + std::string(GetParam().message) + "\n");
    expectPreviousPublishKept();
}

INSTANTIATE_TEST_SUITE_P(
    EachStep, ConsoleStepFaults,
    ::testing::Values(StepFault{"start:memory", "Out of memory while starting."},
                      StepFault{"commandline:memory", "Out of memory while starting."},
                      StepFault{"options:memory", "Out of memory while reading the options and project files."},
                      StepFault{"threads:thread", "Could not start a worker thread: Resource temporarily unavailable"},
                      StepFault{"folders:thread", "Could not start a worker thread: Resource temporarily unavailable"},
                      StepFault{"folders:memory", "Out of memory while reading the sprite folders."},
                      StepFault{"load:thread", "Could not start a worker thread: Resource temporarily unavailable"},
                      StepFault{"load:memory", "Out of memory while loading the sprites."},
                      StepFault{"spritesettings:memory", "Out of memory while loading the sprites."},
                      StepFault{"prepare:thread", "Could not start a worker thread: Resource temporarily unavailable"},
                      StepFault{"prepare:memory", "Out of memory while preparing the sprites."},
                      StepFault{"pack:thread", "Could not start a worker thread: Resource temporarily unavailable"},
                      StepFault{"pack:memory", "Out of memory while packing the sprites."},
                      StepFault{"sheet:thread", "Could not start a worker thread: Resource temporarily unavailable"},
                      StepFault{"sheet:memory", "Out of memory while writing the sheets and data files."},
                      StepFault{"data:thread", "Could not start a worker thread: Resource temporarily unavailable"},
                      StepFault{"data:memory", "Out of memory while writing the sheets and data files."}),
    [](const ::testing::TestParamInfo<StepFault> &info) {
        return QString::fromLatin1(info.param.fault).replace(':', '_').toStdString();
    });

// A failure whose error line cannot be put together in the usual way (flushing the progress
// before it needs memory there is none of): the line still comes, and the exit code is 10. The
// failed report once left the exit code at 0 and the publish unwritten: a build script took it for
// a success.
TEST_F(ConsoleResourceLimitsWithPreviousPublish, aFailureWhoseReportRunsOutOfMemoryStillEndsWithTen)
{
    testutils::writeFile(path("sprites/broken.png"), QByteArray("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16));
    const ProcessResult r = packWithFault("console:memory");
    const QString err = QString::fromUtf8(r.err);
    ASSERT_EQ(r.exitCode, 10) << "exit " << r.exitCode << ": " << err.toStdString();
    const QStringList lines = err.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 1) << err.toStdString();
    EXPECT_TRUE(lines.first().startsWith("Mosaicry:: error: " + path("sprites/broken.png") + ": "))
        << err.toStdString();
    expectPreviousPublishKept();
}

// A 4 x 4 PNG; the text chunk's checksum or the image data can be damaged.
QByteArray smallPng(bool damagedTextChunk, bool damagedImageData)
{
    const auto chunk = [](const QByteArray &type, const QByteArray &data, bool damaged) {
        QByteArray bytes;
        QDataStream(&bytes, QIODevice::WriteOnly) << quint32(data.size());
        bytes += type + data;
        quint32 crc = 0xffffffffu;
        for (qsizetype i = 4; i < bytes.size(); ++i) {
            crc ^= quint8(bytes.at(i));
            for (int bit = 0; bit < 8; ++bit)
                crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
        }
        QDataStream(&bytes, QIODevice::Append) << (damaged ? ~crc ^ 1u : ~crc);
        return bytes;
    };
    QByteArray header;
    QDataStream(&header, QIODevice::WriteOnly) << quint32(4) << quint32(4) << quint8(8) << quint8(6) << quint8(0)
                                               << quint8(0) << quint8(0);
    const QByteArray row = QByteArray(1, '\0') + QByteArray::fromHex("ff0000ff").repeated(4);
    QByteArray pixels = qCompress(row.repeated(4)).mid(4);
    if (damagedImageData)
        pixels.replace(2, 4, QByteArray(4, '\xff'));
    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    png += chunk("IHDR", header, false);
    if (damagedTextChunk)
        png += chunk("tEXt", QByteArray("Comment\0hi", 10), true);
    return png + chunk("IDAT", pixels, false) + chunk("IEND", {}, false);
}

// A run that fails while loading shows its one line, whatever the image library has to say on
// the way (once for every sprite, when memory runs out); --verbose adds the library's notes.
struct LoadingNote
{
    const char *name;
    bool damagedTextChunk;  // libpng's warning, through Qt
    bool damagedImageData;  // libpng's error, printed by libpng itself
    const char *fault;
    const char *line;  // the run's one line, after the sprite folder
    const char *note;
};

void PrintTo(const LoadingNote &c, std::ostream *os)
{
    *os << c.name;
}

class ConsoleLoadingNotes : public ConsoleResourceLimitsWithPreviousPublish,
                            public ::testing::WithParamInterface<LoadingNote>
{
};

TEST_P(ConsoleLoadingNotes, aFailedRunShowsOneLineAndVerboseTheNotes)
{
    const LoadingNote &c = GetParam();
    testutils::writeFile(path("sprites/noted.png"), smallPng(c.damagedTextChunk, c.damagedImageData));
    const std::string line =
        "Mosaicry:: error: " + QString::fromLatin1(c.line).replace("SPRITES", path("sprites")).toStdString() + "\n";

    const ProcessResult plain = packWithFault(QString::fromLatin1(c.fault));
    EXPECT_EQ(plain.exitCode, 10);
    EXPECT_EQ(plain.err.toStdString(), line);
    const ProcessResult verbose = packWithFault(QString::fromLatin1(c.fault), {"--verbose"});
    EXPECT_EQ(verbose.exitCode, 10);
    EXPECT_TRUE(verbose.err.contains(c.note)) << verbose.err.toStdString();
    EXPECT_TRUE(verbose.err.endsWith(line)) << verbose.err.toStdString();
    expectPreviousPublishKept();
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, ConsoleLoadingNotes,
    ::testing::Values(LoadingNote{"warningThroughQt", true, false, "prepare:memory",
                                  "Out of memory while preparing the sprites.", "libpng warning: tEXt: CRC error"},
                      LoadingNote{"errorPrintedByLibpng", false, true, "",
                                  "Failed to load image: SPRITES/noted.png", "libpng error: IDAT: "}),
    [](const ::testing::TestParamInfo<LoadingNote> &info) { return std::string(info.param.name); });

// From too little room for the workers up to plenty: each run packs, or fails in plain words and
// leaves the last publish as it was; none hangs or aborts.
TEST_F(ConsoleResourceLimitsWithPreviousPublish, anyAddressSpaceLimitPacksOrFailsInPlainWords)
{
    for (unsigned long kilobytes :
         {120000ul, 150000ul, 200000ul, 300000ul, 400000ul, 500000ul, 600000ul, 800000ul, 1000000ul, 1500000ul}) {
        for (int attempt = 0; attempt < 2; ++attempt) {
            SCOPED_TRACE(kilobytes);
            const ProcessResult r = pack(kilobytes);
            const QString err = QString::fromUtf8(r.err);
            ASSERT_TRUE(r.exitCode == 0 || r.exitCode == 10) << "exit " << r.exitCode << ": " << err.toStdString();
            EXPECT_FALSE(err.contains("unknown exception")) << err.toStdString();
            if (r.exitCode == 10) {
                EXPECT_TRUE(err.contains("Could not start a worker thread: ") || err.contains("Out of memory while "))
                    << err.toStdString();
                expectPreviousPublishKept();
            }
        }
    }
}

// Qt cuts the conversion and the smooth scaling of a large image into slices on its own thread
// pool and waits for them; when that pool could not start a thread, the slices waited for ever and
// so did the run. With every thread Qt's pool would start failing once the run is under way,
// sprites and a sheet large enough to be sliced pack as they do without the failure.
TEST_F(ConsoleResourceLimitsWithPreviousPublish, largeImagesPackWhenQtsPoolCanStartNoMoreThreads)
{
    addLargeSprites();
    const ProcessResult plain = packWithFault(QString(), {"--scale", "0.5"});
    ASSERT_EQ(plain.exitCode, 0) << plain.err.toStdString();
    const QByteArray data = testutils::readFile(path("out/a.json"));
    const QByteArray sheet = testutils::readFile(path("out/a.png"));
    ASSERT_TRUE(QDir(path("out")).removeRecursively());

    const ProcessResult r = packWithFault(QStringLiteral("qtthreads:thread"), {"--scale", "0.5"});
    ASSERT_EQ(r.exitCode, 0) << "exit " << r.exitCode << " (-1: killed after a minute): " << r.err.toStdString();
    EXPECT_EQ(testutils::readFile(path("out/a.json")), data);
    EXPECT_EQ(testutils::readFile(path("out/a.png")), sheet);
}

// The same with sprites that Qt slices as they are scaled: on an 8-core machine every limit from
// 130 to 190 MB once left the run waiting for ever.
TEST_F(ConsoleResourceLimitsWithPreviousPublish, anyAddressSpaceLimitPacksOrFailsInPlainWordsWhileQtSlices)
{
    addLargeSprites();
    for (unsigned long kilobytes = 120000; kilobytes <= 240000; kilobytes += 10000) {
        SCOPED_TRACE(kilobytes);
        const QByteArray data = testutils::readFile(path("out/a.json"));
        const QByteArray sheet = testutils::readFile(path("out/a.png"));
        const ProcessResult r = pack(kilobytes, 0, {"--scale", "0.5"});
        const QString err = QString::fromUtf8(r.err);
        ASSERT_TRUE(r.exitCode == 0 || r.exitCode == 10)
            << "exit " << r.exitCode << " (-1: killed after a minute): " << err.toStdString();
        if (r.exitCode == 10) {
            EXPECT_TRUE(err.contains("Could not start a worker thread: ") || err.contains("Out of memory while "))
                << err.toStdString();
            EXPECT_EQ(testutils::readFile(path("out/a.json")), data);
            EXPECT_EQ(testutils::readFile(path("out/a.png")), sheet);
        }
    }
}

// A template exporter whose output outgrows the memory the child may use.
TEST_F(ConsoleResourceLimitsWithPreviousPublish, aTemplateOutgrowingMemoryIsNamedAndNothingIsWritten)
{
    ASSERT_TRUE(QDir(mDir.path()).mkpath("exporters/big"));
    testutils::writeFile(path("exporters/big/exporter.xml"), R"(<exporter version="1.0">
    <name>big</name><displayName>Big</displayName><description>D</description><version>1.0</version>
    <files><file><name>data</name><displayName>Data file</displayName><fileExtension>txt</fileExtension>
        <template>huge.txt</template></file></files>
    <supportsRotation>false</supportsRotation><supportsTrimming>true</supportsTrimming><supportsNPOT>true</supportsNPOT>
</exporter>)");
    const auto publish = [this](unsigned long kilobytes) {
        return testutils::runProgram(
            QStringLiteral("/bin/sh"),
            {"-c", QString("ulimit -v %1 && exec \"$0\" \"$@\"").arg(kilobytes), testutils::binPath("Mosaicry"),
             "--custom-exporters-directory", path("exporters"), "sprites", "--format", "big", "--data", "out/b.txt",
             "--sheet", "out/b.png", "--force-publish"},
            {"HOME=" + mDir.path(), "XDG_CONFIG_HOME=" + path("config")}, mDir.path(), 60000);
    };
    testutils::writeFile(path("exporters/big/huge.txt"), "{% for s in allSprites %}{{ s.name }}\n{% endfor %}");
    const ProcessResult small = publish(800000);
    ASSERT_EQ(small.exitCode, 0) << small.err.toStdString();
    const QByteArray data = testutils::readFile(path("out/b.txt"));
    const QByteArray sheet = testutils::readFile(path("out/b.png"));
    ASSERT_EQ(data, QByteArray("s0.png\ns1.png\ns2.png\n"));

    // 4 * 10^13 bytes.
    testutils::writeFile(path("exporters/big/huge.txt"),
                         "{% range 1000 as a %}{% range 1000 as b %}{% range 1000 as c %}{% range 1000 as d %}"
                         "0123456789012345678901234567890123456789\n"
                         "{% endrange %}{% endrange %}{% endrange %}{% endrange %}");
    const ProcessResult r = publish(800000);
    EXPECT_EQ(r.exitCode, 10) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains("error: Out of memory while rendering the template huge.txt.")) << r.err.toStdString();
    EXPECT_EQ(testutils::readFile(path("out/b.txt")), data);
    EXPECT_EQ(testutils::readFile(path("out/b.png")), sheet);
    expectPreviousPublishKept();
}

} // namespace
