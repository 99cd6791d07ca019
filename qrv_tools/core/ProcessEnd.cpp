#include "qrv_tools/core/ProcessEnd.h"

#include <cstdio>

#include <unistd.h>

void ProcessEnd::withoutQtTeardown(int status)
{
    std::fflush(nullptr);
    ::_exit(status);
}
