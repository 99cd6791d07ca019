#include "FailingAllocator.h"

#define UNW_LOCAL_ONLY
#include <libunwind.h>

#include <cxxabi.h>
#include <dlfcn.h>
#include <link.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <new>

// The C library's own functions under their second names, so the replacements below can hand
// on to them without calling themselves.
extern "C" {
void *__libc_malloc(std::size_t size);
void *__libc_calloc(std::size_t count, std::size_t size);
void *__libc_realloc(void *block, std::size_t size);
void *__libc_memalign(std::size_t alignment, std::size_t size);
void __libc_free(void *block);
}

namespace {

using FailingAllocator::SiteDepth;

enum Mode { Off, Recording, Failing, FailingNth };

std::atomic<int> gMode{Off};
std::atomic<std::uint64_t> gAllocations{0};
std::atomic<bool> gFired{false};
void *gTargetCaller = nullptr;
std::uint64_t gTargetHash = 0;
std::uint64_t gTargetNth = 1;
// Allocations made at the target site so far in this run.
std::atomic<std::uint64_t> gTargetSeen{0};
std::uint64_t gTargetIndex = 0;
// Set while a thread is inside the hook: what the unwinder allocates is not an allocation of
// the code under test.
thread_local bool tInHook = false;

// The recorded sites, without a single allocation: an open table of fixed size in which a
// thread claims a slot by its hash and then publishes the frames.
struct Slot
{
    std::atomic<std::uint64_t> hash{0};
    std::atomic<bool> ready{false};
    std::atomic<std::uint64_t> count{0};
    void *frames[SiteDepth];
    int depth;
};
constexpr std::size_t SlotCount = 1 << 15;
Slot gSlots[SlotCount];

std::uint64_t hashFrames(void *const *frames, int depth)
{
    std::uint64_t h = 1469598103934665603ull;
    for (int i = 0; i < depth; ++i) {
        h ^= std::uint64_t(reinterpret_cast<std::uintptr_t>(frames[i]));
        h *= 1099511628211ull;
    }
    return h == 0 ? 1 : h;
}

// Address ranges whose allocations are left alone; set while disarmed.
struct Range
{
    std::uintptr_t begin = 0;
    std::uintptr_t end = 0;
};
struct Ranges
{
    Range ranges[16];
    std::atomic<int> count{0};

    void add(std::uintptr_t begin, std::uintptr_t end)
    {
        const int n = count.load();
        if (n < int(std::size(ranges)) && end > begin) {
            ranges[n] = Range{begin, end};
            count.store(n + 1);
        }
    }

