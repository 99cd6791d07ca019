// A publish that runs out of memory, at every allocation from one of its steps on: before its
// commit decision it ends with one plain out-of-memory line, and the previous outputs are as they
// were with nothing beside them (no journal, no temporary file, even one just made); once the
// decision is on record it puts every new output in place, removes the sheets the new set no
// longer has and ends as a success.
//
// The previous set is a multipack of two sheets, the new one a single sheet of other colours, so
// a new, a previous and a torn set (new data naming previous sheets, a second sheet left over)
// all look different.

#include "common/allocation_sweep/FailingAllocator.h"
#include "common/allocation_sweep/SweepSupport.h"
#include "JobTestSupport.h"
#include "common/TestUtils.h"

#include "packer/PackerCore.h"
#include "packer/PackerJob.h"
#include "qrv_tools/core/PublishTransaction.h"
#include "settings/DataFile.h"
#include "settings/Settings.h"
#include "settings/SpriteSheet.h"
#include "settings/SpriteSheetMap.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QDeadlineTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <atomic>
#include <cstdint>
#include <cstring>
#include <ostream>
#include <string>

using namespace jobtest;
using namespace sweep;

namespace {

// The step whose first report arms the allocation functions, and how: 0 counts what follows,
// n fails the n-th allocation from there on.
std::atomic<const char *> gArmAt{nullptr};
std::atomic<std::uint64_t> gFailNth{0};
std::atomic<bool> gArmed{false};

void armAtStep(const char *step)
{
    const char *at = gArmAt.load();
    if (!at || std::strcmp(step, at) != 0 || gArmed.exchange(true))
        return;
    if (const std::uint64_t n = gFailNth.load())
        FailingAllocator::failNth(n);
    else
        FailingAllocator::record();
}

struct Outcome
{
    ArmedRun job;
    // Every file of the output folder, by name.
    Files outputs;
};

// One publish on a fresh core, to its end, armed by the publish's step observer.
ArmedRun runPublish(const QSharedPointer<SettingsBase> &settings)
{
    PackerCore core;
    JobWindow window;
    window.endAlsoQueued = true;
    return runArmedJob(core, 0, PackerJob::ForcePublish, settings, window, {});
}

// A data format and the names of its outputs.
struct OutputFormat
{
    const char *name;
    const char *dataFormat;
    const char *dataType;
    const char *dataFile;
    // Empty: the format names its sheets itself.
    const char *sheet;
};

void PrintTo(const OutputFormat &f, std::ostream *os)
{
    *os << f.name;
}

class PublishMemoryFailures : public ::testing::TestWithParam<OutputFormat>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(mDir.isValid());
        mIn = mDir.filePath(QStringLiteral("in"));
        mOut = mDir.filePath(QStringLiteral("out"));
        ASSERT_TRUE(QDir().mkpath(mIn));
        PublishTransaction::setStepObserver(armAtStep);
        // As the other sweeps: Qt's own list code, a thread Qt adopts and a connection do not
        // survive their own allocation failing, whoever asks.
        FailingAllocator::spareNothing();
        spared(FailingAllocator::spareFunctionUnlessCalledFromLibrary("_ZN10QArrayData8allocateEPPS_xxxNS_16AllocationOptionE"),
               "QArrayData::allocate");
        spareQtObjectMachinery();
    }

    void TearDown() override
    {
        gArmAt = nullptr;
        FailingAllocator::disarm();
        FailingAllocator::spareNothing();
        PublishTransaction::setStepObserver(nullptr);
    }

    QSharedPointer<Settings> settings(const QSize &maxSize) const
    {
        const OutputFormat &format = GetParam();
        auto s = QSharedPointer<Settings>::create();
        s->setDataFormat(QString::fromLatin1(format.dataFormat));
        auto dataFile = QSharedPointer<DataFile>::create();
        dataFile->setName(mOut + QLatin1Char('/') + QString::fromLatin1(format.dataFile));
        s->dataFileNames()->insert(QString::fromLatin1(format.dataType), dataFile);
        if (*format.sheet)
            s->setTextureFileName(mOut + QLatin1Char('/') + QString::fromLatin1(format.sheet));
        auto sheet = QSharedPointer<SpriteSheet>::create();
        sheet->files()->append(GFileName(mIn));
        s->fileLists()->insert(QStringLiteral("default"), sheet);
        s->setMaxTextureSize(maxSize);
        s->setMultiPack(true);
        s->setMultiPackMode(SettingsBaseEnums::MultiPackAuto);
        return s;
    }

    void writeSprites(QRgb tint) const
    {
        framedSprite(10, 10, 0xffff0000 ^ tint).save(mIn + QStringLiteral("/a.png"));
        framedSprite(20, 5, 0xff00ff00 ^ tint).save(mIn + QStringLiteral("/b.png"));
        framedSprite(7, 13, 0xff0000ff ^ tint).save(mIn + QStringLiteral("/c.png"));
    }

    // The previous set published unfailed, then the new one with the allocation functions armed
    // at step as failNth says.
    Outcome publish(const char *step, std::uint64_t failNth)
    {
        QDir(mOut).removeRecursively();
        writeSprites(0);
        const ArmedRun previous = runPublish(settings(QSize(32, 16)));
        EXPECT_TRUE(previous.errors.isEmpty()) << previous.errors.join(QLatin1String(" | ")).toStdString();
        mPrevious = filesIn(mOut);
        writeSprites(0x00303030);
        gFailNth = failNth;
        gArmed = false;
        gArmAt = step;
        Outcome outcome;
        outcome.job = runPublish(settings(QSize(256, 256)));
        gArmAt = nullptr;
        outcome.outputs = filesIn(mOut);
        return outcome;
    }

    // The new set unfailed, and how many allocations follow step in it.
    void publishUnfailed(const char *step)
    {
        const Outcome reference = publish(step, 0);
        ASSERT_TRUE(reference.job.errors.isEmpty()) << reference.job.errors.join(QLatin1String(" | ")).toStdString();
        ASSERT_EQ(reference.job.doneCount, 1);
        ASSERT_TRUE(gArmed.load()) << "the publish has no step " << step;
        mNew = reference.outputs;
        mAllocationsAfterStep = reference.job.tally.allocations;
        // One sheet instead of two, in other colours: each set tells itself from the other.
        ASSERT_GT(mPrevious.size(), mNew.size()) << namesOf(mPrevious).toStdString() << " / " << namesOf(mNew).toStdString();
        ASSERT_NE(mNew.begin()->second, mPrevious.begin()->second);
        ASSERT_GT(mAllocationsAfterStep, 0u);
    }

    QTemporaryDir mDir;
    QString mIn;
    QString mOut;
    Files mPrevious;
    Files mNew;
    std::uint64_t mAllocationsAfterStep = 0;
};

