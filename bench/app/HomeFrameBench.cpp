// The player's steady frame on the Home screen, against the same session in an empty scene: what the
// open screen costs per frame, per root canvas, and that a steady frame allocates nothing.

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include <benchmark/benchmark.h>

#include "app/PlayerOptions.h"
#include "app/PlayerSession.h"
#include "app/ScriptRunner.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/SceneRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"
#include "bench/support/AllocationCounter.h"
#include "bench/support/QuietOutput.h"
#include "bench/support/Ratios.h"

namespace {

constexpr int FRAMES = 20000;
constexpr std::string_view EMPTY_SCENE = "BenchEmpty";

// A session in a fresh data folder of its own, removed when it ends.
class BenchSession {
public:
    BenchSession() : m_folder(MakeFolder()) {
        const bench::QuietOutput quiet;
        engine::SceneRegistry::Register(std::string(EMPTY_SCENE), [](engine::Scene&) {});
        const std::string data = m_folder.string();
        const char* arguments[] = {"pimbo",  "--data", data.c_str(), "--calendar", "2026-06-15T12:00:00Z",
                                   "--seed", "7",      "shell"};
        m_session = std::make_unique<app::PlayerSession>(
            app::PlayerOptions::Parse(static_cast<int>(std::size(arguments)), arguments));
        m_session->Start();
    }
    ~BenchSession() {
        {
            const bench::QuietOutput quiet;
            m_session.reset();
        }
        std::error_code ignored;
        std::filesystem::remove_all(m_folder, ignored);
    }
    BenchSession(const BenchSession&) = delete;
    BenchSession& operator=(const BenchSession&) = delete;

    // Runs player script lines; false when one failed.
    bool Run(const std::string& a_script) {
        const bench::QuietOutput quiet;
        std::istringstream script(a_script);
        app::ScriptRunner runner(*m_session);
        return runner.Run(script, app::OnScriptError::Stop) == 0;
    }

    [[nodiscard]] engine::Runtime& GetRuntime() { return m_session->GetRuntime(); }

    [[nodiscard]] int RootCanvases() {
        const auto* ui = GetRuntime().GetSystem<engine::ui::UiSystem>();
        int roots = 0;
        if (ui != nullptr)
            for (const engine::ui::Canvas* canvas : ui->Canvases())
                roots += canvas->IsRootCanvas() ? 1 : 0;
        return roots;
    }

private:
    static std::filesystem::path MakeFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "pimbo-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a data folder");
        return pattern;
    }

    std::filesystem::path m_folder;
    std::unique_ptr<app::PlayerSession> m_session;
};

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
    BenchSession session;
    if (!session.Run("scene " + std::string(EMPTY_SCENE) + "\nframes 2\n")) {
        a_state.SkipWithError("the empty scene did not load");
        return;
    }
    MeasureSteadyFrames(a_state, session);
}
BENCHMARK(BM_EmptySceneFrame)->Iterations(FRAMES);

// The player's road to Home, as the start script walks it.
bool ReachHome(BenchSession& a_session) {
    return a_session.Run("scene Presentation/Scenes/Testing\nframes 10\nregister pimbofan s3cret-pass\n"
                         "login pimbofan s3cret-pass\npush UsuariosDormidos {}\nframes 10\nexpect screen Home\n");
}

void BM_HomeFrame(benchmark::State& a_state) {
    BenchSession session;
    if (!ReachHome(session)) {
        a_state.SkipWithError("the session did not reach Home");
        return;
    }
    MeasureSteadyFrames(a_state, session);
}
BENCHMARK(BM_HomeFrame)->Iterations(FRAMES);

// Fails the run when a steady Home frame allocates.
void BM_HomeFrameAllocations(benchmark::State& a_state) {
    BenchSession session;
    if (!ReachHome(session)) {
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
