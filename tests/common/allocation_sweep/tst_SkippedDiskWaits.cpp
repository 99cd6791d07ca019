// The sweeps' disk-wait calls answer as the system's do, for every kind of descriptor: code that
// checks them (a journal's fdatasync, a file flushed before it is put in place) must take the path
// it takes in the program. This program is linked with them, as the sweeps are.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

// A result and the errno that came with a failure.
std::pair<long, int> answer(const std::function<long()> &call)
{
    errno = 0;
    const long result = call();
    return {result, result == 0 ? 0 : errno};
}

class Descriptors : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::string folder = (std::filesystem::temp_directory_path() / "skipped-disk-waits-XXXXXX").string();
        ASSERT_NE(::mkdtemp(folder.data()), nullptr);
        mFolder = folder;
        mFile = mFolder + "/file";
        const int file = ::open(mFile.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
        ASSERT_GE(file, 0);
        ASSERT_EQ(::write(file, "x", 1), 1);
        ::close(file);
    }

    void TearDown() override
    {
        for (int fd : mOpened)
            ::close(fd);
        ::unlink(mFile.c_str());
        ::rmdir(mFolder.c_str());
    }

    // Each kind of descriptor a caller may hand the calls, opened afresh; closed with the fixture.
    std::vector<std::pair<std::string, int>> descriptors()
    {
        const int closed = ::open(mFile.c_str(), O_RDONLY | O_CLOEXEC);
        ::close(closed);
        int pipe[2] = {-1, -1};
        EXPECT_EQ(::pipe2(pipe, O_CLOEXEC), 0);
        mOpened = {::open(mFile.c_str(), O_RDWR | O_CLOEXEC), ::open(mFile.c_str(), O_RDONLY | O_CLOEXEC),
                   ::open(mFolder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC), ::open(mFile.c_str(), O_PATH | O_CLOEXEC),
                   ::open("/dev/null", O_WRONLY | O_CLOEXEC), pipe[1], pipe[0]};
        for (int fd : mOpened)
            EXPECT_GE(fd, 0);
        return {{"a file", mOpened[0]},
                {"a file opened read-only", mOpened[1]},
                {"a folder", mOpened[2]},
                {"a path-only descriptor", mOpened[3]},
                {"a device", mOpened[4]},
                {"a pipe", mOpened[5]},
                {"a closed descriptor", closed},
                {"-1", -1},
                {"a number above every descriptor", INT_MAX}};
    }

    std::string mFolder;
    std::string mFile;
    std::vector<int> mOpened;
};

TEST_F(Descriptors, fsyncAndFdatasyncAnswerAsTheSystemDoes)
{
    const auto all = descriptors();
    for (const auto &[name, fd] : all) {
        SCOPED_TRACE(name);
        EXPECT_EQ(answer([fd = fd] { return ::fsync(fd); }), answer([fd = fd] { return ::syscall(SYS_fsync, fd); }));
        EXPECT_EQ(answer([fd = fd] { return ::fdatasync(fd); }),
                  answer([fd = fd] { return ::syscall(SYS_fdatasync, fd); }));
    }
}

TEST_F(Descriptors, syncFileRangeAnswersAsTheSystemDoes)
{
    const struct
    {
        off64_t offset;
        off64_t count;
        unsigned int flags;
    } ranges[] = {
        {0, 0, SYNC_FILE_RANGE_WRITE},
        {0, 0, SYNC_FILE_RANGE_WAIT_BEFORE | SYNC_FILE_RANGE_WRITE | SYNC_FILE_RANGE_WAIT_AFTER},
        {0, 0, 0},
        {0, 0, 0x80}, // no such flag
        {-1, 0, SYNC_FILE_RANGE_WRITE},
        {1, -2, SYNC_FILE_RANGE_WRITE},
    };
    const auto all = descriptors();
    for (const auto &[name, fd] : all) {
        for (const auto &r : ranges) {
            SCOPED_TRACE(name + ", offset " + std::to_string(r.offset) + ", count " + std::to_string(r.count)
                         + ", flags " + std::to_string(r.flags));
            EXPECT_EQ(answer([&, fd = fd] { return ::sync_file_range(fd, r.offset, r.count, r.flags); }),
                      answer([&, fd = fd] { return ::syscall(SYS_sync_file_range, fd, r.offset, r.count, r.flags); }));
        }
    }
}

} // namespace