    bool contain(void *address) const
    {
        const auto a = reinterpret_cast<std::uintptr_t>(address);
        const int n = count.load(std::memory_order_relaxed);
        for (int i = 0; i < n; ++i)
            if (a >= ranges[i].begin && a < ranges[i].end)
                return true;
        return false;
    }
};
// Allocations made by code in these ranges, and those made while code in the second is on the
// stack.
Ranges gSparedCallers;
Ranges gSparedScopes;
// Allocations made by code in these ranges when the library did not call it directly.
Ranges gSparedUnlessLibrary;

bool spared(void *caller)
{
    return gSparedCallers.contain(caller);
}

Range functionRange(const char *symbol)
{
    void *start = dlsym(RTLD_DEFAULT, symbol);
    Dl_info info{};
    void *entry = nullptr;
    if (!start || dladdr1(start, &info, &entry, RTLD_DL_SYMENT) == 0 || !entry)
        return Range{};
    const auto begin = reinterpret_cast<std::uintptr_t>(start);
    return Range{begin, begin + static_cast<const ElfW(Sym) *>(entry)->st_size};
}

int spareLibraryText(dl_phdr_info *info, size_t, void *name)
{
    const char *path = info->dlpi_name ? std::strrchr(info->dlpi_name, '/') : nullptr;
    const char *file = path ? path + 1 : info->dlpi_name;
    if (!file || std::strncmp(file, static_cast<const char *>(name), std::strlen(static_cast<const char *>(name))) != 0)
        return 0;
    for (int i = 0; i < info->dlpi_phnum; ++i) {
        const ElfW(Phdr) &p = info->dlpi_phdr[i];
        if (p.p_type == PT_LOAD && (p.p_flags & PF_X))
            gSparedCallers.add(info->dlpi_addr + p.p_vaddr, info->dlpi_addr + p.p_vaddr + p.p_memsz);
    }
    return 1;
}

// What dladdr says of a return address, kept: dladdr searches its library's whole symbol table
// each time, and the hook asked it for every frame of every list allocation it looked at, which
// made it most of a sweep's time. These programs unload no library (Qt keeps its plug-ins
// loaded), so an answer stays true.
struct AddressInfo
{
    std::atomic<std::uintptr_t> address{0};
    std::atomic<bool> ready{false};
    bool found = false;
    Dl_info info{};
};
constexpr std::size_t AddressInfoCount = 1 << 14;
AddressInfo gAddressInfos[AddressInfoCount];

// dladdr's answer for address (false when it has none), from the table when it is there.
bool lookUpAddress(void *address, Dl_info &info)
{
    const auto a = reinterpret_cast<std::uintptr_t>(address);
    if (a == 0)
        return dladdr(address, &info) != 0;
    const std::size_t start = (a * 0x9e3779b97f4a7c15ull) >> 50;
    for (std::size_t probe = 0; probe < 32; ++probe) {
        AddressInfo &slot = gAddressInfos[(start + probe) % AddressInfoCount];
        std::uintptr_t seen = slot.address.load(std::memory_order_acquire);
        if (seen == 0 && slot.address.compare_exchange_strong(seen, a, std::memory_order_acq_rel)) {
            slot.found = dladdr(address, &slot.info) != 0;
            info = slot.info;
            slot.ready.store(true, std::memory_order_release);
            return slot.found;
        }
        // seen is now whichever address holds the slot.
        if (seen == a) {
            if (!slot.ready.load(std::memory_order_acquire))
                break;
            info = slot.info;
            return slot.found;
        }
    }
    // Another thread is filling the slot, or the table is full around it.
    return dladdr(address, &info) != 0;
}

std::uintptr_t gLibraryBegin = 0;
std::uintptr_t gLibraryEnd = 0;
std::uintptr_t gProgramBegin = 0;
std::uintptr_t gProgramEnd = 0;

int findLibrary(dl_phdr_info *info, size_t, void *)
{
    // The program itself comes first, without a name.
    if (gProgramEnd == 0 && info->dlpi_name && info->dlpi_name[0] == '\0') {
        for (int i = 0; i < info->dlpi_phnum; ++i) {
            const ElfW(Phdr) &p = info->dlpi_phdr[i];
            if (p.p_type == PT_LOAD && (p.p_flags & PF_X)) {
                gProgramBegin = info->dlpi_addr + p.p_vaddr;
                gProgramEnd = gProgramBegin + p.p_memsz;
            }
        }
        return 0;
    }
    if (!info->dlpi_name || !std::strstr(info->dlpi_name, "libMosaicryLib"))
        return 0;
    for (int i = 0; i < info->dlpi_phnum; ++i) {
        const ElfW(Phdr) &p = info->dlpi_phdr[i];
        if (p.p_type != PT_LOAD || !(p.p_flags & PF_X))
            continue;
        gLibraryBegin = info->dlpi_addr + p.p_vaddr;
        gLibraryEnd = gLibraryBegin + p.p_memsz;
    }
    return 1;
}

bool inLibrary(void *address)
{
    const auto a = reinterpret_cast<std::uintptr_t>(address);
    return a >= gLibraryBegin && a < gLibraryEnd;
}

// The return addresses on the allocating thread's stack, innermost first, into raw[64]. One
// walk serves both look-ups below: walking is the hook's dearest step. Called from failThisOne
// alone, and never inlined, so that its 64 frames reach as far up as before it served both.
[[gnu::noinline]] int walkStack(void **raw)
{
    return unw_backtrace(raw, 64);
}

// The unwinder's shared cache masks every signal around each of its look-ups, two system calls a
// frame; a cache of each thread's own takes no lock.
struct PerThreadUnwindCache
{
    PerThreadUnwindCache() { unw_set_caching_policy(unw_local_addr_space, UNW_CACHE_PER_THREAD); }
} gPerThreadUnwindCache;

// frames[0] is the caller's return address as the allocation function saw it, the rest the
// library's frames outside it, from the stack's n frames in raw. Returns 0 for an allocation
// inside a spared scope.
int captureSite(void *caller, void **frames, void *const *raw, int n)
{
    for (int i = 0; i < n; ++i)
        if (gSparedScopes.contain(raw[i]))
            return 0;
    frames[0] = caller;
    int depth = 1;
    for (int i = 0; i < n; ++i) {
        if (raw[i] != caller)
            continue;
        for (int k = i + 1; k < n && depth < SiteDepth; ++k)
            if (inLibrary(raw[k]))
                frames[depth++] = raw[k];
        break;
    }
    return depth;
}

void storeSite(void *const *frames, int depth)
{
    const std::uint64_t h = hashFrames(frames, depth);
    for (std::size_t probe = 0, i = h % SlotCount; probe < SlotCount; ++probe, i = (i + 1) % SlotCount) {
        std::uint64_t seen = gSlots[i].hash.load(std::memory_order_acquire);
        if (seen == 0 && gSlots[i].hash.compare_exchange_strong(seen, h, std::memory_order_acq_rel)) {
            std::copy(frames, frames + depth, gSlots[i].frames);
            gSlots[i].depth = depth;
            gSlots[i].count.fetch_add(1, std::memory_order_relaxed);
            gSlots[i].ready.store(true, std::memory_order_release);
            return;
        }
        if (seen == h) {
            gSlots[i].count.fetch_add(1, std::memory_order_relaxed);
            return;
        }
    }
}

// A function of Qt's list templates of which Qt's library or the test program holds a copy
// (QStringList's, QVariantList's): the library's inline use of it may run that copy instead.
bool isQtListTemplate(void *address)
{
    const auto a = reinterpret_cast<std::uintptr_t>(address);
    if (a >= gProgramBegin && a < gProgramEnd)
        return true;
    Dl_info info{};
    if (!lookUpAddress(address, info) || !info.dli_sname)
        return false;
    return std::strncmp(info.dli_sname, "_ZN5QListI", 10) == 0 || std::strncmp(info.dli_sname, "_ZNK5QListI", 11) == 0
           || std::strncmp(info.dli_sname, "_ZN17QArrayDataPointerI", 23) == 0;
}

// Whether the function that made the allocation for caller was called from outside the library,
// from the stack's n frames in raw.
bool calledFromOutsideLibrary(void *caller, void *const *raw, int n)
{
    for (int i = 0; i + 1 < n; ++i) {
        if (raw[i] != caller)
            continue;
        int k = i + 1;
        while (k + 1 < n && !inLibrary(raw[k]) && isQtListTemplate(raw[k]))
            ++k;
        return !inLibrary(raw[k]);
    }
    return true;
}

// Whether this allocation, made on behalf of caller, fails.
bool failThisOne(void *caller) noexcept
{
    const int mode = gMode.load(std::memory_order_acquire);
    if (mode == Off || tInHook || spared(caller))
        return false;
    // Once the allocation has failed, none fails and no later count is read: the rest of the run
    // walks no stack. The target's caller is often Qt's list allocation, which most calls pass.
    if (mode != Recording && gFired.load(std::memory_order_relaxed))
        return false;
    tInHook = true;
    void *raw[64];
    int n = -1;
    if (gSparedUnlessLibrary.contain(caller) && (mode != Failing || caller == gTargetCaller)) {
        n = walkStack(raw);
        if (calledFromOutsideLibrary(caller, raw, n)) {
            tInHook = false;
            return false;
        }
    }
    const std::uint64_t index = gAllocations.fetch_add(1, std::memory_order_relaxed) + 1;
    bool fail = false;
    void *frames[SiteDepth];
    if (mode == FailingNth) {
        if (index == gTargetIndex) {
            if (n < 0)
                n = walkStack(raw);
            fail = captureSite(caller, frames, raw, n) != 0 && !gFired.exchange(true);
        }
    } else if (mode == Recording) {
        if (n < 0)
            n = walkStack(raw);
        if (const int depth = captureSite(caller, frames, raw, n))
            storeSite(frames, depth);
    } else if (caller == gTargetCaller && !gFired.load(std::memory_order_relaxed)) {
        if (n < 0)
            n = walkStack(raw);
        const int depth = captureSite(caller, frames, raw, n);
        fail = depth != 0 && hashFrames(frames, depth) == gTargetHash
               && gTargetSeen.fetch_add(1, std::memory_order_relaxed) + 1 == gTargetNth && !gFired.exchange(true);
    }
    tInHook = false;
    return fail;
}

// Failing by size: the n-th allocation of a size class, counted on every thread from arming on.
std::atomic<std::uint64_t> gSizedTarget{0};
std::atomic<std::uint64_t> gSizedSeen{0};
std::atomic<void *> gSizedFiredCaller{nullptr};
std::size_t gSizedMin = 0;
std::size_t gSizedMax = 0;
std::atomic<FailingAllocator::SizedDecision> gSizedDecision{nullptr};

bool failBySize(std::size_t size, void *caller) noexcept
{
    const std::uint64_t target = gSizedTarget.load(std::memory_order_acquire);
    if (target == 0 || size < gSizedMin || size > gSizedMax || tInHook || spared(caller))
        return false;
    // Once one failed, none fails and no later count is read: a sweep's copies skip the walk
    // below for the rest of their run.
    if (gSizedFiredCaller.load(std::memory_order_relaxed))
        return false;
    if (gSparedScopes.count.load(std::memory_order_relaxed) > 0) {
        tInHook = true;
        void *raw[64];
        const int n = unw_backtrace(raw, 64);
        tInHook = false;
        for (int i = 0; i < n; ++i)
            if (gSparedScopes.contain(raw[i]))
                return false;
    }
    const std::uint64_t n = gSizedSeen.fetch_add(1, std::memory_order_relaxed) + 1;
    if (n != target) {
        const FailingAllocator::SizedDecision decide = gSizedDecision.load(std::memory_order_acquire);
        if (!decide)
            return false;
        tInHook = true;
        const bool fail = decide(n);
        tInHook = false;
        if (!fail)
            return false;
    }
    gSizedFiredCaller.store(caller, std::memory_order_relaxed);
    return true;
}

void *allocate(std::size_t size, void *caller) noexcept
{
    return failBySize(size, caller) || failThisOne(caller) ? nullptr : __libc_malloc(size == 0 ? 1 : size);
}

void *allocateAligned(std::size_t size, std::align_val_t alignment, void *caller) noexcept
{
    return failBySize(size, caller) || failThisOne(caller) ? nullptr
                                                          : __libc_memalign(std::size_t(alignment), size == 0 ? 1 : size);
}

void *allocateOrThrow(std::size_t size, void *caller)
{
    if (void *block = allocate(size, caller))
        return block;
    throw std::bad_alloc();
}

void *allocateAlignedOrThrow(std::size_t size, std::align_val_t alignment, void *caller)
{
    if (void *block = allocateAligned(size, alignment, caller))
        return block;
    throw std::bad_alloc();
}

// The same in every process: the library's name and the offset in it, not the address.
std::uint64_t portableKey(void *const *frames, int depth)
{
    std::uint64_t h = 1469598103934665603ull;
    const auto mix = [&h](std::uint64_t v) {
        h ^= v;
        h *= 1099511628211ull;
    };
    for (int i = 0; i < depth; ++i) {
        Dl_info info{};
        if (!lookUpAddress(frames[i], info) || !info.dli_fname) {
            mix(0);
            continue;
        }
        const char *base = std::strrchr(info.dli_fname, '/');
        for (const char *c = base ? base + 1 : info.dli_fname; *c; ++c)
            mix(std::uint64_t(std::uint8_t(*c)));
        mix(std::uint64_t(static_cast<const char *>(frames[i]) - static_cast<const char *>(info.dli_fbase)));
    }
    return h;
}

} // namespace

