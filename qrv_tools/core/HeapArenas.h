#pragma once
// Bounds the C library's per-thread heaps before the first worker thread starts.

// glibc gives a thread that allocates while others do a heap arena of its own, and each arena
// reserves 64 MiB of address space (128 MiB while it is being made). Under an address-space
// limit (`ulimit -v`, containers) those reservations rather than the sprites use the limit up,
// and an allocation then fails inside library code that cannot report it. One arena per core
// (at most eight) serves the workers as well: small allocations come from each thread's own
// cache first; under a tight limit one arena serves them all (ProcessLimits). A
// MALLOC_ARENA_MAX the user set is left alone.
void boundHeapArenas();
