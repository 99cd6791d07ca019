// Sprites loaded on four threads at once with their K-th allocation of 65 to 1,024 bytes failed,
// for every K, and loaded once more afterwards as the next run of the process would. Qt's image
// reader picks a decoder under a lock of its own, and its GUI library is built without exception
// handling: std::bad_alloc passing through the pick left that lock held, and every thread that
// read an image after it waited for ever. Each K runs in a copy of this process, so such a wait is
// reported with its K and the sweep goes on. Every read gives the sprite's image or out of memory
// (a decoder that could not have a block once called the good sprite broken); every later read
// gives the image or out of memory, and none waits; and a process whose pick left Qt's lock held
// ends without a word of its own (Qt once complained of the held lock as it went).
// MOSAICRY_ALLOCATION_SWEEP_ONLY=<K> runs one K alone.

#include "common/allocation_sweep/FailingAllocator.h"
#include "common/allocation_sweep/ForkedRun.h"
#include "common/allocation_sweep/SweepSupport.h"

#include "qrv_tools/core/Error.h"
#include "qrv_tools/lib_imageio/GKtxTexture.h"
#include "qrv_tools/lib_imageio/ImageLoader.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <functional>
#include <latch>
#include <limits>
#include <new>
#include <string>
#include <thread>
#include <vector>

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace sweep;