bool FailingAllocator::spareFunction(const char *symbol)
{
    const Range range = functionRange(symbol);
    gSparedCallers.add(range.begin, range.end);
    return range.end > range.begin;
}

bool FailingAllocator::spareInside(const char *symbol)
{
    const Range range = functionRange(symbol);
    gSparedScopes.add(range.begin, range.end);
    return range.end > range.begin;
}

bool FailingAllocator::spareLibrary(const char *fileName)
{
    return dl_iterate_phdr(spareLibraryText, const_cast<char *>(fileName)) != 0;
}

bool FailingAllocator::spareFunctionUnlessCalledFromLibrary(const char *symbol)
{
    const Range range = functionRange(symbol);
    gSparedUnlessLibrary.add(range.begin, range.end);
    return range.end > range.begin;
}

void FailingAllocator::spareNothing()
{
    gSparedCallers.count.store(0);
    gSparedScopes.count.store(0);
    gSparedUnlessLibrary.count.store(0);
}

void FailingAllocator::record()
{
    gMode.store(Off, std::memory_order_release);
    dl_iterate_phdr(findLibrary, nullptr);
    for (Slot &slot : gSlots) {
        slot.ready.store(false, std::memory_order_relaxed);
        slot.count.store(0, std::memory_order_relaxed);
        slot.hash.store(0, std::memory_order_relaxed);
    }
    gAllocations.store(0, std::memory_order_relaxed);
    gMode.store(Recording, std::memory_order_release);
}

