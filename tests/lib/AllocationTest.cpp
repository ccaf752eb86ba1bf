// Counts every use of operator new in this test program, libzandor.so's included, to show that
// short texts never touch the heap.
#include "ConverterCore.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<long> allocations{0};

}  // namespace

void* operator new(std::size_t size)
{
    ++allocations;
    if (void* block = std::malloc(size == 0 ? 1 : size))
        return block;
    throw std::bad_alloc();
}

void* operator new[](std::size_t size)
{
    return operator new(size);
}

void operator delete(void* block) noexcept
{
    std::free(block);
}

void operator delete[](void* block) noexcept
{
    std::free(block);
}

void operator delete(void* block, std::size_t) noexcept
{
    std::free(block);
}

void operator delete[](void* block, std::size_t) noexcept
{
    std::free(block);
}

namespace {

template <typename Work>
long AllocationsOf(Work work)
{
    const long before = allocations;
    work();
    return allocations - before;
}

TEST(Allocation, ShortTextsStayOffTheHeap)
{
    EXPECT_EQ(AllocationsOf([] {
        CString code("TIUPGXAY");
        CString copy(code);
        copy = CString("0123456789ABCDE");  // the longest inline text
        CString joined = code.Left(4) + code.Mid(4, 4);
        joined.SetAt(0, 'Z');
        CString patch = NES8GGtoHex(joined);
        patch = GenGGtoHex(SNESGGtoHex(patch));
        patch = GB9HextoGG(GB9GGtoHex("01A2B5C3D", true), true);
        patch = SNES64to32("zzz");  // an error result
    }), 0);
}

// Also shows that the count sees the strings' own allocations.
TEST(Allocation, LongTextsUseOneBlock)
{
    EXPECT_EQ(AllocationsOf([] { CString text("0123456789ABCDEF"); }), 1);
}

}  // namespace
