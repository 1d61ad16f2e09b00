#include <benchmark/benchmark.h>

// The one entry point of pimbo_bench; every benchmark file only registers its cases.
BENCHMARK_MAIN();
