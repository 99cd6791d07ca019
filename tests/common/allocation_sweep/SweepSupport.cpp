/*
 * Runs the packing job with the allocation functions armed for a window, and drives the child and
 * parent sides of a sweep over their shared line protocol. In the child, sweepSites walks the
 * recorded sites and writes each line through writeRaw. It brackets each run with RunWatchdog, so
 * a run that stalls ends the child with "hung" and exit code 3. In the parent, runSweepInChildren
 * reads those lines after each child exits. If a child died, it restarts the program with the
 * resume variables set to the last site and n it printed.
 */
#include "SweepSupport.h"

#include "packer/AbortJob.h"
#include "packer/PackerCore.h"
#include "packer/PackerJob.h"
#include "settings/SettingsBase.h"
#include "sprites/PackedResult.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTimer>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <limits>

namespace sweep {

// Loops because write may take fewer bytes than asked; a zero or negative result stops the output
// rather than retrying.
void writeRaw(const std::string &text)
{
    const char *p = text.data();
    size_t left = text.size();
    while (left > 0) {
        const ssize_t n = ::write(STDOUT_FILENO, p, left);
        if (n <= 0)
            return;
        p += size_t(n);
        left -= size_t(n);
    }
}

void spared(bool found, const char *what)
{
    if (!found)
        writeRaw(std::string("bad no ") + what + " to spare in this process\n");
}

void spareQtObjectMachinery()
{
    // Each mangled Qt name goes to FailingAllocator::spareInside, and spared reports any that
    // matched nothing.
    for (const char *symbol : {"_ZN7QObjectC2EPS_", "_ZN7QObjectC2ER14QObjectPrivatePS_", "_ZN9QIODeviceC2EP7QObject",
                               "_ZN9QIODeviceC2ER16QIODevicePrivateP7QObject", "_ZN7QThread13currentThreadEv",
                               "_ZN7QObject7connectEPKS_PKcS1_S3_N2Qt14ConnectionTypeE",
                               "_ZN7QObject7connectEPKS_RK11QMetaMethodS1_S4_N2Qt14ConnectionTypeE",
                               "_ZN7QObject11connectImplEPKS_PPvS1_S3_PN9QtPrivate15QSlotObjectBaseEN2Qt14ConnectionTypeEPKiPK11QMetaObject"})
        spared(FailingAllocator::spareInside(symbol), symbol);
}

Files filesIn(const QString &folder)
{
    Files files;
    // Hidden and System include dot-files and special files; only files become entries, so an
    // empty subfolder leaves no trace.
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        // Keys are relative to folder, so the maps of two different folders compare equal when
        // their contents match.
        files[QDir(folder).relativeFilePath(path)] = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("?");
    }
    return files;
}

void writeFiles(const QString &folder, const Files &files)
{
    // Removing first means a file absent from files cannot survive from an earlier write.
    QDir(folder).removeRecursively();
    for (const auto &[name, bytes] : files) {
        const QString path = folder + QLatin1Char('/') + name;
        // Names may hold subfolders, such as "a/b.png", whose parent must exist before the open.
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(bytes);
    }
}

QString namesOf(const Files &files)
{
    QStringList names;
    for (const auto &entry : files)
        names.append(entry.first);
    return names.join(QLatin1String(", "));
}

RunWatchdog::RunWatchdog()
    : mThread([this] {
        std::unique_lock<std::mutex> lock(mMutex);
        while (!mStop) {
            const std::uint64_t run = mRun;
            if (!mWake.wait_for(lock, std::chrono::seconds(60), [&] { return mStop || mRun != run; }) && mRunning) {
                writeRaw("hung\n");
                ::_exit(3);
            }
        }
    })
{
}

RunWatchdog::~RunWatchdog()
{
    {
        const std::lock_guard<std::mutex> lock(mMutex);
        // Set under the lock so the waiting predicate cannot miss it between its check and its
        // sleep.
        mStop = true;
    }
    mWake.notify_all();
    mThread.join();
}

void RunWatchdog::set(bool running)
{
    const std::lock_guard<std::mutex> lock(mMutex);
    // Counting every call makes even two started() calls in a row a change the watchdog thread
    // sees.
    ++mRun;
    mRunning = running;
    mWake.notify_all();
}

