#pragma once
// Whether this build runs under the address or thread checker: their allocators replace the
// process's own and answer an allocation they cannot make with a report, not an exception.

namespace testutils {

// The test code of a checked build may itself be compiled without the checker (tests/CMakeLists.txt).
#if defined(MOSAICRY_SANITIZER_RUNTIME) || defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool kSanitizerAllocator = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
constexpr bool kSanitizerAllocator = true;
#else
constexpr bool kSanitizerAllocator = false;
#endif
#else
constexpr bool kSanitizerAllocator = false;
#endif

} // namespace testutils
