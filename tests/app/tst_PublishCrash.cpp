// A console publish of the 720-sprite corpus killed with SIGKILL in every phase of its writing:
// while staging, around the commit decision, inside the renames and inside the deletions, at
// steps spread over each phase as a traced run of the same publish measured them, plus kills
// from outside at moments spread over a whole run. After every kill the outputs at their final
// names are exactly the previous set or exactly the new one, byte for byte; only a kill inside
// the renames may leave a mix, and then the journal is there and recovery alone restores the
// new set. Runs alternate between two settings (three sheets or more, then one), so each run's
// previous set is the other one and the deletions phase has files to delete; every run that
// ends by itself leaves no temporary or journal file behind.

#include "common/TestUtils.h"
#include "qrv_tools/core/PublishTransaction.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImage>
#include <QMap>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>


#include <gtest/gtest.h>

namespace {

using PublishOutputSet = QMap<QString, QByteArray>;

class PublishCrash : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(mDir.isValid());
        QDir(mDir.path()).mkpath(QStringLiteral("in"));
        QDir(mDir.path()).mkpath(QStringLiteral("out"));
        makeSprites();
    }

    QString path(const QString &relative) const { return mDir.filePath(relative); }
    // Every lane is a project folder of its own ("in", "out") where publishes run and get killed.
    static QString journal(const QString &lane)
    {
        return lane + QStringLiteral("/out/l.tga") + PublishTransaction::journalSuffix();
    }

    // The corpus when at hand, else as many noisy generated sprites of similar sizes.
    void makeSprites()
    {
        const QString corpus = qEnvironmentVariable("MOSAICRY_CORPUS");
        if (!corpus.isEmpty()) {
            const QDir dir(corpus);
            const QStringList names = dir.entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name);
            ASSERT_EQ(names.size(), kSprites) << "the corpus at " << corpus.toStdString();
            for (const QString &name : names)
                ASSERT_TRUE(QFile::copy(dir.filePath(name), path(QStringLiteral("in/") + name)));
            return;
        }
        QRandomGenerator random(20);
        for (int i = 0; i < kSprites; ++i) {
            QImage image(8 + int(random.bounded(120)), 8 + int(random.bounded(120)), QImage::Format_ARGB32);
            for (int y = 0; y < image.height(); ++y) {
                auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
                for (int x = 0; x < image.width(); ++x)
                    line[x] = random.generate() | 0xff000000u;
            }
            ASSERT_TRUE(image.save(path(QStringLiteral("in/s%1.png").arg(i, 3, 10, QLatin1Char('0')))));
        }
    }

    QStringList arguments(int target) const
    {
        return {QStringLiteral("in"),          QStringLiteral("--format"),    QStringLiteral("json"),
                QStringLiteral("--data"),      QStringLiteral("out/l-{n}.json"), QStringLiteral("--sheet"),
                QStringLiteral("out/l-{n}.tga"), QStringLiteral("--texture-format"), QStringLiteral("tga"),
                QStringLiteral("--multipack"), QStringLiteral("--max-size"), QString::number(target == 0 ? 1024 : 4096),
                QStringLiteral("--algorithm"), QStringLiteral("Basic"),
                QStringLiteral("--force-publish"), QStringLiteral("--quiet")};
    }

    // extra: environment entries for the publish's crash-test steps.
    void startPublish(QProcess &process, int target, const QString &lane, const QStringList &extra = {}) const
    {
        process.setProgram(testutils::binPath(QStringLiteral("Mosaicry")));
        process.setArguments(arguments(target));
        process.setWorkingDirectory(lane);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), mDir.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), path(QStringLiteral("config")));
        for (const QString &entry : extra)
            env.insert(entry.section(QLatin1Char('='), 0, 0), entry.section(QLatin1Char('='), 1));
        process.setProcessEnvironment(env);
        process.start();
        ASSERT_TRUE(process.waitForStarted());
    }

    int publish(int target, const QString &lane)
    {
        QProcess process;
        startPublish(process, target, lane);
        process.waitForFinished(120000);
        EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
        return process.exitCode();
    }

    // One undisturbed publish with its steps traced: the phase of each step, in order, and how
    // long the whole run took.
    QStringList tracedPublish(int target, const QString &lane, qint64 *milliseconds)
    {
        const QString trace = lane + QStringLiteral("/trace.txt");
        QFile::remove(trace);
        QProcess process;
        QElapsedTimer clock;
        clock.start();
        startPublish(process, target, lane, {QStringLiteral("MOSAICRY_PUBLISH_TRACE=") + trace});
        process.waitForFinished(120000);
        *milliseconds = clock.elapsed();
        EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
        return QString::fromUtf8(testutils::readFile(trace)).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    // Everything at the project's final names; the journal and staged files left aside.
    static PublishOutputSet finals(const QString &lane)
    {
        PublishOutputSet set;
        const QDir out(lane + QStringLiteral("/out"));
        for (const QString &name : out.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
            if (!name.contains(QLatin1String(".mosaicry-")))
                set.insert(name, testutils::readFile(out.filePath(name)));
        }
        return set;
    }

    static QStringList leftovers(const QString &lane)
    {
        return QDir(lane + QStringLiteral("/out"))
            .entryList({QStringLiteral("*.mosaicry-*")}, QDir::Files | QDir::Hidden | QDir::System);
    }

    // A planned kill: the publish of target stopped at its step-th step (from 1), or, for a
    // kill from outside, after delay milliseconds.
    struct Kill
    {
        int target;
        QString phase;
        int step = 0;
        qint64 delay = 0;
    };

    // up to count of the phase's steps, spread from its first to its last.
    static QList<int> spreadSteps(const QStringList &trace, const QString &phase, int count)
    {
        QList<int> steps;
        for (int i = 0; i < trace.size(); ++i) {
            if (trace.at(i) == phase)
                steps.append(i + 1);
        }
        QList<int> chosen;
        for (int k = 0; k < count && !steps.isEmpty(); ++k) {
            const int at = steps.at(count == 1 ? 0 : int(qint64(steps.size() - 1) * k / (count - 1)));
            if (!chosen.contains(at))
                chosen.append(at);
        }
        return chosen;
    }

    static constexpr int kSprites = 720;
    QTemporaryDir mDir;
};

