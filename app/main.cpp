// The pimbo player: starts the scene, steps the fixed clock, runs script commands and prints what happens.

#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <iostream>

#include "app/PlayerOptions.h"
#include "app/PlayerSession.h"
#include "app/ScriptRunner.h"
#include "engine/core/PrintedLine.h"

namespace {

int RunScriptFile(app::ScriptRunner& a_runner, app::PlayerSession& a_session, const std::filesystem::path& a_script) {
    // Passing an error_code makes is_directory report failure instead of throwing: a missing path
    // gives false here, and the open below then fails and leads to the error line.
    std::error_code error;
    // A folder opens as a stream that reads as empty; it is no script.
    const bool folder = std::filesystem::is_directory(a_script, error);
    std::ifstream script;
    if (!folder) script.open(a_script, std::ios::binary);
    if (folder || !script) {
        a_session.Output().Line("error", "cannot read the script \"" + a_script.string() + "\"");
        return app::ScriptRunner::EXIT_BAD_SCRIPT;
    }
    return a_runner.Run(script, app::OnScriptError::Stop);
}

int Play(const app::PlayerOptions& a_options) {
    // Declared before the runner, so the runner that is built on it is destroyed first.
    app::PlayerSession session(a_options);
    session.Start();
    app::ScriptRunner runner(session);
    switch (a_options.m_mode) {
    case app::PlayerMode::Run:
        return RunScriptFile(runner, session, a_options.m_script);
    case app::PlayerMode::Demo:
        return RunScriptFile(runner, session, app::PlayerOptions::DemoScript());
    case app::PlayerMode::Shell:
        return runner.Run(std::cin, app::OnScriptError::Continue);
    }
    // Reached only when m_mode holds a value outside the three cases above.
    return app::ScriptRunner::EXIT_BAD_SCRIPT;
}

} // namespace

int main(int a_argc, char** a_argv) {
    // Declared outside the try so that the parsed options outlast it. Parsing has a handler of its
    // own, which adds the usage text to a UsageError; failures while playing print just their
    // message.
    app::PlayerOptions options;
    try {
        options = app::PlayerOptions::Parse(a_argc, a_argv);
    } catch (const app::UsageError& error) {
        std::fprintf(stderr, "pimbo: %s\n%s", engine::EscapeControlBytes(error.what()).c_str(),
                     app::PlayerOptions::Usage().c_str());
        return app::ScriptRunner::EXIT_BAD_SCRIPT;
    }
    try {
        return Play(options);
    } catch (const std::exception& error) {
        // Unwinding has already destroyed the session inside Play, so this line goes through the
        // free PrintLine and not through the session's output.
        engine::PrintLine("error", error.what());
        return app::ScriptRunner::EXIT_BAD_SCRIPT;
    }
}
