// A whole session of the player against the local backend, as the tournament road's script walks it: start,
// sign-in, Home, the defence set-up, the lobby, the attack set-up, the 90-second game and its summary. It
// reports the wall time and the peak resident memory of the session. The local backend hashes the password
// when the player registers and verifies it when they sign in: that is the stand-in server's work, not the
// client's, and its cost is measured apart against the same settings.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include <benchmark/benchmark.h>

#include "app/BuildPaths.h"
#include "localbackend/EmbeddedBackendSettings.h"
#include "localbackend/PasswordHasher.h"
#include "bench/support/BenchSession.h"
#include "bench/support/Ratios.h"

namespace {

constexpr long KIB = 1024;

// Starts a new peak of the resident set; false where the kernel cannot.
bool ResetPeakResident() {
    std::ofstream clear("/proc/self/clear_refs");
    return static_cast<bool>(clear << "5");
}

// The peak resident set since the last reset, in bytes; 0 where it cannot be read.
double PeakResidentBytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) * KIB;
    return 0.0;
}

void BM_TournamentRoadSession(benchmark::State& a_state) {
    const std::filesystem::path script =
        std::filesystem::path(build_paths::SourceDir()) / "tests" / "e2e" / "tournament_road.pimbo";
    double peak = 0.0;
    for (auto _ : a_state) {
        if (!ResetPeakResident()) a_state.counters["peak_is_process_wide"] = 1;
        bench::BenchSession session;
        if (!session.RunFile(script)) {
            a_state.SkipWithError("the tournament road's script failed");
            return;
        }
        peak = std::max(peak, PeakResidentBytes());
    }
    a_state.counters["peak_rss_MiB"] = peak / (KIB * KIB);
}
BENCHMARK(BM_TournamentRoadSession)->Iterations(3)->UseRealTime()->Unit(benchmark::kMillisecond);

// One hash of a password as the local backend makes it at registration; a sign-in verifies one, which costs
// the same.
void BM_LocalBackendPasswordHash(benchmark::State& a_state) {
    const localbackend::EmbeddedBackendSettings settings;
    const localbackend::PasswordHasher hasher(settings.m_passwordIterations, settings.m_maxPasswordIterations);
    for (auto _ : a_state)
        benchmark::DoNotOptimize(hasher.Hash("secret123"));
}
BENCHMARK(BM_LocalBackendPasswordHash)->Unit(benchmark::kMillisecond);

const bench::Ratio SESSION_VS_HASH{"tournament road session vs one local-backend password hash (it makes two)",
                                   "BM_TournamentRoadSession/iterations:3/real_time", "BM_LocalBackendPasswordHash"};

} // namespace
