// A console publish killed with SIGKILL at moments spread over its whole writing phase: after
// every kill the outputs at their final names are exactly the previous set or exactly the new
// one, byte for byte; only a kill inside the commit's renames may leave a mix, and then the
// journal is there and recovery alone restores a complete set. Runs alternate between two
// settings (three sheets or more, then one), so each run's previous set is the other one, and every
// run that ends by itself must leave no temporary or journal file behind. Two project folders
// (lanes) run side by side to keep the test short.

#include "common/TestUtils.h"
#include "qrv_tools/PublishTransaction.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QMap>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>

#include <thread>
#include <vector>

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
        return lane + QStringLiteral("/out/l-{n}.png") + PublishTransaction::journalSuffix();
    }

    // Real sprites when a corpus is at hand, else noisy generated ones (noise keeps the PNG
    // encoder busy, so the writing phase is long enough to aim at).
    void makeSprites()
    {
        const QString corpus = qEnvironmentVariable("MOSAICRY_CORPUS");
        QStringList files;
        if (!corpus.isEmpty()) {
            // Small ones only, so that both settings below hold them all.
            QDir dir(corpus);
            for (const QString &name : dir.entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name)) {
                const QSize size = QImageReader(dir.filePath(name)).size();
                if (size.isValid() && size.width() <= 48 && size.height() <= 48)
                    files.append(dir.filePath(name));
                if (files.size() == kSprites)
                    break;
            }
        }
        if (files.size() == kSprites) {
            for (int i = 0; i < kSprites; ++i)
                ASSERT_TRUE(QFile::copy(files.at(i), path(QStringLiteral("in/s%1.png").arg(i, 3, 10, QLatin1Char('0')))));
            return;
        }
        QRandomGenerator random(20);
        for (int i = 0; i < kSprites; ++i) {
            QImage image(16 + int(random.bounded(24)), 16 + int(random.bounded(24)), QImage::Format_ARGB32);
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
                QStringLiteral("out/l-{n}.png"), QStringLiteral("--multipack"), QStringLiteral("--max-size"),
                QString::number(target == 0 ? 192 : 1024), QStringLiteral("--algorithm"), QStringLiteral("Basic"),
                QStringLiteral("--force-publish"), QStringLiteral("--quiet")};
    }

    void startPublish(QProcess &process, int target, const QString &lane) const
    {
        process.setProgram(testutils::binPath(QStringLiteral("Mosaicry")));
        process.setArguments(arguments(target));
        process.setWorkingDirectory(lane);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), mDir.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), path(QStringLiteral("config")));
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

    struct Timing
    {
        qint64 writingStarts = -1;
        qint64 ends = 0;
    };

    // One undisturbed publish, watched for its journal.
    Timing timedPublish(int target, const QString &lane)
    {
        Timing timing;
        QProcess process;
        QElapsedTimer clock;
        startPublish(process, target, lane);
        clock.start();
        while (!process.waitForFinished(1)) {
            if (timing.writingStarts < 0 && QFileInfo::exists(journal(lane)))
                timing.writingStarts = clock.elapsed();
        }
        timing.ends = clock.elapsed();
        EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
        return timing;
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

    // One lane of the kill test: its reference sets, then kills at `kills` moments.
    void killLane(const QString &lane, int kills, int *killedWhileWriting, int *mixedAndRecovered)
    {
        // The reference sets, and when writing begins (the journal appears) and ends in each.
        PublishOutputSet sets[2];
        Timing timing[2];
        for (int target : {0, 1}) {
            QDir(lane + QStringLiteral("/out")).removeRecursively();
            timing[target] = timedPublish(target, lane);
            ASSERT_GE(timing[target].writingStarts, 0) << "the publish never opened its journal";
            sets[target] = finals(lane);
            ASSERT_TRUE(leftovers(lane).isEmpty()) << leftovers(lane).join(' ').toStdString();
        }
        ASSERT_GE(sets[0].size(), 6) << "three sheets or more, each with its data file";
        ASSERT_EQ(sets[1].size(), 2) << "one sheet and one data file";

        int current = 1;
        for (int k = 0; k < kills; ++k) {
            const int target = 1 - current;
            // From a little before the first write to a little after the usual end.
            const qint64 from = timing[target].writingStarts * 9 / 10;
            const qint64 to = timing[target].ends + timing[target].ends / 20;
            const qint64 delay = from + (to - from) * k / (kills - 1);
            QProcess process;
            startPublish(process, target, lane);
            const bool finished = process.waitForFinished(int(std::max<qint64>(delay, 1)));
            if (!finished) {
                process.kill();
                process.waitForFinished(10000);
            }
            const bool journalLeft = QFileInfo::exists(journal(lane));
            *killedWhileWriting += !finished && journalLeft;
            PublishOutputSet now = finals(lane);
            if (now != sets[0] && now != sets[1]) {
                ASSERT_TRUE(journalLeft) << "kill " << k << " after " << delay << " ms left a mixed set without journal";
                ASSERT_TRUE(PublishTransaction::recover(journal(lane)));
                now = finals(lane);
                ++*mixedAndRecovered;
            }
            ASSERT_TRUE(now == sets[current] || now == sets[target])
                << "kill " << k << " after " << delay << " ms: outputs are neither the previous nor the new set";
            current = now == sets[target] ? target : current;
            if (finished) {
                EXPECT_EQ(process.exitCode(), 0);
                EXPECT_TRUE(leftovers(lane).isEmpty()) << leftovers(lane).join(' ').toStdString();
            }
        }
        // The next run finishes or rolls back whatever the last kill left, and cleans up.
        ASSERT_EQ(publish(1 - current, lane), 0);
        EXPECT_EQ(finals(lane), sets[1 - current]);
        EXPECT_TRUE(leftovers(lane).isEmpty()) << leftovers(lane).join(' ').toStdString();
    }

    static constexpr int kSprites = 120;
    QTemporaryDir mDir;
};

// Two lanes run side by side, twenty kills each: the waits before writing begins overlap.
TEST_F(PublishCrash, killedAnywhereLeavesThePreviousOrTheNewSet)
{
    constexpr int kLanes = 2;
    constexpr int kKillsPerLane = 20;
    int killedWhileWriting[kLanes] = {};
    int mixedAndRecovered[kLanes] = {};
    std::vector<std::thread> lanes;
    for (int i = 0; i < kLanes; ++i) {
        const QString lane = path(QStringLiteral("lane%1").arg(i));
        ASSERT_TRUE(QDir().mkpath(lane + QStringLiteral("/in")));
        for (const QString &name : QDir(path(QStringLiteral("in"))).entryList(QDir::Files))
            ASSERT_TRUE(QFile::copy(path(QStringLiteral("in/") + name), lane + QStringLiteral("/in/") + name));
        lanes.emplace_back([this, lane, i, &killedWhileWriting, &mixedAndRecovered] {
            killLane(lane, kKillsPerLane, &killedWhileWriting[i], &mixedAndRecovered[i]);
        });
    }
    for (std::thread &t : lanes)
        t.join();
    // Kills that all missed the writing phase would prove nothing. Most land in it, but a slow or
    // busy machine shifts the moments, so only the total is held to a floor.
    EXPECT_GE(killedWhileWriting[0] + killedWhileWriting[1], 1);
    RecordProperty("killedWhileWriting", killedWhileWriting[0] + killedWhileWriting[1]);
    RecordProperty("mixedAndRecovered", mixedAndRecovered[0] + mixedAndRecovered[1]);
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
