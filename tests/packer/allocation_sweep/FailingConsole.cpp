// The console program with one allocation failed after a chosen step of its publish:
// MOSAICRY_FAIL_AFTER_STEP names the step (PublishTransaction::StepObserver), MOSAICRY_FAIL_NTH
// the allocation from there on that fails, counted from 1; without it the program only counts.
// Before it ends, the program writes "allocations <count> failed <0|1>" to standard error: what it
// saw from the step to the end of its run.

#include "app/StartMw.h"
#include "common/allocation_sweep/FailingAllocator.h"
#include "qrv_tools/core/PublishTransaction.h"

#include <QtGlobal>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

const char *gStep = nullptr;
std::uint64_t gNth = 0;
std::atomic<bool> gArmed{false};
FailingAllocator::Tally gTally;

void armAfter(const char *step)
{
    if (!gStep || std::strcmp(step, gStep) != 0 || gArmed.exchange(true))
        return;
    if (gNth > 0)
        FailingAllocator::failNth(gNth);
    else
        FailingAllocator::record();
}

// Runs as the application object goes: the run's outcome is decided by then.
void disarm()
{
    static std::atomic<bool> done{false};
    if (gArmed && !done.exchange(true))
        gTally = FailingAllocator::disarm();
}

} // namespace

int main(int argc, char **argv)
{
    gStep = std::getenv("MOSAICRY_FAIL_AFTER_STEP");
    if (const char *nth = std::getenv("MOSAICRY_FAIL_NTH"))
        gNth = std::strtoull(nth, nullptr, 10);
    // As the sweeps: Qt's own list code, a thread Qt adopts and a connection do not survive their
    // own allocation failing.
    FailingAllocator::spareFunctionUnlessCalledFromLibrary("_ZN10QArrayData8allocateEPPS_xxxNS_16AllocationOptionE");
    for (const char *symbol : {"_ZN7QObjectC2EPS_", "_ZN7QObjectC2ER14QObjectPrivatePS_", "_ZN7QThread13currentThreadEv",
                               "_ZN7QObject7connectEPKS_PKcS1_S3_N2Qt14ConnectionTypeE",
                               "_ZN7QObject7connectEPKS_RK11QMetaMethodS1_S4_N2Qt14ConnectionTypeE",
                               "_ZN7QObject11connectImplEPKS_PPvS1_S3_PN9QtPrivate15QSlotObjectBaseEN2Qt14ConnectionTypeEPKiPK11QMetaObject"})
        FailingAllocator::spareInside(symbol);
    PublishTransaction::setStepObserver(armAfter);
    qAddPostRoutine(disarm);
    const int code = start_mw_9_0_0(false, argc, argv);
    disarm();
    std::fprintf(stderr, "\nallocations %llu failed %d\n", static_cast<unsigned long long>(gTally.allocations),
                 gTally.failed ? 1 : 0);
    return code;
}
