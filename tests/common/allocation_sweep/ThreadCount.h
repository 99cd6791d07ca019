#pragma once
// The threads of this process as the kernel counts them, read without allocating, since a sweep
// asks inside the allocation functions; 0 when it cannot tell. A fork keeps only the thread that
// forked, so a sweep forks a run to go on only where this is 1.

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

namespace sweep {

inline int threadsInProcess()
{
    const int fd = ::open("/proc/self/stat", O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return 0;
    char stat[1024];
    const ssize_t n = ::read(fd, stat, sizeof stat - 1);
    ::close(fd);
    if (n <= 0)
        return 0;
    stat[n] = '\0';
    // The count is the 20th field; the program's name before it, in parentheses, may hold spaces.
    const char *p = std::strrchr(stat, ')');
    for (int field = 2; p && field < 20; ++field)
        p = std::strchr(p + 1, ' ');
    return p ? std::atoi(p + 1) : 0;
}

} // namespace sweep
