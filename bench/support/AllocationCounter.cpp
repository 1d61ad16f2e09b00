/*
 * Replaces the program's global new and delete so that each request for memory raises one shared
 * counter before it goes to the C allocator. The throwing forms turn a null result into
 * std::bad_alloc, while the nothrow forms hand the null back. Releases are not counted and the
 * counter is never reset, so a caller works with the difference between two readings.
 */
#include "bench/support/AllocationCounter.h"

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

namespace bench {
namespace {

// Initialised at compile time, so allocations made by static constructors before main are counted
// correctly too.
std::atomic<std::uint64_t> s_allocations{0};

void* Allocate(std::size_t a_size, std::size_t a_alignment) {
    // Relaxed order is enough: the increments must not get lost, but no other data is published
    // through the counter. A request that then fails has been counted as well.
    s_allocations.fetch_add(1, std::memory_order_relaxed);
    // new must return a non-null pointer even for zero bytes, whereas malloc(0) may return null,
    // which the throwing forms would take for a failure.
    if (a_size == 0) a_size = 1;
    // aligned_alloc is given a size rounded up to a multiple of the alignment: 100 bytes at
    // alignment 64 become (100 + 63) / 64 * 64 = 128.
    void* memory = a_alignment > alignof(std::max_align_t)
                       ? std::aligned_alloc(a_alignment, (a_size + a_alignment - 1) / a_alignment * a_alignment)
                       : std::malloc(a_size);
    return memory;
}

} // namespace

std::uint64_t AllocationCount() noexcept {
    return s_allocations.load(std::memory_order_relaxed);
}

} // namespace bench

// Replacements of the global allocation functions; every form of new ends in bench::Allocate, every form
// of delete in free.
void* operator new(std::size_t a_size) {
    if (void* memory = bench::Allocate(a_size, alignof(std::max_align_t))) return memory;
    throw std::bad_alloc();
}
void* operator new[](std::size_t a_size) {
    // Forwards to the single-object form, which does the counting, so an array adds one to the
    // counter and not two.
    return operator new(a_size);
}
void* operator new(std::size_t a_size, std::align_val_t a_alignment) {
    if (void* memory = bench::Allocate(a_size, static_cast<std::size_t>(a_alignment))) return memory;
    throw std::bad_alloc();
}
void* operator new[](std::size_t a_size, std::align_val_t a_alignment) {
    return operator new(a_size, a_alignment);
}
void* operator new(std::size_t a_size, const std::nothrow_t&) noexcept {
    return bench::Allocate(a_size, alignof(std::max_align_t));
}
void* operator new[](std::size_t a_size, const std::nothrow_t&) noexcept {
    return bench::Allocate(a_size, alignof(std::max_align_t));
}
void* operator new(std::size_t a_size, std::align_val_t a_alignment, const std::nothrow_t&) noexcept {
    return bench::Allocate(a_size, static_cast<std::size_t>(a_alignment));
}
void* operator new[](std::size_t a_size, std::align_val_t a_alignment, const std::nothrow_t&) noexcept {
    return bench::Allocate(a_size, static_cast<std::size_t>(a_alignment));
}
// free accepts null and takes memory from both malloc and aligned_alloc, so no form of delete
// needs to know which of the two was used.
void operator delete(void* a_memory) noexcept {
    std::free(a_memory);
}
void operator delete[](void* a_memory) noexcept {
    std::free(a_memory);
}
void operator delete(void* a_memory, std::size_t) noexcept {
    std::free(a_memory);
}
void operator delete[](void* a_memory, std::size_t) noexcept {
    std::free(a_memory);
}
void operator delete(void* a_memory, std::align_val_t) noexcept {
    std::free(a_memory);
}
void operator delete[](void* a_memory, std::align_val_t) noexcept {
    std::free(a_memory);
}
void operator delete(void* a_memory, std::size_t, std::align_val_t) noexcept {
    std::free(a_memory);
}
void operator delete[](void* a_memory, std::size_t, std::align_val_t) noexcept {
    std::free(a_memory);
}
void operator delete(void* a_memory, const std::nothrow_t&) noexcept {
    std::free(a_memory);
}
void operator delete[](void* a_memory, const std::nothrow_t&) noexcept {
    std::free(a_memory);
}