ArmedRun runArmedJob(PackerCore &core, int variant, int mode, const QSharedPointer<SettingsBase> &settings,
                     const JobWindow &window, const std::function<void()> &arm,
                     const std::function<void(const PackedResult &)> &onResult)
{
    ArmedRun outcome;
    AbortJob abort;
    PackerJob job(&abort, variant, mode, settings, true);
    QEventLoop loop;
    QObject endReceiver;
    // The empty receiver only makes done's delivery pass through the event loop's queue.
    if (window.endAlsoQueued)
        QObject::connect(&job, &PackerJob::done, &endReceiver, [] {}, Qt::QueuedConnection);
    bool armed = false;
    bool disarmed = false;
    if (window.armsAt) {
        // Arms once, at the first accepted report; disarming is considered only on later reports,
        // and at most once.
        QObject::connect(&job, &PackerJob::activity, [&](int, const QString &m) {
            if (!armed && window.armsAt(m)) {
                armed = true;
                arm();
            } else if (armed && !disarmed && window.disarmsAt && window.disarmsAt(m)) {
                disarmed = true;
                outcome.tally = FailingAllocator::disarm();
            }
        });
    }
    QObject::connect(&job, &PackerJob::error, [&](const QString &m) { outcome.errors.append(m); });
    if (onResult)
        QObject::connect(&job, &PackerJob::newResultAvailable, [&](const PackedResult &result) { onResult(result); });
    // Without a view to answer the loaded model, the job is told at once to go on.
    QObject::connect(&job, &PackerJob::modelUpdated, [&](SpriteFileTreeModel *, int) { job.continueAfterLoading(); });
    QObject::connect(&job, &PackerJob::done, [&]() {
        if (!disarmed)
            outcome.tally = FailingAllocator::disarm();
        ++outcome.doneCount;
        // Posted rather than called, so a done emitted before loop.exec starts still ends the loop
        // once it runs.
        QTimer::singleShot(0, &loop, &QEventLoop::quit);
    });
    try {
        job.start(&core);
        loop.exec();
    } catch (...) {
        outcome.escaped = true;
    }
    // A job that never reported its end leaves the allocation functions armed.
    const FailingAllocator::Tally late = FailingAllocator::disarm();
    // Takes the late tally only if no done took one and the window was open: armed by a report, or
    // armed by the caller when there is no armsAt.
    if (outcome.doneCount == 0 && (armed || !window.armsAt) && !disarmed)
        outcome.tally = late;
    if (onResult) {
        // The results the job still holds are delivered again here, after any delivered during the
        // run.
        for (const PackedResult &result : job.results())
            onResult(result);
    }
    return outcome;
}

bool isJobOutOfMemoryLine(const QString &line)
{
    // A line holding a newline is never accepted, even if it starts with an accepted prefix.
    if (line.contains(QLatin1Char('\n')))
        return false;
    return (line.startsWith(QLatin1String("Out of memory while ")) && line.endsWith(QLatin1Char('.')))
           || line.startsWith(QLatin1String("Could not start a worker thread: "));
}

QString jobEndProblem(const ArmedRun &run, const std::function<bool(const QString &)> &isOutOfMemoryLine)
{
    if (run.escaped)
        return QStringLiteral("an exception left the job");
    if (run.doneCount != 1)
        return QStringLiteral("the job ended %1 times").arg(run.doneCount);
    // One error passes only if isOutOfMemoryLine accepts it. Newlines become spaces so the child's
    // "bad" line stays a single line for the parent to parse.
    if (!run.errors.isEmpty() && (run.errors.size() != 1 || !isOutOfMemoryLine(run.errors.first())))
        return QStringLiteral("errors: ") + run.errors.join(QLatin1String(" | ")).replace(QLatin1Char('\n'), QLatin1Char(' '));
    return QString();
}

std::vector<std::uint64_t> allocationsToFail(std::uint64_t allocations)
{
    std::vector<std::uint64_t> nths;
    // For example, 0 or 1 allocations give {1}, 3 give {1,2,3}, 4 give {1,2,3,4}, and 9 give
    // {1,2,3,9}.
    for (std::uint64_t n = 1; n <= std::max<std::uint64_t>(allocations, 1) && n <= LeadingAllocationsPerSite; ++n)
        nths.push_back(n);
    if (allocations > LeadingAllocationsPerSite)
        nths.push_back(allocations);
    return nths;
}

