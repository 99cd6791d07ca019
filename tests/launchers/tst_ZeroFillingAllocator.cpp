// The programs' allocation functions, linked into this test program as into the launchers.
#include "common/SanitizerBuild.h"

#include <gtest/gtest.h>

#include <cstring>
#include <new>
#include <vector>

namespace {

using testutils::kSanitizerAllocator;

bool allZero(const void *block, std::size_t size)
{
    const auto *bytes = static_cast<const volatile unsigned char *>(block);
    for (std::size_t i = 0; i < size; ++i) {
        if (bytes[i] != 0)
            return false;
    }
    return true;
}

// Freed blocks are scribbled on first, so a reused block shows whether it was cleared.
TEST(ZeroFillingAllocator, everyBlockStartsZeroFilledAlsoWhenReused)
{
    if (kSanitizerAllocator)
        GTEST_SKIP() << "sanitizer builds keep the sanitizer's allocator";
    for (std::size_t size : {1u, 24u, 256u, 4096u, 1u << 20}) {
        SCOPED_TRACE(size);
        for (int round = 0; round < 8; ++round) {
            void *single = ::operator new(size);
            void *array = ::operator new[](size);
            void *quiet = ::operator new(size, std::nothrow);
            ASSERT_NE(quiet, nullptr);
            EXPECT_TRUE(allZero(single, size));
            EXPECT_TRUE(allZero(array, size));
            EXPECT_TRUE(allZero(quiet, size));
            std::memset(single, 0xAB, size);
            std::memset(array, 0xCD, size);
            std::memset(quiet, 0xEF, size);
            ::operator delete(single, size);
            ::operator delete[](array);
            ::operator delete(quiet, std::nothrow);
        }
    }
}

TEST(ZeroFillingAllocator, zeroBytesGiveDistinctZeroFilledBlocks)
{
    if (kSanitizerAllocator)
        GTEST_SKIP() << "sanitizer builds keep the sanitizer's allocator";
    // Through volatile pointers: the compiler would otherwise object to reading a zero-size block.
    void *volatile a = ::operator new(0);
    void *volatile b = ::operator new[](0);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b);
    EXPECT_TRUE(allZero(a, 1));
    EXPECT_TRUE(allZero(b, 1));
    ::operator delete(a);
    ::operator delete[](b);
}

TEST(ZeroFillingAllocator, exhaustionThrowsOrReturnsNull)
{
    if (kSanitizerAllocator)
        GTEST_SKIP() << "sanitizer allocators stop the program on such requests";
    // Larger than any address space, small enough not to wrap in the allocator's arithmetic.
    const std::size_t huge = std::size_t(1) << (sizeof(std::size_t) * 8 - 2);
    // Kept in a volatile: an unused allocation may be left out by the optimiser.
    void *volatile kept = nullptr;
    EXPECT_THROW(kept = ::operator new(huge), std::bad_alloc);
    kept = ::operator new(huge, std::nothrow);
    EXPECT_EQ(kept, nullptr);
}

} // namespace
