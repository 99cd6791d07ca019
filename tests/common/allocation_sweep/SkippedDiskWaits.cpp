// The sweep programs do not wait for the disk: a publish makes each file durable before it puts it
// in place, and a sweep publishes thousands of times into a temporary folder that is gone a
// moment later, each time waiting for the disk several times over. The calls still succeed, so
// the code under test takes its usual path, and they allocate nothing, so every allocation the
// sweeps count or fail stays where it was.

#include <fcntl.h>
#include <unistd.h>

extern "C" int fsync(int) noexcept
{
    return 0;
}

extern "C" int fdatasync(int) noexcept
{
    return 0;
}

extern "C" int sync_file_range(int, off64_t, off64_t, unsigned int) noexcept
{
    return 0;
}