std::vector<FailingAllocator::Site> FailingAllocator::recordedSites()
{
    gMode.store(Off, std::memory_order_release);
    std::vector<Site> sites;
    for (const Slot &slot : gSlots) {
        if (!slot.ready.load(std::memory_order_acquire))
            continue;
        Site site;
        std::copy(slot.frames, slot.frames + slot.depth, site.frames);
        site.depth = slot.depth;
        site.key = portableKey(site.frames, site.depth);
        site.allocations = slot.count.load(std::memory_order_relaxed);
        sites.push_back(site);
    }
    std::sort(sites.begin(), sites.end(), [](const Site &a, const Site &b) { return a.key < b.key; });
    return sites;
}

void FailingAllocator::failAt(const Site &site)
{
    gMode.store(Off, std::memory_order_release);
    if (gLibraryEnd == 0)
        dl_iterate_phdr(findLibrary, nullptr);
    gTargetCaller = site.frames[0];
    gTargetHash = hashFrames(site.frames, site.depth);
    gTargetNth = site.nth == 0 ? 1 : site.nth;
    gTargetSeen.store(0, std::memory_order_relaxed);
    gFired.store(false, std::memory_order_relaxed);
    gAllocations.store(0, std::memory_order_relaxed);
    gMode.store(Failing, std::memory_order_release);
}

