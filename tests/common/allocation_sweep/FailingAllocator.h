#pragma once
// The process's allocation functions, replaced for one test program, so that a test can fail
// one chosen allocation as an allocation under an address-space limit fails: operator new
// (every form) throws std::bad_alloc or, in its nothrow forms, returns null; malloc, calloc,
// realloc and the aligned functions of the C library return null. Qt keeps list and string
// storage in malloc'd blocks and hash tables in blocks from new, so both paths are covered.
//
// An allocation is named by its site: the return address of the call that allocated and those
// of the innermost frames of the program's library (libMosaicryLib) outside it. Recording
// collects the sites of one run; failing a site fails the n-th allocation made there in a
// later run (the first unless the site says otherwise), on whatever thread makes it. A count of allocations would name a different one in
// every run whose threads interleave differently; a site names the same place in the code each
// time, and a loop that allocates on every pass is one site, not thousands.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace FailingAllocator {

// The call that allocated and three frames of the library: deeper sites tell apart only more of
// the same allocations, and the sweep would run longer for them.
constexpr int SiteDepth = 4;

struct Site
{
    // Return addresses in this process; a key that stays the same in every process of the
    // program (each address as its library's name and offset).
    void *frames[SiteDepth] = {};
    int depth = 0;
    std::uint64_t key = 0;
    // How many allocations the recording saw here: a loop's later passes allocate at the same
    // site, and a harmless first allocation (a cache filled once) can shield a fatal second.
    std::uint64_t allocations = 0;
    // Which of the site's allocations failAt fails, counted from 1.
    std::uint64_t nth = 1;
};

// Allocations made from inside this function (by its symbol name) or library (by the start
// of its file name) are neither counted nor failed. False when there is no such one.
bool spareFunction(const char *symbol);
bool spareLibrary(const char *fileName);
// Allocations made while this function (by its symbol name) is anywhere on the stack.
bool spareInside(const char *symbol);
// Allocations made by this function (by its symbol name) when it was called from outside the
// library: Qt's own code is spared, while the library's inline uses of the function still
// count, also where they run the copy of a list template that Qt or the test program holds.
// False when there is no such one.
bool spareFunctionUnlessCalledFromLibrary(const char *symbol);
void spareNothing();

// Starts recording the site of every allocation, on every thread.
void record();
// Stops recording; the distinct sites seen, ordered by key.
std::vector<Site> recordedSites();

// From now on the site.nth-th allocation made at site fails; the ones before it and after it
// succeed, as they do once a failed step has freed what it held.
void failAt(const Site &site);

// From now on the n-th allocation (counted from 1, on every thread) fails, and the ones after
// it succeed. Counted as recording counts: record() from the same point tells how many follow.
void failNth(std::uint64_t n);

struct Tally
{
    // Allocations seen while recording or armed (up to the failed one, when one failed).
    std::uint64_t allocations = 0;
    bool failed = false;
};

// Stops failing or recording; what was seen since.
Tally disarm();

// Counting instead of sites: from now on the n-th allocation of minSize to maxSize bytes (both
// included), counted on every thread, fails, and the ones after it succeed again; with n 0 none
// fails and the allocations are only counted. Works beside the sites' arming, which it leaves
// alone.
void failNthOfSize(std::uint64_t n, std::size_t minSize, std::size_t maxSize);

struct SizedTally
{
    // Allocations of the size class seen since failNthOfSize (up to the failed one, when one failed).
    std::uint64_t allocations = 0;
    bool failed = false;
    // The call that made the failed allocation (one frame), for describe.
    Site caller;
};

// Stops counting and failing by size; what was seen since.
SizedTally stopFailingBySize();

// Asked at each allocation that failNthOfSize counts, with its n, until one fails: that one
// fails when it answers true, as under failNthOfSize(n, …). Stays set across arming; nullptr
// for none. It runs inside the allocation function on the thread that allocates: what it
// allocates is neither counted nor failed, and it must take no lock that the allocating code
// may hold.
using SizedDecision = bool (*)(std::uint64_t n);
void setSizedDecision(SizedDecision decide);

// The site's frames as function names, innermost first, one a line.
std::string describe(const Site &site);
// The file name of the library that made the allocation.
std::string callerLibrary(const Site &site);

} // namespace FailingAllocator
