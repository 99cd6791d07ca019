// A packing job whose loading or preparing step cannot start a thread or runs out of memory, in
// the editor's preview and in a publish: the job reports the one plain error and ends with its
// done signal. Loading stops the job's queue before the model goes out; a failure there once
// ended the job without done, and its owner waited for ever.

#include "JobTestSupport.h"
#include "common/TestUtils.h"
#include "qrv_tools/core/FaultInjection.h"
#include "qrv_tools/lib_imageio/ImageLoader.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include <new>
#include <ostream>

using namespace jobtest;

namespace {

struct StepFaultCase
{
    const char *name;
    const char *point;
    FaultInjection::Fault fault;
    int mode;
    const char *error;
};

void PrintTo(const StepFaultCase &c, std::ostream *os)
{
    *os << c.name;
}

class PackerJobStepFaults : public ::testing::TestWithParam<StepFaultCase>
{
protected:
    void SetUp() override
    {
        installTestWriter();
        writerControl() = WriterControl();
        ASSERT_TRUE(mDir.isValid());
        ASSERT_TRUE(QDir(mDir.path()).mkpath(QStringLiteral("in")));
        ASSERT_TRUE(framedSprite(10, 10, 0xffff0000).save(mDir.filePath(QStringLiteral("in/a.png"))));
        ASSERT_TRUE(framedSprite(20, 5, 0xff00ff00).save(mDir.filePath(QStringLiteral("in/b.png"))));
        mCore.inputPaths = {mDir.filePath(QStringLiteral("in"))};
    }

    void TearDown() override { FaultInjection::set(QString(), FaultInjection::Fault::None); }

    QTemporaryDir mDir;
    TestPackerCore mCore;
};

TEST_P(PackerJobStepFaults, reportTheFailureAndEndTheJob)
{
    const StepFaultCase &c = GetParam();
    FaultInjection::set(QString::fromLatin1(c.point), c.fault);
    const JobRun run = runJob(mCore, settingsFor(mDir.filePath(QStringLiteral("out"))), c.mode);
    FaultInjection::set(QString(), FaultInjection::Fault::None);

    EXPECT_EQ(run.doneCount, 1) << "the job never ended";
    EXPECT_EQ(run.errors, QStringList{QString::fromLatin1(c.error)}) << run.errors.join('|').toStdString();
    EXPECT_TRUE(run.results.isEmpty());
    EXPECT_EQ(writerControl().exportCalls, 0);
    EXPECT_FALSE(QDir(mDir.filePath(QStringLiteral("out"))).exists());
}

constexpr const char *NoThread = "Could not start a worker thread: Resource temporarily unavailable";

INSTANTIATE_TEST_SUITE_P(
    LoadingAndPreparing, PackerJobStepFaults,
    ::testing::Values(
        StepFaultCase{"previewLoadThread", "load", FaultInjection::Fault::ThreadStart, PackerJob::Preview, NoThread},
        StepFaultCase{"previewLoadMemory", "load", FaultInjection::Fault::Allocation, PackerJob::Preview,
                      "Out of memory while loading the sprites."},
        StepFaultCase{"publishLoadThread", "load", FaultInjection::Fault::ThreadStart, PackerJob::ForcePublish,
                      NoThread},
        StepFaultCase{"publishLoadMemory", "load", FaultInjection::Fault::Allocation, PackerJob::ForcePublish,
                      "Out of memory while loading the sprites."},
        StepFaultCase{"previewPrepareThread", "prepare", FaultInjection::Fault::ThreadStart, PackerJob::Preview,
                      NoThread},
        StepFaultCase{"publishPrepareMemory", "prepare", FaultInjection::Fault::Allocation, PackerJob::ForcePublish,
                      "Out of memory while preparing the sprites."}),
    [](const ::testing::TestParamInfo<StepFaultCase> &info) { return std::string(info.param.name); });

// A reader that runs out of memory, as Qt's decoders do on a good file that they cannot find the
// memory for.
class StarvedReader : public QtUniversalImageLoader::ImageLoaderPlugin
{
public:
    StarvedReader(QtUniversalImageLoader::ImageLoader *registry, bool standardBadAlloc)
        : ImageLoaderPlugin(registry, {QStringLiteral("starved")}, QStringLiteral("starved")),
          mStandardBadAlloc(standardBadAlloc)
    {
    }
    void write(const QString &, const QImage &, const QString &, const QtUniversalImageLoader::WriteOptions &) const override
    {
    }
    QImage read(const QString &, const QString &, QtUniversalImageLoader::ReadInfo *) const override
    {
        if (mStandardBadAlloc)
            throw std::bad_alloc();
        throw OutOfMemoryError();
    }
    bool canRead() const override { return true; }
    bool canWrite() const override { return false; }
    QMap<QString, QString> formats() const override { return {{QStringLiteral("starved"), QStringLiteral("Starved")}}; }

private:
    const bool mStandardBadAlloc;
};

// Such a file once ended the run as broken ("Failed to load image: ...") or as out of memory
// somewhere among the sprites; the run now says which file it was reading.
TEST(PackerJobReaderFaults, memoryThatRunsOutInAReaderEndsTheJobNamingTheFile)
{
    installTestWriter();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("in")));
    ASSERT_TRUE(framedSprite(10, 10, 0xffff0000).save(dir.filePath(QStringLiteral("in/a.png"))));
    const QString starved = dir.filePath(QStringLiteral("in/b.starved"));
    testutils::writeFile(starved, "image bytes");
    for (const bool standardBadAlloc : {false, true}) {
        for (const int mode : {int(PackerJob::Preview), int(PackerJob::ForcePublish)}) {
            SCOPED_TRACE(testing::Message() << "bad_alloc " << standardBadAlloc << ", mode " << mode);
            auto *reader = new StarvedReader(QtUniversalImageLoader::ImageLoader::instance(), standardBadAlloc);
            QtUniversalImageLoader::ImageLoader::instance()->addPlugin(reader);
            TestPackerCore core;
            core.inputPaths = {dir.filePath(QStringLiteral("in"))};
            const JobRun run = runJob(core, settingsFor(dir.filePath(QStringLiteral("out"))), mode);
            delete reader;

            EXPECT_EQ(run.doneCount, 1);
            EXPECT_EQ(run.errors, QStringList{"Out of memory while loading " + starved + "."});
            EXPECT_FALSE(QDir(dir.filePath(QStringLiteral("out"))).exists());
        }
    }
}

} // namespace
