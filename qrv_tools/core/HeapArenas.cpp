#include "qrv_tools/core/HeapArenas.h"

#include <QThread>
#include <QtGlobal>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

// One arena per core serves the workers as fast as glibc's default of eight per core.
constexpr int MaxHeapArenas = 8;

} // namespace

void boundHeapArenas()
{
#if defined(__GLIBC__)
    if (!qEnvironmentVariableIsSet("MALLOC_ARENA_MAX"))
        mallopt(M_ARENA_MAX, qBound(2, QThread::idealThreadCount(), MaxHeapArenas));
#endif
}
