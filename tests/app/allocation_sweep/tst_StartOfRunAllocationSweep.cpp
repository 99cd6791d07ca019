// The start of a console run with its K-th small allocation failed, for every K: the options are
// read into the settings (the sheet's files among them, which opens a change batch), the image
// plug-ins are registered and the data formats loaded, as a run does before its first job. Lists
// that Qt 6.4 makes from braces write through a null block when theirs cannot be had, and a
// batch ended from a destructor that threw ended the process: each showed as a crash here.
//
// One start runs in a copy of this process, and at each small allocation it forks: in the fork
// that allocation fails and the start goes on from there, so a crash or a run that never ends is
// reported with its K and the sweep goes on. A run either gives the settings a run without the
// failure gives, or ends with out of memory; never a crash, a wait, or another error.
// MOSAICRY_ALLOCATION_SWEEP_ONLY=<K> runs one K alone.

#include "common/allocation_sweep/FailingAllocator.h"
#include "common/allocation_sweep/ForkedRun.h"
#include "common/allocation_sweep/SweepSupport.h"

#include "app/CommandLineParser.h"
#include "app/CommandLineSequencer.h"
#include "app/ConsoleOutput.h"
#include "exporters/DataExporterRegistry.h"
#include "qrv_tools/core/Error.h"
#include "qrv_tools/lib_imageio/ImageLoader.h"
#include "qrv_tools/shell/GCoreApplication.h"
#include "qrv_tools/shell/TranslationManager.h"
#include "settings/ProjectController.h"
#include "settings/Settings.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QTextStream>

#include <fcntl.h>
#include <unistd.h>

#include <functional>
#include <new>
#include <string>
#include <string_view>

using namespace sweep;

