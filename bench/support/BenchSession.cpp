/*
 * Runs a real player session inside the benchmark process. The constructor makes a temporary
 * folder and starts the session on it; after that, scripts given as text or as a file both pass
 * through RunStream. Each script gets a new runner but the same session, so a later script
 * continues where the earlier one left the player. Output is silenced while the session starts,
 * runs scripts and ends, but not while a benchmark steps the runtime itself.
 */
#include "bench/support/BenchSession.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <system_error>

#include "app/PlayerOptions.h"
#include "app/PlayerSession.h"
#include "app/ScriptRunner.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"
#include "bench/support/QuietOutput.h"

namespace bench {
namespace {

// mkdtemp replaces the six X characters in place with a unique suffix and creates the folder,
// which is why the pattern is a modifiable string.
std::filesystem::path MakeFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "pimbo-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a data folder for the session");
    return pattern;
}

} // namespace

BenchSession::BenchSession(std::string_view a_calendar) : m_folder(MakeFolder()) {
    const QuietOutput quiet;
    // Named copies keep the c_str() pointers below valid while the options are parsed; a
    // string_view also need not end in a null character.
    const std::string data = m_folder.string();
    const std::string calendar(a_calendar);
    const char* arguments[] = {"pimbo", "--data", data.c_str(), "--calendar", calendar.c_str(), "--seed", "7", "shell"};
    m_session = std::make_unique<app::PlayerSession>(
        app::PlayerOptions::Parse(static_cast<int>(std::size(arguments)), arguments));
    m_session->Start();
}

BenchSession::~BenchSession() {
    {
        // The session ends before its folder is removed, so that it still has its data while it
        // shuts down. The inner scope restores the output right after that.
        const QuietOutput quiet;
        m_session.reset();
    }
    // With an error code remove_all reports a failure instead of throwing it; an exception leaving
    // a destructor would end the program.
    std::error_code ignored;
    std::filesystem::remove_all(m_folder, ignored);
}

bool BenchSession::Run(const std::string& a_script) {
    std::istringstream script(a_script);
    return RunStream(script);
}

// A file that cannot be opened gives false without running anything.
bool BenchSession::RunFile(const std::filesystem::path& a_script) {
    std::ifstream script(a_script);
    return script && RunStream(script);
}

// Success takes both a zero result from the runner, which stops at the first error, and no failed
// expectation recorded in the session.
bool BenchSession::RunStream(std::istream& a_script) {
    const QuietOutput quiet;
    app::ScriptRunner runner(*m_session);
    return runner.Run(a_script, app::OnScriptError::Stop) == 0 && !m_session->HasFailedExpectations();
}

engine::Runtime& BenchSession::GetRuntime() {
    return m_session->GetRuntime();
}

// Gives 0 when the runtime has no UI system; nested canvases are passed over.
int BenchSession::RootCanvases() {
    const auto* ui = GetRuntime().GetSystem<engine::ui::UiSystem>();
    int roots = 0;
    if (ui != nullptr)
        for (const engine::ui::Canvas* canvas : ui->Canvases())
            roots += canvas->IsRootCanvas() ? 1 : 0;
    return roots;
}

// The frames lines let the game advance between inputs. Home is expected twice, after signing in
// and again once the pop-ups are closed.
bool ReachHome(BenchSession& a_session) {
    // A new player signs in on the login screen; Home then asks for the terms and shows the three pages of
    // the introduction, which are closed as a player closes them.
    return a_session.Run("scene Presentation/Scenes/Testing\nframes 10\nregister tester secret123\n"
                         "click WelcomeUIView(Clone)/GameStatePanel/Subview/Login\nframes 10\n"
                         "click LoginUIView(Clone)/Form/Name\ntype tester\n"
                         "click LoginUIView(Clone)/Form/Password\ntype secret123\n"
                         "click LoginUIView(Clone)/Form/Submit\nframes 60\nexpect screen Home\n"
                         "tap 540 990\ntap 540 870\n"
                         "click PopUpCanvas/NotificationPanelUIComponent(Clone)/Window/Buttons/TextButton\nframes 30\n"
                         "click HomeUIView(Clone)/Canvas/GameIntroductionUIComponent(Clone)/Window/Button\nframes 5\n"
                         "click HomeUIView(Clone)/Canvas/GameIntroductionUIComponent(Clone)/Window/Button\nframes 5\n"
                         "click HomeUIView(Clone)/Canvas/GameIntroductionUIComponent(Clone)/Window/Button\nframes 5\n"
                         "expect screen Home\n");
}

} // namespace bench
