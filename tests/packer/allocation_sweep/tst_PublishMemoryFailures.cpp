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

#include "packer/AbortJob.h"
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
#include <QDirIterator>
#include <QEventLoop>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>

#include <atomic>
#include <cstdint>
#include <cstring>
#include <map>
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

using Files = std::map<QString, QByteArray>;

struct Outcome
{
    ArmedRun job;
    // Every file of the output folder, by name.
    Files outputs;
};

// One publish on a fresh core, to its end. As in the console program, the job's end also goes to
// a receiver queued on the event loop, so that reporting the end asks for memory too.
ArmedRun runPublish(const QSharedPointer<SettingsBase> &settings)
{
    ArmedRun outcome;
    AbortJob abort;
    PackerCore core;
    PackerJob job(&abort, 0, PackerJob::ForcePublish, settings, true);
    QEventLoop loop;
    QObject owner;
    QObject::connect(&job, &PackerJob::done, &owner, [] {}, Qt::QueuedConnection);
    QObject::connect(&job, &PackerJob::error, [&](const QString &m) { outcome.errors.append(m); });
    QObject::connect(&job, &PackerJob::modelUpdated, [&](SpriteFileTreeModel *, int) { job.continueAfterLoading(); });
    QObject::connect(&job, &PackerJob::done, [&] {
        outcome.tally = FailingAllocator::disarm();
        ++outcome.doneCount;
        QTimer::singleShot(0, &loop, &QEventLoop::quit);
    });
    try {
        job.start(&core);
        loop.exec();
    } catch (...) {
        outcome.escaped = true;
    }
    const FailingAllocator::Tally late = FailingAllocator::disarm();
    if (outcome.doneCount == 0)
        outcome.tally = late;
    return outcome;
}

QString names(const Files &files)
{
    QStringList list;
    for (const auto &entry : files)
        list.append(entry.first);
    return list.join(QLatin1String(", "));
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

    Files outputs() const
    {
        Files files;
        QDirIterator it(mOut, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            QFile file(path);
            files[QDir(mOut).relativeFilePath(path)] = file.open(QIODevice::ReadOnly) ? file.readAll() : "?";
        }
        return files;
    }

    // The previous set published unfailed, then the new one with the allocation functions armed
    // at step as failNth says.
    Outcome publish(const char *step, std::uint64_t failNth)
    {
        QDir(mOut).removeRecursively();
        writeSprites(0);
        const ArmedRun previous = runPublish(settings(QSize(32, 16)));
        EXPECT_TRUE(previous.errors.isEmpty()) << previous.errors.join(QLatin1String(" | ")).toStdString();
        mPrevious = outputs();
        writeSprites(0x00303030);
        gFailNth = failNth;
        gArmed = false;
        gArmAt = step;
        Outcome outcome;
        outcome.job = runPublish(settings(QSize(256, 256)));
        gArmAt = nullptr;
        outcome.outputs = outputs();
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
        ASSERT_GT(mPrevious.size(), mNew.size()) << names(mPrevious).toStdString() << " / " << names(mNew).toStdString();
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
                                       << names(o.outputs).toStdString();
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
                                           << names(o.outputs).toStdString();
        } else {
            ++failedRuns;
            EXPECT_TRUE(o.outputs == mPrevious) << "allocation " << n << ": a failed run left "
                                                << names(o.outputs).toStdString();
        }
    }
    EXPECT_GT(failedRuns, 0);
}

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
    const auto filesInOut = [&out] {
        Files files;
        QDirIterator it(out, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            QFile file(path);
            files[QDir(out).relativeFilePath(path)] = file.open(QIODevice::ReadOnly) ? file.readAll() : "?";
        }
        return files;
    };
    const QString program = QCoreApplication::applicationDirPath() + QStringLiteral("/failing_console");
    const QStringList arguments{in, QStringLiteral("--format"), QStringLiteral("json"), QStringLiteral("--data"),
                                out + QStringLiteral("/a.json"), QStringLiteral("--sheet"), out + QStringLiteral("/a.png"),
                                QStringLiteral("--force-publish")};
    const QStringList isolated{QStringLiteral("HOME=") + dir.path(), QStringLiteral("XDG_CONFIG_HOME=") + dir.filePath("config")};
    struct Run
    {
        testutils::ProcessResult process;
        Files previous;
        Files outputs;
        std::uint64_t allocations = 0;
        bool failed = false;
    };
    // The previous set unfailed, then the new one.
    const auto publish = [&](std::uint64_t nth) {
        QDir(out).removeRecursively();
        writeSprites(0);
        Run run;
        EXPECT_EQ(testutils::runProgram(program, arguments, isolated, dir.path()).exitCode, 0);
        run.previous = filesInOut();
        writeSprites(0x00303030);
        run.process = testutils::runProgram(
            program, arguments,
            isolated
                + QStringList{QStringLiteral("MOSAICRY_FAIL_AFTER_STEP=") + QLatin1String(GetParam()),
                              QStringLiteral("MOSAICRY_FAIL_NTH=%1").arg(nth)},
            dir.path());
        const QRegularExpressionMatch tally =
            QRegularExpression(QStringLiteral("allocations (\\d+) failed (\\d)")).match(QString::fromUtf8(run.process.err));
        run.allocations = tally.captured(1).toULongLong();
        run.failed = tally.captured(2) == QLatin1String("1");
        run.outputs = filesInOut();
        return run;
    };
    const Run reference = publish(0);
    ASSERT_EQ(reference.process.exitCode, 0) << reference.process.err.toStdString();
    ASSERT_EQ(reference.outputs.size(), 2u) << names(reference.outputs).toStdString();
    ASSERT_NE(reference.outputs.begin()->second, reference.previous.begin()->second);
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
            EXPECT_TRUE(run.outputs == reference.outputs) << "allocation " << n << " left " << names(run.outputs).toStdString();
        } else {
            EXPECT_EQ(run.process.exitCode, 10) << "allocation " << n << ": " << err.toStdString();
            EXPECT_EQ(err.count(QStringLiteral("error: ")), 1) << "allocation " << n << ": " << err.toStdString();
            EXPECT_TRUE(run.outputs == run.previous) << "allocation " << n << " left " << names(run.outputs).toStdString();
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
