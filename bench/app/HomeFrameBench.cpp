// The player's steady frame on the Home screen, against the same session in an empty scene: what the
// open screen costs per frame, per root canvas, and that a steady frame allocates nothing.

#include <string>

#include <benchmark/benchmark.h>

#include "engine/core/Runtime.h"
#include "engine/core/SceneRegistry.h"
#include "bench/support/AllocationCounter.h"
#include "bench/support/BenchSession.h"
#include "bench/support/Ratios.h"

namespace {

using bench::BenchSession;

constexpr int FRAMES = 20000;
constexpr std::string_view EMPTY_SCENE = "BenchEmpty";

// The measured frames alone, apart so that an instruction count can be taken of them:
//   valgrind --tool=callgrind --toggle-collect='*StepFrames*' pimbo_bench --benchmark_filter=HomeFrame/
[[gnu::noinline]] void StepFrames(benchmark::State& a_state, engine::Runtime& a_runtime) {
    for (auto _ : a_state)
        a_runtime.Step();
}

// Runs the frames of a settled scene, counting its allocations and root canvases.
void MeasureSteadyFrames(benchmark::State& a_state, BenchSession& a_session) {
    engine::Runtime& runtime = a_session.GetRuntime();
    runtime.RunFrames(120); // settles: first runs, layouts, pending answers
    const std::uint64_t before = bench::AllocationCount();
    StepFrames(a_state, runtime);
    const double frames = static_cast<double>(a_state.iterations());
    a_state.counters["allocs/frame"] = static_cast<double>(bench::AllocationCount() - before) / frames;
    a_state.counters["root_canvases"] = a_session.RootCanvases();
}

void BM_EmptySceneFrame(benchmark::State& a_state) {
    engine::SceneRegistry::Register(std::string(EMPTY_SCENE), [](engine::Scene&) {});
    BenchSession session;
    if (!session.Run("scene " + std::string(EMPTY_SCENE) + "\nframes 2\n")) {
        a_state.SkipWithError("the empty scene did not load");
        return;
    }
    MeasureSteadyFrames(a_state, session);
}
BENCHMARK(BM_EmptySceneFrame)->Iterations(FRAMES);

void BM_HomeFrame(benchmark::State& a_state) {
    BenchSession session;
    if (!bench::ReachHome(session)) {
        a_state.SkipWithError("the session did not reach Home");
        return;
    }
    MeasureSteadyFrames(a_state, session);
}
BENCHMARK(BM_HomeFrame)->Iterations(FRAMES);

// Fails the run when a steady Home frame allocates.
void BM_HomeFrameAllocations(benchmark::State& a_state) {
    BenchSession session;
    if (!bench::ReachHome(session)) {
        a_state.SkipWithError("the session did not reach Home");
        return;
    }
    engine::Runtime& runtime = session.GetRuntime();
    runtime.RunFrames(120);
    const std::uint64_t before = bench::AllocationCount();
    StepFrames(a_state, runtime);
    const std::uint64_t allocations = bench::AllocationCount() - before;
    a_state.counters["allocations"] = static_cast<double>(allocations);
    if (allocations != 0) a_state.SkipWithError("a steady Home frame allocated");
}
BENCHMARK(BM_HomeFrameAllocations)->Iterations(1000);

const bench::Ratio HOME_FRAME{"steady Home frame vs empty scene frame", "BM_HomeFrame/iterations:20000",
                              "BM_EmptySceneFrame/iterations:20000", 0.0, "root_canvases"};

} // namespace
