#include "qrv_tools/core/HeapArenas.h"

#include <QtGlobal>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

constexpr int MaxHeapArenas = 4;

} // namespace

void boundHeapArenas()
{
#if defined(__GLIBC__)
    if (!qEnvironmentVariableIsSet("MALLOC_ARENA_MAX"))
        mallopt(M_ARENA_MAX, MaxHeapArenas);
#endif
}