// Such a run once exited 10 "Out of memory while writing the sheets and data files." with the new
// outputs in place, or with them half renamed (new data files naming the previous sheets).
TEST_P(PublishMemoryFailures, afterTheCommitDecisionTheNewSetIsPublishedAndTheRunSucceeds)
{
    publishUnfailed("committed");
    int failed = 0;
    for (std::uint64_t n = 1; n <= mAllocationsAfterStep; ++n) {
        const Outcome o = publish("committed", n);
        if (!o.job.tally.failed)
            continue;
        ++failed;
        EXPECT_EQ(jobEndProblem(o.job, [](const QString &) { return false; }), QString())
            << "allocation " << n << " after the commit decision";
        EXPECT_TRUE(o.outputs == mNew) << "allocation " << n << " after the commit decision left "
                                       << namesOf(o.outputs).toStdString();
    }
    EXPECT_GT(failed, 0);
}

// Every allocation from the journal's creation on: a run that fails leaves the previous set and
// nothing else (one once left the journal it had just made, empty), a run that succeeds the new
// set and nothing else.
TEST_P(PublishMemoryFailures, aFailedPublishLeavesThePreviousSetAndNothingBesideIt)
{
    publishUnfailed("journal");
    int failedRuns = 0;
    for (std::uint64_t n = 1; n <= mAllocationsAfterStep; ++n) {
        const Outcome o = publish("journal", n);
        if (!o.job.tally.failed)
            continue;
        EXPECT_EQ(jobEndProblem(o.job, isJobOutOfMemoryLine), QString()) << "allocation " << n;
        if (o.job.errors.isEmpty()) {
            EXPECT_TRUE(o.outputs == mNew) << "allocation " << n << ": a successful run left "
                                           << namesOf(o.outputs).toStdString();
        } else {
            ++failedRuns;
            EXPECT_TRUE(o.outputs == mPrevious) << "allocation " << n << ": a failed run left "
                                                << namesOf(o.outputs).toStdString();
        }
    }
    EXPECT_GT(failedRuns, 0);
}

