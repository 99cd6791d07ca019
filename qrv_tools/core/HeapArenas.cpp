#include "qrv_tools/core/HeapArenas.h"

#include "qrv_tools/core/ProcessLimits.h"

#include <QtGlobal>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

void boundHeapArenas()
{
#if defined(__GLIBC__)
    if (!qEnvironmentVariableIsSet("MALLOC_ARENA_MAX"))
        mallopt(M_ARENA_MAX, ProcessLimits::heapArenas());
#endif
}
