#pragma once
// Counts the heap allocations of the whole benchmark program: the global operator new is replaced in
// AllocationCounter.cpp, so a benchmark can check that a hot path allocates nothing.
//
//   const std::uint64_t before = bench::AllocationCount();
//   runtime.Step();
//   state.counters["allocs/frame"] = double(bench::AllocationCount() - before);
//
// Counts every thread's allocations; read it around work of the main thread only.

#include <cstdint>

namespace bench {

[[nodiscard]] std::uint64_t AllocationCount() noexcept;

} // namespace bench