// The console program, each run in a fork of one process of it (FailingConsole.cpp says how).
class ForkingConsole
{
public:
    ForkingConsole(const QString &program, const QStringList &arguments, const QStringList &environment,
                   const QString &workDir)
        : mProgram(program)
        , mArguments(arguments)
        , mFolder(workDir + QStringLiteral("/console"))
    {
        QDir().mkpath(mFolder);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        for (const QString &entry : environment)
            env.insert(entry.section(QLatin1Char('='), 0, 0), entry.section(QLatin1Char('='), 1));
        env.insert(QStringLiteral("MOSAICRY_FAIL_SERVE"), mFolder);
        mServer.setProcessEnvironment(env);
        mServer.setWorkingDirectory(workDir);
    }

    ~ForkingConsole() { stop(); }

    // One run that fails the nth allocation from step on (step "-": none, nth 0: none, counted).
    // A run that crashed, or did not end within two minutes, gives exit code -1.
    testutils::ProcessResult run(const QString &step, std::uint64_t nth)
    {
        testutils::ProcessResult result;
        if (mServer.state() == QProcess::NotRunning) {
            mServer.start(mProgram, mArguments);
            if (!mServer.waitForStarted(30000))
                return result;
        }
        mServer.write(QStringLiteral("%1 %2\n").arg(step).arg(nth).toUtf8());
        QDeadlineTimer deadline(120000);
        while (!mServer.canReadLine()) {
            if (!mServer.waitForReadyRead(int(deadline.remainingTime()))) {
                stop();
                return result;
            }
        }
        const QByteArray answer = mServer.readLine().trimmed();
        if (answer.startsWith("exit "))
            result.exitCode = answer.mid(5).toInt();
        result.out = testutils::readFile(mFolder + QStringLiteral("/out"));
        result.err = testutils::readFile(mFolder + QStringLiteral("/err"));
        if (!answer.startsWith("exit "))
            result.err += "\n" + answer;
        return result;
    }

private:
    void stop()
    {
        if (mServer.state() == QProcess::NotRunning)
            return;
        mServer.closeWriteChannel();
        if (!mServer.waitForFinished(5000)) {
            mServer.kill();
            mServer.waitForFinished();
        }
    }

    QString mProgram;
    QStringList mArguments;
    QString mFolder;
    QProcess mServer;
};

class ConsolePublishMemoryFailures : public ::testing::TestWithParam<const char *>
{
};

