#pragma once
// The library's only entry point, called by both launcher programs.

#if defined(MOSAICRY_LIBRARY)
#define MOSAICRY_EXPORT __attribute__((visibility("default")))
#else
#define MOSAICRY_EXPORT
#endif

// gui selects the windowed branch ("--gui" among the arguments selects it too).
// argv[0] is the program path and is never examined. Returns the process exit code:
// 0 on success, 10 after an error.
extern "C" MOSAICRY_EXPORT int start_mw_9_0_0(bool gui, int argc, char **argv);