namespace {

// The size class in which the starts of runs crashed.
constexpr std::size_t SmallestBlock = 16;
constexpr std::size_t LargestBlock = 64;

class QuietConsole : public IConsoleOutput
{
public:
    QTextStream &stream() override { return mStream; }
    void error(const QString &text) override { mText += text; }
    void warning(const QString &text) override { mText += text; }
    void message(int, const QString &) override {}
    void setVerbosity(int) override {}

private:
    QString mText;
    QTextStream mStream{&mText};
};

// What Qt cannot survive itself, left alone: Qt 6.4 crashes inside a QObject (a QSettings among
// them) whose constructor runs out of memory, and inside its XML reader.
void spareWhatOnlyQtCanMend()
{
    FailingAllocator::spareNothing();
    spareQtObjectMachinery();
    for (const char *constructor : {"_ZN9QSettingsC1EP7QObject", "_ZN9QSettingsC1ENS_5ScopeEP7QObject",
                                    "_ZN9QSettingsC1ERK7QStringNS_6FormatEP7QObject"})
        spared(FailingAllocator::spareInside(constructor), constructor);
}

struct StartOfRun
{
    QTemporaryDir dir;
    QStringList arguments;
    QString expectedSettings;
};

// The settings the options give, as text.
QString readOptions(const StartOfRun &start)
{
    ProjectController controller;
    QuietConsole console;
    CommandLineParser parser(start.arguments, &console, &controller);
    parser.process(0);
    return controller.settings()->serializeToXmlString(QDir(start.dir.path()));
}

// One start with its small allocations counted, the one its fork fails failed; the line it
// ends with: "count N" where none failed.
std::string startCounted(const StartOfRun &start)
{
    QString ending;
    QString settings;
    FailingAllocator::failNthOfSize(0, SmallestBlock, LargestBlock);
    try {
        QtUniversalImageLoader::ImageLoader::instance(true);
        QtUniversalImageLoader::ImageLoader::instance(false);
        DataExporterRegistry::destroyInstance();
        if (!DataExporterRegistry::instance()->loadExporters(QString()))
            ending = QStringLiteral("formats: ") + DataExporterRegistry::instance()->loadErrors().join(QLatin1Char(' '));
        else
            settings = readOptions(start);
    } catch (const OutOfMemoryError &) {
        ending = QStringLiteral("out of memory");
    } catch (const Error &e) {
        ending = QStringLiteral("error: ") + e.fullMessage();
    } catch (const std::bad_alloc &) {
        ending = QStringLiteral("out of memory");
    }
    const FailingAllocator::SizedTally tally = FailingAllocator::stopFailingBySize();
    if (!tally.failed)
        return "count " + std::to_string(tally.allocations);
    if (ending == QLatin1String("out of memory"))
        return "ok";
    if (ending.isEmpty() && settings == start.expectedSettings)
        return "ok";
    const QString problem = ending.isEmpty() ? QStringLiteral("the options gave other settings") : ending;
    return "bad " + problem.toStdString() + " (failed in " + FailingAllocator::describe(tally.caller) + ")";
}

// The console branch of a start as the entry function makes it (application object, translations,
// console), then the command-line run of "--version" with its small allocations counted, the
// one its fork fails failed. Answers "count N" where none failed, else "returned <exit code>".
std::string consoleRunCounted()
{
    static char program[] = "Mosaicry";
    static char version[] = "--version";
    char *argv[] = {program, version, nullptr};
    int argc = 2;
    // The version line is no part of the answer.
    const int null = ::open("/dev/null", O_WRONLY);
    ::dup2(null, STDOUT_FILENO);
    ::close(null);
    GCoreApplication app(argc, argv, "Mosaicry", "mw");
    QCoreApplication::setOrganizationName(QStringLiteral("Mosaicry"));
    TranslationManager::instance().install(&app);
    ConsoleOutput console;
    console.filterForeignMessages();
    FailingAllocator::failNthOfSize(0, SmallestBlock, LargestBlock);
    const int code = runCommandLine(&console);
    const FailingAllocator::SizedTally tally = FailingAllocator::stopFailingBySize();
    if (!tally.failed)
        return "count " + std::to_string(tally.allocations);
    return "returned " + std::to_string(code);
}

// How a console run with an allocation failed may end: as if none failed; with a line saying
// what ran out and exit code 10; or, when it ran out before its run could start, with that line
// and at once, since Qt cannot clean up after an object whose constructor ran out of memory.
bool consoleRunEndedWell(int exitCode, std::string_view answer)
{
    constexpr std::string_view Prefix = "Mosaicry:: error: Out of memory while ";
    constexpr std::string_view Starting = "Mosaicry:: error: Out of memory while starting.\n";
    if (answer == "returned 0")
        return exitCode == 0;
    if (answer == Starting)
        return exitCode == 10;
    const size_t lineEnd = answer.find('\n');
    return exitCode == 0 && lineEnd != std::string_view::npos && answer.substr(0, Prefix.size()) == Prefix
           && answer.substr(0, lineEnd + 1) != Starting && answer.substr(lineEnd + 1) == "returned 10";
}

} // namespace

// The console run's own start: the sequencer and what it is made of. A run out of memory there
// once printed its line, returned, and died in Qt's clean-up at the end ("corrupted
// double-linked list"): each fork goes through exit() as the console program does.
TEST(ConsoleRunStartAllocationSweep, everySmallAllocationFailedEndsWithALineAndTenOrAsIfNoneFailed)
{
    // A thread Qt adopts, a connection and a QSettings do not survive their own allocation
    // failing, and GLib, under Qt's event loop, ends the process by design when one of its own
    // fails; any other QObject whose constructor runs out of memory is left to the run.
    FailingAllocator::spareNothing();
    spared(FailingAllocator::spareLibrary("libglib-2.0"), "libglib-2.0");
    for (const char *constructor : {"_ZN9QSettingsC1EP7QObject", "_ZN9QSettingsC1ENS_5ScopeEP7QObject",
                                    "_ZN9QSettingsC1ERK7QStringNS_6FormatEP7QObject"})
        spared(FailingAllocator::spareInside(constructor), constructor);
    for (const char *symbol : {"_ZN7QThread13currentThreadEv", "_ZN7QObject7connectEPKS_PKcS1_S3_N2Qt14ConnectionTypeE",
                               "_ZN7QObject7connectEPKS_RK11QMetaMethodS1_S4_N2Qt14ConnectionTypeE",
                               "_ZN7QObject11connectImplEPKS_PPvS1_S3_PN9QtPrivate15QSlotObjectBaseEN2Qt14ConnectionTypeEPKiPK11QMetaObject"})
        spared(FailingAllocator::spareInside(symbol), symbol);
    ForkEnding ending;
    ending.errorIntoAnswer = true;
    ending.throughExit = true;
    ending.passes = consoleRunEndedWell;
    const std::uint64_t count = sweepCountedInOneRun(consoleRunCounted, 60000, 10,
        [](ForkedRun::End end, std::uint64_t k, const std::string &text) {
            if (end == ForkedRun::End::Hung)
                return "the run never ended after its small allocation " + std::to_string(k) + " failed";
            if (end == ForkedRun::End::Died)
                return "the run died after its small allocation " + std::to_string(k) + " failed; " + text;
            return "failing small allocation " + std::to_string(k) + " ended the run so: " + text;
        }, 0, 1, ending);
    EXPECT_GT(count, 100u);
}