// The console program, failed at each allocation from a step of its publish to the end of its run:
// it exits 0 with the new set and nothing else, or, before the commit decision, exits 10 with one
// line and the previous set as it was, nothing beside it. After the decision it once exited 10
// when the end of the job could not be queued for deletion.
TEST_P(ConsolePublishMemoryFailures, endsWithTheNewSetOrExitsTenWithThePrevious)
{
    const bool decided = std::strcmp(GetParam(), "committed") == 0;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString in = dir.filePath(QStringLiteral("in"));
    const QString out = dir.filePath(QStringLiteral("out"));
    ASSERT_TRUE(QDir().mkpath(in));
    const auto writeSprites = [&in](QRgb tint) {
        framedSprite(10, 10, 0xffff0000 ^ tint).save(in + QStringLiteral("/a.png"));
        framedSprite(20, 5, 0xff00ff00 ^ tint).save(in + QStringLiteral("/b.png"));
    };
    const QString program = QCoreApplication::applicationDirPath() + QStringLiteral("/failing_console");
    const QStringList arguments{in, QStringLiteral("--format"), QStringLiteral("json"), QStringLiteral("--data"),
                                out + QStringLiteral("/a.json"), QStringLiteral("--sheet"), out + QStringLiteral("/a.png"),
                                QStringLiteral("--force-publish")};
    const QStringList isolated{QStringLiteral("HOME=") + dir.path(), QStringLiteral("XDG_CONFIG_HOME=") + dir.filePath("config")};
    ForkingConsole console(program, arguments, isolated, dir.path());
    struct Run
    {
        testutils::ProcessResult process;
        Files outputs;
        std::uint64_t allocations = 0;
        bool failed = false;
    };
    // The previous set, published once unfailed: each run below publishes the new one over a copy
    // of it, its sprites written again after it as when it had just been published.
    writeSprites(0);
    const testutils::ProcessResult first = console.run(QStringLiteral("-"), 0);
    ASSERT_EQ(first.exitCode, 0) << first.err.toStdString();
    const Files previous = filesIn(out);
    const auto publish = [&](std::uint64_t nth) {
        writeFiles(out, previous);
        writeSprites(0x00303030);
        Run run;
        run.process = console.run(QLatin1String(GetParam()), nth);
        const QRegularExpressionMatch tally =
            QRegularExpression(QStringLiteral("allocations (\\d+) failed (\\d)")).match(QString::fromUtf8(run.process.err));
        run.allocations = tally.captured(1).toULongLong();
        run.failed = tally.captured(2) == QLatin1String("1");
        run.outputs = filesIn(out);
        return run;
    };
    const Run reference = publish(0);
    ASSERT_EQ(reference.process.exitCode, 0) << reference.process.err.toStdString();
    ASSERT_EQ(reference.outputs.size(), 2u) << namesOf(reference.outputs).toStdString();
    ASSERT_NE(reference.outputs.begin()->second, previous.begin()->second);
    ASSERT_GT(reference.allocations, 0u) << reference.process.err.toStdString();
    int failed = 0;
    for (std::uint64_t n = 1; n <= reference.allocations; ++n) {
        const Run run = publish(n);
        if (!run.failed)
            continue;
        ++failed;
        const QString err = QString::fromUtf8(run.process.err);
        if (run.process.exitCode == 0 || decided) {
            EXPECT_EQ(run.process.exitCode, 0) << "allocation " << n << ": " << err.toStdString();
            EXPECT_TRUE(run.outputs == reference.outputs) << "allocation " << n << " left " << namesOf(run.outputs).toStdString();
        } else {
            EXPECT_EQ(run.process.exitCode, 10) << "allocation " << n << ": " << err.toStdString();
            EXPECT_EQ(err.count(QStringLiteral("error: ")), 1) << "allocation " << n << ": " << err.toStdString();
            EXPECT_TRUE(run.outputs == previous) << "allocation " << n << " left " << namesOf(run.outputs).toStdString();
        }
    }
    EXPECT_GT(failed, 0);
}

INSTANTIATE_TEST_SUITE_P(Steps, ConsolePublishMemoryFailures, ::testing::Values("journal", "committed"),
                         [](const ::testing::TestParamInfo<const char *> &info) { return std::string(info.param); });

// SpriteKit writes its sheets and property list into a bundle folder.
INSTANTIATE_TEST_SUITE_P(Formats, PublishMemoryFailures,
                         ::testing::Values(OutputFormat{"json", "json", "data", "sheet{n}.json", "sheet{n}.png"},
                                           OutputFormat{"spriteKit", "spritekit", "bundle", "sheet.atlasc", ""}),
                         [](const ::testing::TestParamInfo<OutputFormat> &info) { return std::string(info.param.name); });

} // namespace