void FailingAllocator::failNth(std::uint64_t n)
{
    gMode.store(Off, std::memory_order_release);
    if (gLibraryEnd == 0)
        dl_iterate_phdr(findLibrary, nullptr);
    gTargetIndex = n;
    gFired.store(false, std::memory_order_relaxed);
    gAllocations.store(0, std::memory_order_relaxed);
    gMode.store(FailingNth, std::memory_order_release);
}

FailingAllocator::Tally FailingAllocator::disarm()
{
    const int mode = gMode.exchange(Off, std::memory_order_acq_rel);
    return Tally{gAllocations.load(std::memory_order_relaxed),
                 (mode == Failing || mode == FailingNth) && gFired.load(std::memory_order_relaxed)};
}

void FailingAllocator::failNthOfSize(std::uint64_t n, std::size_t minSize, std::size_t maxSize)
{
    gSizedTarget.store(0, std::memory_order_release);
    gSizedMin = minSize;
    gSizedMax = maxSize;
    gSizedSeen.store(0, std::memory_order_relaxed);
    gSizedFiredCaller.store(nullptr, std::memory_order_relaxed);
    gSizedTarget.store(n == 0 ? ~std::uint64_t(0) : n, std::memory_order_release);
}

void FailingAllocator::setSizedDecision(SizedDecision decide)
{
    gSizedDecision.store(decide, std::memory_order_release);
}