// The kill plan follows a traced publish of each setting made from the other's outputs; the
// kills then alternate between the settings so each starts from the other's set as traced.
TEST_F(PublishCrash, killedAnywhereLeavesThePreviousOrTheNewSet)
{
    const QString lane = mDir.path();
    PublishOutputSet sets[2];
    QStringList traces[2];
    qint64 runTime[2] = {};
    ASSERT_EQ(publish(0, lane), 0);
    for (int target : {1, 0}) {
        traces[target] = tracedPublish(target, lane, &runTime[target]);
        sets[target] = finals(lane);
        ASSERT_TRUE(leftovers(lane).isEmpty()) << leftovers(lane).join(' ').toStdString();
    }
    ASSERT_GE(sets[0].size(), 6) << "three sheets or more, each with its data file";
    ASSERT_EQ(sets[1].size(), 2) << "one sheet and one data file";
    ASSERT_TRUE(traces[1].contains(QStringLiteral("deletions")));

    const QStringList phases = {QStringLiteral("staging"), QStringLiteral("decision"), QStringLiteral("renames"),
                                QStringLiteral("deletions")};
    QList<Kill> plan;
    for (const QString &phase : phases) {
        for (int target : {0, 1}) {
            for (int step : spreadSteps(traces[target], phase, 3))
                plan.append({target, phase, step, 0});
        }
    }
    // Kills from outside at moments spread over a whole run, packing included.
    for (int k = 0; k < 4; ++k) {
        const int target = k % 2;
        plan.append({target, QStringLiteral("outside"), 0, runTime[target] * (2 * k + 1) / 8});
    }

    QMap<QString, int> landed;
    int mixedAndRecovered = 0;
    int current = 0;
    while (!plan.isEmpty()) {
        // Each planned step was traced starting from the other setting's set: the next kill is
        // one of the setting whose set is not the current one where there is such a kill, so
        // that a publish to set the stage is needed only where there is none.
        qsizetype next = 0;
        while (next < plan.size() && plan.at(next).target == current)
            ++next;
        const Kill kill = plan.takeAt(next < plan.size() ? next : 0);
        const bool last = plan.isEmpty();
        if (current == kill.target) {
            ASSERT_EQ(publish(1 - kill.target, lane), 0);
            current = 1 - kill.target;
        }
        const QString what = kill.phase + QStringLiteral(" step %1 delay %2 of setting %3")
                                              .arg(kill.step)
                                              .arg(kill.delay)
                                              .arg(kill.target);
        QProcess process;
        QStringList extra;
        if (kill.step > 0)
            extra.append(QStringLiteral("MOSAICRY_PUBLISH_KILL_AT=%1").arg(kill.step));
        startPublish(process, kill.target, lane, extra);
        bool killed = false;
        if (kill.step > 0) {
            process.waitForFinished(120000);
            killed = process.exitStatus() == QProcess::CrashExit;
        } else if (!process.waitForFinished(int(std::max<qint64>(kill.delay, 1)))) {
            process.kill();
            process.waitForFinished(10000);
            killed = true;
        }
        landed[kill.phase] += killed;
        if (!killed) {
            EXPECT_EQ(process.exitCode(), 0) << what.toStdString();
            EXPECT_TRUE(leftovers(lane).isEmpty()) << what.toStdString() << ": " << leftovers(lane).join(' ').toStdString();
        }
        PublishOutputSet now = finals(lane);
        const bool journalLeft = QFileInfo::exists(journal(lane));
        if (now != sets[0] && now != sets[1]) {
            ASSERT_TRUE(journalLeft) << what.toStdString() << " left a mixed set without journal";
            ++mixedAndRecovered;
        }
        // The next publish would recover too; recovering here tells which set the kill decided.
        // The last kill's leftovers are left to the publish after the loop.
        if (journalLeft && !last) {
            ASSERT_TRUE(PublishTransaction::recover(journal(lane))) << what.toStdString();
        }
        now = finals(lane);
        if (journalLeft && last && now != sets[0] && now != sets[1])
            continue;
        ASSERT_TRUE(now == sets[current] || now == sets[kill.target])
            << what.toStdString() << ": outputs are neither the previous nor the new set";
        if (kill.phase == QLatin1String("staging")) {
            EXPECT_EQ(now, sets[current]) << what.toStdString() << ": staging must not touch the outputs";
        }
        if (kill.phase == QLatin1String("renames") || kill.phase == QLatin1String("deletions")) {
            EXPECT_EQ(now, sets[kill.target]) << what.toStdString() << ": a decided publish must be finished";
        }
        if (now == sets[kill.target])
            current = kill.target;
    }
    // The next run finishes or rolls back whatever the last kill left, and cleans up.
    ASSERT_EQ(publish(1 - current, lane), 0);
    EXPECT_EQ(finals(lane), sets[1 - current]);
    EXPECT_TRUE(leftovers(lane).isEmpty()) << leftovers(lane).join(' ').toStdString();

    for (const QString &phase : phases)
        EXPECT_GE(landed.value(phase), 4) << "kills that landed while " << phase.toStdString();
    EXPECT_GE(mixedAndRecovered, 1) << "no kill left the renames half done";
    for (auto it = landed.cbegin(); it != landed.cend(); ++it)
        RecordProperty(("killed_" + it.key()).toStdString(), it.value());
    RecordProperty("mixedAndRecovered", mixedAndRecovered);
}