// The K are dealt over parts, every third K to one, so that the parts can run side by side.
constexpr int SweepParts = 3;

class StartOfRunAllocationSweep : public ::testing::TestWithParam<int>
{
};

TEST_P(StartOfRunAllocationSweep, everySmallAllocationFailedEndsTheStartWholeOrOutOfMemory)
{
    StartOfRun start;
    ASSERT_TRUE(start.dir.isValid());
    const QString sprites = start.dir.filePath(QStringLiteral("sprites"));
    ASSERT_TRUE(QDir().mkpath(sprites));
    for (int i = 0; i < 3; ++i) {
        QImage image(4 + i, 3, QImage::Format_ARGB32);
        image.fill(qRgba(10 * i, 20, 30, 255));
        ASSERT_TRUE(image.save(sprites + QStringLiteral("/s%1.png").arg(i)));
    }
    // Options of every kind the starts crashed in: values, enumerations, a pixel format, a
    // folder and a single file of sprites.
    start.arguments = {QStringLiteral("Mosaicry"), sprites, sprites + QStringLiteral("/s0.png"),
                       QStringLiteral("--format"), QStringLiteral("pixijs4"),
                       QStringLiteral("--data"), start.dir.filePath(QStringLiteral("out/a.json")),
                       QStringLiteral("--sheet"), start.dir.filePath(QStringLiteral("out/a.png")),
                       QStringLiteral("--pixel-format"), QStringLiteral("RGB888"),
                       QStringLiteral("--trim-mode"), QStringLiteral("Polygon"),
                       QStringLiteral("--extrude"), QStringLiteral("1"),
                       QStringLiteral("--variant"), QStringLiteral("0.5:half")};
    // In a copy too: what a start builds once per process (tables, registries) is built again
    // by every run below.
    const ForkedRun unfailed = runForked([&start] {
        DataExporterRegistry::instance()->loadExporters(QString());
        return readOptions(start).toStdString();
    }, 60000);
    ASSERT_EQ(unfailed.end, ForkedRun::End::Returned) << unfailed.text;
    start.expectedSettings = QString::fromStdString(unfailed.text);
    ASSERT_TRUE(start.expectedSettings.contains(QLatin1String("pixijs4")));

    spareWhatOnlyQtCanMend();
    const auto body = [&start] { return startCounted(start); };
    const std::uint64_t count = sweepCountedInOneRun(body, 60000, 10, [](ForkedRun::End end, std::uint64_t k, const std::string &text) {
        if (end == ForkedRun::End::Hung)
            return "the start never ended after its small allocation " + std::to_string(k) + " failed";
        if (end == ForkedRun::End::Died)
            return "the start died after its small allocation " + std::to_string(k) + " failed; " + text;
        return "failing small allocation " + std::to_string(k) + ": " + text;
    }, GetParam(), SweepParts);
    // A start that allocates nothing here would pass without a test.
    EXPECT_GT(count, 100u);
}

INSTANTIATE_TEST_SUITE_P(EveryThirdK, StartOfRunAllocationSweep, ::testing::Range(0, SweepParts));