FailingAllocator::SizedTally FailingAllocator::stopFailingBySize()
{
    gSizedTarget.store(0, std::memory_order_release);
    SizedTally tally;
    tally.allocations = gSizedSeen.load(std::memory_order_relaxed);
    if (void *caller = gSizedFiredCaller.load(std::memory_order_relaxed)) {
        tally.failed = true;
        tally.caller.frames[0] = caller;
        tally.caller.depth = 1;
    }
    return tally;
}

std::string FailingAllocator::describe(const Site &site)
{
    std::string text;
    for (int i = 0; i < site.depth; ++i) {
        Dl_info info{};
        std::string name = "?";
        std::string library = "?";
        if (lookUpAddress(site.frames[i], info)) {
            if (info.dli_fname) {
                const char *base = std::strrchr(info.dli_fname, '/');
                library = base ? base + 1 : info.dli_fname;
            }
            if (info.dli_sname) {
                int status = 0;
                char *demangled = abi::__cxa_demangle(info.dli_sname, nullptr, nullptr, &status);
                name = status == 0 && demangled ? demangled : info.dli_sname;
                std::free(demangled);
            }
        }
        if (name.size() > 150)
            name = name.substr(0, 147) + "...";
        text += "    " + name + " (" + library + ")\n";
    }
    return text;
}

std::string FailingAllocator::callerLibrary(const Site &site)
{
    Dl_info info{};
    if (site.depth == 0 || !lookUpAddress(site.frames[0], info) || !info.dli_fname)
        return std::string();
    const char *base = std::strrchr(info.dli_fname, '/');
    return base ? base + 1 : info.dli_fname;
}

// ---- the C library's functions

extern "C" void *malloc(std::size_t size) noexcept
{
    if (failBySize(size, __builtin_return_address(0)) || failThisOne(__builtin_return_address(0))) {
        errno = ENOMEM;
        return nullptr;
    }
    return __libc_malloc(size);
}

extern "C" void *calloc(std::size_t count, std::size_t size) noexcept
{
    if (failBySize(count * size, __builtin_return_address(0)) || failThisOne(__builtin_return_address(0))) {
        errno = ENOMEM;
        return nullptr;
    }
    return __libc_calloc(count, size);
}

extern "C" void *realloc(void *block, std::size_t size) noexcept
{
    // Shrinking to nothing frees; that is no allocation.
    if ((block == nullptr || size != 0)
        && (failBySize(size, __builtin_return_address(0)) || failThisOne(__builtin_return_address(0)))) {
        errno = ENOMEM;
        return nullptr;
    }
    return __libc_realloc(block, size);
}

