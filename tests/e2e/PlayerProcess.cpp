/*
 * Starts the player as a child process, feeds it text on standard input and turns what it prints
 * into a PlayerRun that tests can search. RunScript and RunScriptIn build the arguments of a
 * script run, Run adds a temporary data folder, and all of them end in RunIn, which spawns,
 * writes, reads and waits in that order. Each pipe end has to be closed at its moment, or one
 * process waits for an end of input that never comes.
 */
#include "tests/e2e/PlayerProcess.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <stdexcept>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "tests/support/TemporaryFolder.h"
#include "tests/support/BuildPaths.h"

extern char** environ;

namespace tests {
namespace {

// Owns both ends of a pipe, with -1 for an end already closed. Copying is deleted since two owners
// would close the same descriptor.
class Pipe {
public:
    Pipe() {
        if (pipe(m_ends) != 0) throw std::runtime_error("cannot make a pipe for the player");
    }
    ~Pipe() {
        CloseRead();
        CloseWrite();
    }
    Pipe(const Pipe&) = delete;
    Pipe& operator=(const Pipe&) = delete;

    [[nodiscard]] int Read() const { return m_ends[0]; }
    [[nodiscard]] int Write() const { return m_ends[1]; }
    void CloseRead() { Close(m_ends[0]); }
    void CloseWrite() { Close(m_ends[1]); }

private:
    static void Close(int& a_end) {
        if (a_end >= 0) close(a_end);
        a_end = -1;
    }

    int m_ends[2]{-1, -1};
};

// The newline after the last line adds no empty entry, while blank lines in between stay:
// "a\n\nb\n" gives "a", "" and "b".
std::vector<std::string> SplitLines(const std::string& a_text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < a_text.size()) {
        const std::size_t end = std::min(a_text.find('\n', start), a_text.size());
        lines.push_back(a_text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

// Noon: every tournament of the local backend's default schedule is open then, so no test lands in a
// results window by accident, and no run depends on the hour it runs at.
constexpr const char* DEFAULT_CALENDAR = "2026-06-15T12:00:00Z";

} // namespace

bool PlayerRun::Contains(std::string_view a_line) const {
    return IndexOf(a_line) < m_lines.size();
}

// Matches whole lines only. A missing line gets m_lines.size(), which is greater than any found
// index, so a less-than between two indexes proves that the left line exists, but not the right
// one.
std::size_t PlayerRun::IndexOf(std::string_view a_line) const {
    return static_cast<std::size_t>(std::find(m_lines.begin(), m_lines.end(), a_line) - m_lines.begin());
}

// Each hit moves the start past itself, so a line listed twice must occur twice. A miss leaves the
// start where it was and the search goes on: with output A, B, C, asking for B, A, C gives only A.
std::vector<std::string> PlayerRun::MissingInOrder(const std::vector<std::string>& a_lines) const {
    std::vector<std::string> missing;
    auto from = m_lines.begin();
    for (const std::string& line : a_lines) {
        const auto found = std::find(from, m_lines.end(), line);
        if (found == m_lines.end()) {
            missing.push_back(line);
            continue;
        }
        from = found + 1;
    }
    return missing;
}

std::string PlayerRun::Text() const {
    std::string text;
    for (const std::string& line : m_lines)
        text += line + "\n";
    return text;
}

PlayerRun PlayerProcess::Run(const std::vector<std::string>& a_arguments, std::string_view a_input) {
    const TemporaryFolder data;
    return RunIn(data.Path(), a_arguments, a_input);
}

PlayerRun PlayerProcess::RunIn(const std::filesystem::path& a_dataFolder, const std::vector<std::string>& a_arguments,
                               std::string_view a_input) {
    std::vector<std::string> arguments{PIMBO_PLAYER, "--data", a_dataFolder.string(), "--resources", PIMBO_SOURCE_DIR};
    if (std::find(a_arguments.begin(), a_arguments.end(), "--calendar") == a_arguments.end())
        arguments.insert(arguments.end(), {"--calendar", DEFAULT_CALENDAR});
    arguments.insert(arguments.end(), a_arguments.begin(), a_arguments.end());
    // posix_spawn wants a null-terminated array of mutable pointers. They point into arguments,
    // which must not change from here on.
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    Pipe input;
    Pipe output;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, input.Read(), STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output.Write(), STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output.Write(), STDERR_FILENO);
    // The child drops its copies of the parent's ends; holding the write end of its own input, it
    // would never see that input end.
    posix_spawn_file_actions_addclose(&actions, input.Write());
    posix_spawn_file_actions_addclose(&actions, output.Read());
    pid_t child{};
    const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) throw std::runtime_error(std::string("cannot start the player at ") + PIMBO_PLAYER);
    input.CloseRead();
    // While the parent holds this write end, the read loop below cannot reach the end of the
    // output.
    output.CloseWrite();

    // Scripts for the shell are small, so writing them whole before reading cannot fill both pipes.
    for (std::size_t written = 0; written < a_input.size();) {
        const ssize_t count = write(input.Write(), a_input.data() + written, a_input.size() - written);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) break;
        written += static_cast<std::size_t>(count);
    }
    input.CloseWrite();

    std::string text;
    char buffer[4096];
    for (;;) {
        const ssize_t count = read(output.Read(), buffer, sizeof buffer);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) break;
        text.append(buffer, static_cast<std::size_t>(count));
    }
    int status = 0;
    // Waiting comes after the output is drained, as a player blocked on a full pipe would never
    // exit.
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    PlayerRun run;
    // A player killed by a signal reports 128 plus the signal's number, as shells do: SIGABRT, 6,
    // gives 134.
    run.m_exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    run.m_lines = SplitLines(text);
    return run;
}

std::vector<std::string> PlayerProcess::ScriptArguments(std::string_view a_script,
                                                        const std::vector<std::string>& a_options) {
    std::vector<std::string> arguments = a_options;
    arguments.emplace_back("run");
    arguments.push_back((std::filesystem::path(PIMBO_SOURCE_DIR) / "tests/e2e" / a_script).string());
    return arguments;
}

PlayerRun PlayerProcess::RunScript(std::string_view a_script, const std::vector<std::string>& a_options) {
    return Run(ScriptArguments(a_script, a_options));
}

PlayerRun PlayerProcess::RunScriptIn(const std::filesystem::path& a_dataFolder, std::string_view a_script,
                                     const std::vector<std::string>& a_options) {
    return RunIn(a_dataFolder, ScriptArguments(a_script, a_options), {});
}

} // namespace tests
