// The sweep programs do not wait for the disk: a publish makes each file durable before it puts it
// in place, and a sweep publishes thousands of times into a temporary folder that is gone a
// moment later, each time waiting for the disk several times over. Only the wait is skipped:
// every call answers as the real one does (a descriptor that is not open fails with EBADF, a pipe
// with EINVAL), so the code under test takes its usual path, and they allocate nothing, so every
// allocation the sweeps count or fail stays where it was.

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

// Whether the real call would wait for the disk: a regular file or a folder open for I/O. For any
// other descriptor the system's call answers at once.
bool waitsForTheDisk(int fd)
{
    const int flags = ::fcntl(fd, F_GETFL);
    struct stat status;
    return flags != -1 && (flags & O_PATH) == 0 && ::fstat(fd, &status) == 0
           && (S_ISREG(status.st_mode) || S_ISDIR(status.st_mode));
}

} // namespace

extern "C" int fsync(int fd) noexcept
{
    return waitsForTheDisk(fd) ? 0 : int(::syscall(SYS_fsync, fd));
}

extern "C" int fdatasync(int fd) noexcept
{
    return waitsForTheDisk(fd) ? 0 : int(::syscall(SYS_fdatasync, fd));
}

// Without its write and wait flags the system's call checks everything it checks with them
// (descriptor, kind of file, range, unknown flags) and then does nothing.
extern "C" int sync_file_range(int fd, off64_t offset, off64_t count, unsigned int flags) noexcept
{
    constexpr unsigned int kWork = SYNC_FILE_RANGE_WAIT_BEFORE | SYNC_FILE_RANGE_WRITE | SYNC_FILE_RANGE_WAIT_AFTER;
    return int(::syscall(SYS_sync_file_range, fd, offset, count, flags & ~kWork));
}