extern "C" void *reallocarray(void *block, std::size_t count, std::size_t size) noexcept
{
    std::size_t bytes = 0;
    if (__builtin_mul_overflow(count, size, &bytes)) {
        errno = ENOMEM;
        return nullptr;
    }
    if ((block == nullptr || bytes != 0)
        && (failBySize(bytes, __builtin_return_address(0)) || failThisOne(__builtin_return_address(0)))) {
        errno = ENOMEM;
        return nullptr;
    }
    return __libc_realloc(block, bytes);
}

extern "C" void *memalign(std::size_t alignment, std::size_t size) noexcept
{
    if (failBySize(size, __builtin_return_address(0)) || failThisOne(__builtin_return_address(0))) {
        errno = ENOMEM;
        return nullptr;
    }
    return __libc_memalign(alignment, size);
}

extern "C" void *aligned_alloc(std::size_t alignment, std::size_t size) noexcept
{
    if (failBySize(size, __builtin_return_address(0)) || failThisOne(__builtin_return_address(0))) {
        errno = ENOMEM;
        return nullptr;
    }
    return __libc_memalign(alignment, size);
}

extern "C" int posix_memalign(void **out, std::size_t alignment, std::size_t size) noexcept
{
    if (alignment == 0 || (alignment & (alignment - 1)) != 0 || alignment % sizeof(void *) != 0)
        return EINVAL;
    if (failBySize(size, __builtin_return_address(0)) || failThisOne(__builtin_return_address(0)))
        return ENOMEM;
    void *block = __libc_memalign(alignment, size);
    if (!block)
        return ENOMEM;
    *out = block;
    return 0;
}

// ---- operator new and delete, every form

void *operator new(std::size_t size)
{
    return allocateOrThrow(size, __builtin_return_address(0));
}

void *operator new[](std::size_t size)
{
    return allocateOrThrow(size, __builtin_return_address(0));
}

void *operator new(std::size_t size, const std::nothrow_t &) noexcept
{
    return allocate(size, __builtin_return_address(0));
}

void *operator new[](std::size_t size, const std::nothrow_t &) noexcept
{
    return allocate(size, __builtin_return_address(0));
}

void *operator new(std::size_t size, std::align_val_t alignment)
{
    return allocateAlignedOrThrow(size, alignment, __builtin_return_address(0));
}

void *operator new[](std::size_t size, std::align_val_t alignment)
{
    return allocateAlignedOrThrow(size, alignment, __builtin_return_address(0));
}

void *operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t &) noexcept
{
    return allocateAligned(size, alignment, __builtin_return_address(0));
}

void *operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t &) noexcept
{
    return allocateAligned(size, alignment, __builtin_return_address(0));
}

void operator delete(void *block) noexcept
{
    __libc_free(block);
}

void operator delete[](void *block) noexcept
{
    __libc_free(block);
}

void operator delete(void *block, std::size_t) noexcept
{
    __libc_free(block);
}

void operator delete[](void *block, std::size_t) noexcept
{
    __libc_free(block);
}

void operator delete(void *block, const std::nothrow_t &) noexcept
{
    __libc_free(block);
}

void operator delete[](void *block, const std::nothrow_t &) noexcept
{
    __libc_free(block);
}

void operator delete(void *block, std::align_val_t) noexcept
{
    __libc_free(block);
}

void operator delete[](void *block, std::align_val_t) noexcept
{
    __libc_free(block);
}

void operator delete(void *block, std::size_t, std::align_val_t) noexcept
{
    __libc_free(block);
}

void operator delete[](void *block, std::size_t, std::align_val_t) noexcept
{
    __libc_free(block);
}

void operator delete(void *block, std::align_val_t, const std::nothrow_t &) noexcept
{
    __libc_free(block);
}

void operator delete[](void *block, std::align_val_t, const std::nothrow_t &) noexcept
{
    __libc_free(block);
}
