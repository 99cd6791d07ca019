#pragma once
// A test switch that makes one step of a run fail the way the system fails it: a worker thread
// that cannot be started, or an allocation that cannot be had. A real limit (`ulimit -v`,
// `ulimit -u`) hits a different place on every run; the switch hits the same one every time, so
// a test of each step's failure cannot be flaky.
//
// The switch is read once from the environment variable MOSAICRY_TEST_FAULT, "<point>:thread" or
// "<point>:memory", so a test can fail a step of the console program; a test in the same process
// sets it with set(). The points are the steps of a run: "folders" (reading the input folders),
// "load", "spritesettings" (matching the per-sprite settings to the loaded sprites), "prepare",
// "pack", "sheet" (writing a sheet image), "data" (writing a data file), "threads" (every new
// thread of a worker pool), "qtthreads" (every thread Qt's own pool would start once the start-up
// has given it its threads), and in the console program "start" (before the application object
// exists), "commandline" (before the run's sequencer exists), "options" (reading the command
// line) and "console" (writing a warning or error line).

#include <QString>

namespace FaultInjection {

enum class Fault { None, ThreadStart, Allocation };

// Every later reach() of point fails with fault; Fault::None or an empty point switches it off.
void set(const QString &point, Fault fault);

// Throws, when the switch names point, what the failure throws there: ThreadStartError for a
// thread, std::bad_alloc for an allocation. Cheap when the switch is off.
void reach(const char *point);

// The pool's own hook: true when new threads must fail to start ("threads:thread").
bool threadStartsFail();

// The same for the threads of Qt's global pool ("qtthreads:thread").
bool qtThreadStartsFail();

} // namespace FaultInjection