void sweepSites(const std::vector<FailingAllocator::Site> &sites, std::uint64_t after,
                const std::function<std::optional<QString>(const FailingAllocator::Site &)> &runFailing)
{
    // "17/2" gives site 17 and n 2; an unset variable parses as 0, which filters nothing.
    const QList<QByteArray> only = qgetenv(OnlyVariable).split('/');
    const std::uint64_t onlySite = only.at(0).toULongLong();
    const std::uint64_t onlyNth = only.size() > 1 ? only.at(1).toULongLong() : 0;
    // Without the n of the last run, every allocation of the site it names ran.
    const QByteArray afterNthText = qgetenv(ResumeNthVariable);
    const std::uint64_t afterNth = afterNthText.isEmpty() ? std::numeric_limits<std::uint64_t>::max()
                                                          : afterNthText.toULongLong();
    writeRaw("sites " + std::to_string(sites.size()) + "\n");
    RunWatchdog watchdog;
    for (const FailingAllocator::Site &recorded : sites) {
        // Sites whose key is below after are skipped; the resume site itself stays, and its n are
        // filtered below.
        if (recorded.key < after || (onlySite != 0 && recorded.key != onlySite))
            continue;
        const std::string frames = FailingAllocator::describe(recorded);
        for (const std::uint64_t nth : allocationsToFail(recorded.allocations)) {
            // With after 17 and afterNth 2, site 17 runs only n 3 and its last; every later site
            // runs all of its n.
            if ((recorded.key == after && nth <= afterNth) || (onlyNth != 0 && nth != onlyNth))
                continue;
            FailingAllocator::Site site = recorded;
            site.nth = nth;
            writeRaw("site " + std::to_string(site.key) + " " + std::to_string(nth) + "\n" + frames);
            watchdog.started();
            const std::optional<QString> problem = runFailing(site);
            watchdog.ended();
            // Both a run that took another path (nothing) and one that went well (empty) print no
            // line.
            if (problem && !problem->isEmpty())
                writeRaw("bad " + problem->toStdString() + "\n");
        }
    }
    writeRaw("end\n");
}

void runSweepInChildren(int maxDeaths)
{
    const ::testing::TestInfo *info = ::testing::UnitTest::GetInstance()->current_test_info();
    // The filter names only the running test, so the child runs just this sweep.
    const QString self = QString::fromLatin1(info->test_suite_name()) + QLatin1Char('.') + QString::fromLatin1(info->name());
    std::uint64_t resumeAfter = 0;
    std::uint64_t resumeAfterNth = 0;
    for (int deaths = 0; deaths < maxDeaths;) {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The first child gets 0 and 0, which skips no site, since keys below 0 do not exist.
        environment.insert(QString::fromLatin1(ResumeVariable), QString::number(resumeAfter));
        environment.insert(QString::fromLatin1(ResumeNthVariable), QString::number(resumeAfterNth));
        process.setProcessEnvironment(environment);
        process.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=") + self});
        ASSERT_TRUE(process.waitForFinished(600000)) << "the sweep did not end";
        std::uint64_t lastSite = 0;
        std::uint64_t lastNth = 0;
        QByteArray lastFrames;
        bool ended = false;
        // A "site" line starts a new frame block; the four-space lines that follow are its frames.
        for (const QByteArray &line : process.readAllStandardOutput().split('\n')) {
            if (line.startsWith("sites ")) {
                // A run that allocates nothing here would pass without a test.
                EXPECT_GT(line.mid(6).toInt(), 20) << "too few allocation sites to sweep";
            } else if (line.startsWith("site ")) {
                const QList<QByteArray> words = line.mid(5).split(' ');
                lastSite = words.at(0).toULongLong();
                lastNth = words.size() > 1 ? words.at(1).toULongLong() : 0;
                lastFrames = "  site " + words.at(0) + ", allocation " + (words.size() > 1 ? words.at(1) : "1")
                             + " there:\n";
            } else if (line.startsWith("    ")) {
                lastFrames += line + '\n';
            } else if (line.startsWith("bad ")) {
                ADD_FAILURE() << "failing the allocation at\n" << lastFrames.constData() << line.mid(4).constData();
            } else if (line == "hung") {
                ADD_FAILURE() << "the run did not end after failing the allocation at\n" << lastFrames.constData();
            } else if (line == "end") {
                ended = true;
            }
        }
        // Success needs both the child's "end" line and a normal exit with code 0.
        if (ended && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0)
            return;
        ADD_FAILURE() << "the program died after failing the allocation at\n"
                      << lastFrames.constData() << process.readAllStandardError().right(300).constData();
        // A child that died before its first "site" line would die the same way again.
        if (lastSite == 0)
            return;
        // For example, a child killed during "site 42 3" is followed by one started after 42's
        // third allocation, which runs 42's last allocation next.
        resumeAfter = lastSite;
        resumeAfterNth = lastNth;
        ++deaths;
    }
    ADD_FAILURE() << "stopped after " << maxDeaths << " deaths";
}

} // namespace sweep
