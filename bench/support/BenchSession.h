#pragma once
// A player session for a benchmark, in a fresh data folder of its own that is removed when it ends; its
// printed lines go nowhere, so that they do not break up the benchmark table.
//
//   bench::BenchSession session;
//   if (!bench::ReachHome(session)) state.SkipWithError("…");
//   session.GetRuntime().Step();
//
// One at a time (the player's session is one per process); main thread only.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace app {
class PlayerSession;
}
namespace engine {
class Runtime;
}

namespace bench {

class BenchSession {
public:
    // The session's calendar starts at a_calendar (ISO 8601, UTC), so that its tournament is the one running.
    explicit BenchSession(std::string_view a_calendar = "2026-12-27T09:00:00Z");
    ~BenchSession();
    BenchSession(const BenchSession&) = delete;
    BenchSession& operator=(const BenchSession&) = delete;

    // Runs player script lines, quietly; false when one failed.
    bool Run(const std::string& a_script);
    // Runs a script file of the player, quietly; false when a line or an expectation failed.
    bool RunFile(const std::filesystem::path& a_script);

    [[nodiscard]] app::PlayerSession& Session() noexcept { return *m_session; }
    [[nodiscard]] engine::Runtime& GetRuntime();
    // The root canvases of the scene.
    [[nodiscard]] int RootCanvases();

private:
    bool RunStream(std::istream& a_script);

    std::filesystem::path m_folder;
    std::unique_ptr<app::PlayerSession> m_session;
};

// A new player's road to Home, signed in and with Home's first pop-ups closed; false when it did not arrive.
bool ReachHome(BenchSession& a_session);

} // namespace bench
