#pragma once
// How much parallel work the limits the process was started under leave room for. Build farms
// and containers cap the address space (`ulimit -v`) or the number of processes (`ulimit -u`);
// every worker thread reserves a stack and every heap arena 64 MiB of address space, so a run
// that starts one of each per core can use such a limit up before it holds a single sprite.
// The limits are read once, on first use (start-up asks before any worker thread exists).

namespace ProcessLimits {

// Threads one worker pool may run: one per core, fewer when the address space left under the
// limit or the process-count limit would not hold them; at least one.
int workerThreads();

// Heap arenas the C library may make: one per core (at most eight), one when the address space
// is tight.
int heapArenas();

} // namespace ProcessLimits