namespace {

constexpr std::size_t SmallestBlock = 65;
constexpr std::size_t LargestBlock = 1024;
constexpr int Threads = 4;

struct Sprites
{
    QTemporaryDir dir;
    QStringList files;
    QList<QImage> images;
};

// What the decoding libraries do with a block they cannot have is Qt's to mend: Qt's JPEG reader
// jumps to a buffer it has not set yet when libjpeg cannot set up its memory. Qt makes an object
// of its own for a thread the first time it sees it there, which does not survive its allocation
// failing either. The pick of the decoder, and Qt's own blocks, are what is swept, connections
// included: an image plug-in that reads text connects a stream's buffer while it looks at the
// data, and failing that left a connection half made and the process crashed.
void spareTheDecoders()
{
    FailingAllocator::spareNothing();
    for (const char *symbol : {"_ZN7QObjectC2EPS_", "_ZN7QObjectC2ER14QObjectPrivatePS_", "_ZN9QIODeviceC2EP7QObject",
                               "_ZN9QIODeviceC2ER16QIODevicePrivateP7QObject", "_ZN7QThread13currentThreadEv"})
        spared(FailingAllocator::spareInside(symbol), symbol);
    spared(FailingAllocator::spareLibrary("libjpeg"), "libjpeg");
}

enum class Read { Whole, Failed, OutOfMemory, Wrong };

// How a read ended: what read returned, or what it threw. An error whose message says that memory
// ran out says so as well as an OutOfMemoryError does.
template<typename ReadCall>
Read outcomeOf(ReadCall &&read)
{
    try {
        return read();
    } catch (const OutOfMemoryError &) {
        return Read::OutOfMemory;
    } catch (const Error &e) {
        return e.message().contains(QLatin1String("Out of memory")) ? Read::OutOfMemory : Read::Failed;
    } catch (const std::bad_alloc &) {
        return Read::OutOfMemory;
    }
}

QImage readImage(const Sprites &sprites, int index)
{
    return QtUniversalImageLoader::ImageLoader::instance()->read(sprites.files.at(index), QString(), nullptr);
}

Read readOne(const Sprites &sprites, int index)
{
    return outcomeOf([&] { return readImage(sprites, index) == sprites.images.at(index) ? Read::Whole : Read::Wrong; });
}

// Every sprite once, spread over the threads as a job's loading spreads them; arm runs once the
// threads stand ready, so that their own start is no part of the sweep.
std::vector<Read> readAll(const Sprites &sprites, const std::function<void()> &arm = {})
{
    std::vector<Read> reads(size_t(sprites.files.size()), Read::Wrong);
    std::atomic<int> next{0};
    std::latch ready(Threads + 1);
    std::latch go(1);
    std::vector<std::thread> threads;
    for (int t = 0; t < Threads; ++t)
        threads.emplace_back([&] {
            ready.count_down();
            go.wait();
            for (int i = next++; i < sprites.files.size(); i = next++)
                reads[size_t(i)] = readOne(sprites, i);
        });
    ready.arrive_and_wait();
    if (arm)
        arm();
    go.count_down();
    for (std::thread &thread : threads)
        thread.join();
    return reads;
}

const char *nameOf(Read read)
{
    switch (read) {
    case Read::Whole:
        return "whole";
    case Read::Failed:
        return "an error";
    case Read::OutOfMemory:
        return "out of memory";
    case Read::Wrong:
        break;
    }
    return "another image";
}

// What this process writes to standard error when it ends as a program ends, through exit(), in a
// copy of it: empty when it ends without a word.
std::string whatExitSays()
{
    int fds[2];
    if (::pipe(fds) != 0)
        return "no pipe";
    const pid_t pid = ::fork();
    if (pid < 0)
        return "no fork";
    if (pid == 0) {
        ::dup2(fds[1], STDERR_FILENO);
        ::close(fds[0]);
        ::close(fds[1]);
        std::exit(0);
    }
    ::close(fds[1]);
    std::string said;
    pollfd p{fds[0], POLLIN, 0};
    char buffer[1024];
    // Ending takes milliseconds; ten seconds is an end that never comes.
    while (::poll(&p, 1, 10000) > 0) {
        const ssize_t n = ::read(fds[0], buffer, sizeof buffer);
        if (n <= 0)
            break;
        said.append(buffer, size_t(n));
    }
    ::close(fds[0]);
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (!WIFEXITED(status))
        said += "(the end did not come)";
    return said;
}

std::string loadFailing(const Sprites &sprites, std::uint64_t k)
{
    const std::vector<Read> armed
        = readAll(sprites, [k] { FailingAllocator::failNthOfSize(k, SmallestBlock, LargestBlock); });
    const FailingAllocator::SizedTally tally = FailingAllocator::stopFailingBySize();
    if (k == 0)
        return "count " + std::to_string(tally.allocations);
    if (!tally.failed)
        return "unreached";
    const std::vector<Read> later = readAll(sprites);
    bool pickBroken = false;
    for (size_t i = 0; i < armed.size(); ++i) {
        const std::string file = QFileInfo(sprites.files.at(qsizetype(i))).fileName().toStdString();
        if ((armed[i] != Read::Whole && armed[i] != Read::OutOfMemory)
            || (later[i] != Read::Whole && later[i] != Read::OutOfMemory))
            return "bad " + file + " read as " + nameOf(armed[i]) + ", then as " + nameOf(later[i]) + " (failed in "
                   + FailingAllocator::describe(tally.caller) + ")";
        pickBroken = pickBroken || later[i] == Read::OutOfMemory;
    }
    if (pickBroken) {
        if (const std::string said = whatExitSays(); !said.empty())
            return "bad end after a pick ran out of memory: " + said + " (failed in "
                   + FailingAllocator::describe(tally.caller) + ")";
    }
    return "ok";
}

} // namespace

TEST(QtImageReadingAllocationSweep, aFailedAllocationWhileSpritesLoadIsOutOfMemoryAndNeverLeavesAReaderWaiting)
{
    Sprites sprites;
    ASSERT_TRUE(sprites.dir.isValid());
    // Formats that Qt's reader decodes, each through a decoder of its own.
    const char *const suffixes[] = {"png", "bmp", "png", "jpg", "png", "ppm", "png", "png"};
    for (int i = 0; i < int(std::size(suffixes)); ++i) {
        QImage image(5 + i, 4, QImage::Format_RGB32);
        image.fill(qRgb(0, 0, 0));
        const QString file = sprites.dir.filePath(QStringLiteral("s%1.%2").arg(i).arg(QLatin1String(suffixes[i])));
        ASSERT_TRUE(image.save(file));
        sprites.files.append(file);
    }
    for (const QString &file : std::as_const(sprites.files)) {
        const QImage image = QtUniversalImageLoader::ImageLoader::instance()->read(file, QString(), nullptr);
        ASSERT_FALSE(image.isNull()) << file.toStdString();
        sprites.images.append(image);
    }

    spareTheDecoders();
    const auto body = [&](std::uint64_t k) { return [&sprites, k] { return loadFailing(sprites, k); }; };
    // A read of eight tiny images takes milliseconds: twenty seconds is a wait that never ends.
    const std::uint64_t count = sweepCounted(body, 20000, 5, [](ForkedRun::End end, std::uint64_t k, const std::string &text) {
        if (end == ForkedRun::End::Hung)
            return "the readers waited for ever after allocation " + std::to_string(k) + " of 65 to 1,024 bytes failed";
        if (end == ForkedRun::End::Died)
            return "the readers died after allocation " + std::to_string(k) + " failed; " + text;
        return "failing allocation " + std::to_string(k) + ": " + text;
    });
    EXPECT_GT(count, 20u);
}