TEST_F(PublishCrash, failedLastFileKeepsThePreviousSet)
{
    ASSERT_EQ(publish(0, mDir.path()), 0);
    const PublishOutputSet previous = finals(mDir.path());
    // The new set's last file (its data file) cannot be written: a folder holds its name.
    ASSERT_TRUE(QDir(path(QStringLiteral("out"))).mkdir(QStringLiteral("m-0.json")));
    QStringList args = arguments(1);
    args[args.indexOf(QStringLiteral("out/l-{n}.json"))] = QStringLiteral("out/m-{n}.json");
    args.removeAll(QStringLiteral("--quiet"));
    const testutils::ProcessResult r = testutils::runProgram(
        testutils::binPath(QStringLiteral("Mosaicry")), args,
        {QStringLiteral("HOME=") + mDir.path(), QStringLiteral("XDG_CONFIG_HOME=") + path(QStringLiteral("config"))},
        mDir.path());
    EXPECT_EQ(r.exitCode, 10);
    EXPECT_TRUE(r.err.contains("m-0.json")) << r.err.toStdString();
    EXPECT_EQ(finals(mDir.path()), previous);
    EXPECT_TRUE(leftovers(mDir.path()).isEmpty()) << leftovers(mDir.path()).join(' ').toStdString();
    EXPECT_TRUE(QFileInfo(path(QStringLiteral("out/m-0.json"))).isDir());
}

} // namespace
