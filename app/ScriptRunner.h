#pragma once
// Runs player scripts: one command per line, blank lines and lines starting with '#' skipped.
//
//   ScriptRunner runner(session);
//   std::ifstream script("app/scripts/start.pimbo");
//   return runner.Run(script, OnScriptError::Stop);    // 0, 1 after a failed expect, 2 after a bad line
//
// A line that names no command or whose command refuses it prints "error: line N: …". With
// OnScriptError::Stop (scripts) the run ends there; with Continue (the shell) it goes on and the exit
// status still says so. When the game asks to quit, the run ends after the command running then, with
// "quit: …", and the exit status tells of what went before. A '#' only starts a comment at the start of
// a line, so texts may contain one. Lines are read by ScriptLineReader: a line longer than its limit, or a
// script that cannot be read further, ends the run with an error in either mode. Main thread only.

#include <cstddef>
#include <istream>
#include <string_view>

namespace app {

class PlayerSession;

enum class OnScriptError { Stop, Continue };

class ScriptRunner {
public:
    static constexpr int EXIT_OK = 0;
    static constexpr int EXIT_EXPECTATION_FAILED = 1;
    static constexpr int EXIT_BAD_SCRIPT = 2;

    explicit ScriptRunner(PlayerSession& a_session) : m_session(a_session) {}

    [[nodiscard]] int Run(std::istream& a_script, OnScriptError a_onError);
    // Runs one line; false when it was refused (the error is printed).
    bool RunLine(std::string_view a_line, std::size_t a_number);

private:
    PlayerSession& m_session;
};

} // namespace app