// The decoders of our own readers that unpack data with a library of their own (libwebp, zlib,
// Zstandard) tell its failed blocks apart from broken data: each file read with its K-th
// allocation (of any size) failed gives its image or out of memory, never a broken file.
TEST(QtImageReadingAllocationSweep, aPackedFormatsDecoderThatRunsOutOfMemorySaysSo)
{
    Sprites sprites;
    ASSERT_TRUE(sprites.dir.isValid());
    QImage filled(9, 7, QImage::Format_ARGB32);
    filled.fill(qRgba(10, 200, 30, 255));
    QtUniversalImageLoader::WriteOptions options;
    for (const char *format : {"webp", "pvr.gz", "pvr.ccz"}) {
        const QString file = sprites.dir.filePath(QStringLiteral("s.") + QLatin1String(format));
        QtUniversalImageLoader::ImageLoader::instance()->write(file, QLatin1String(format), filled, options);
        sprites.files.append(file);
    }
    GKtxTexture zstd = GKtxTexture::fromImage(filled, false, false, true, 2);
    zstd.deflateZstd(3);
    sprites.files.append(sprites.dir.filePath(QStringLiteral("zstd.ktx2")));
    zstd.writeToFile(sprites.files.constLast());
    for (const QString &file : std::as_const(sprites.files)) {
        const QImage read = QtUniversalImageLoader::ImageLoader::instance()->read(file, QString(), nullptr);
        ASSERT_FALSE(read.isNull()) << file.toStdString();
        sprites.images.append(read);
    }

    FailingAllocator::spareNothing();
    spareQtObjectMachinery();
    const auto body = [&](std::uint64_t k) {
        return [&sprites, k]() -> std::string {
            std::vector<Read> reads;
            reads.reserve(size_t(sprites.files.size()));
            QList<QImage> images(sprites.files.size());
            FailingAllocator::failNthOfSize(k, 1, std::numeric_limits<std::size_t>::max());
            for (int i = 0; i < sprites.files.size(); ++i)
                reads.push_back(outcomeOf([&] {
                    images[i] = readImage(sprites, i);
                    return Read::Whole;
                }));
            const FailingAllocator::SizedTally tally = FailingAllocator::stopFailingBySize();
            if (k == 0)
                return "count " + std::to_string(tally.allocations);
            if (!tally.failed)
                return "unreached";
            for (int i = 0; i < sprites.files.size(); ++i) {
                // A KTX texture that its first decoder could not read for want of memory is
                // decoded by the second, into pixels of another format.
                if (reads[size_t(i)] == Read::Whole
                    && images.at(i).convertToFormat(QImage::Format_ARGB32)
                           != sprites.images.at(i).convertToFormat(QImage::Format_ARGB32))
                    reads[size_t(i)] = Read::Wrong;
                if (reads[size_t(i)] != Read::Whole && reads[size_t(i)] != Read::OutOfMemory)
                    return "bad " + QFileInfo(sprites.files.at(i)).fileName().toStdString() + " read as "
                           + nameOf(reads[size_t(i)]) + " (failed in " + FailingAllocator::describe(tally.caller) + ")";
            }
            return "ok";
        };
    };
    const std::uint64_t count = sweepCounted(body, 20000, 5, [](ForkedRun::End end, std::uint64_t k, const std::string &text) {
        return "failing allocation " + std::to_string(k) + (end == ForkedRun::End::Returned ? ": " : " ended the reader: ")
               + text;
    });
    EXPECT_GT(count, 20u);
}
