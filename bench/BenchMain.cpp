#include <benchmark/benchmark.h>

#include "bench/support/Ratios.h"

// The one entry point of pimbo_bench; every benchmark file only registers its cases (and its ratios, which are
// printed after the runs). The exit status is 1 when a ratio exceeds its limit.
int main(int a_argc, char** a_argv) {
    benchmark::Initialize(&a_argc, a_argv);
    if (benchmark::ReportUnrecognizedArguments(a_argc, a_argv)) return 2;
    bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const bool withinLimits = reporter.PrintRatios();
    benchmark::Shutdown();
    return withinLimits ? 0 : 1;
}
