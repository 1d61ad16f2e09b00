#pragma once
// Runs the built player (PIMBO_PLAYER) in a child process for end-to-end tests and collects its lines.
//
//   const tests::PlayerRun run = tests::PlayerProcess::RunScript("clock.pimbo", {"--scene", "tests/e2e/scenes/Clock"});
//   EXPECT_EQ(run.m_exitCode, 0);
//   EXPECT_TRUE(run.Contains("expect: ok log one second at 1.000s, frame 60"));
//
// Each run gets a fresh data folder (removed afterwards), unless the test gives one to restart the player
// on, the source tree as its resources root and, unless a_arguments give one, a fixed --calendar at noon
// UTC; scripts are named relative to tests/e2e/. Standard output and standard error are collected together,
// one entry per line. No wall-clock waiting: the player runs its frames as fast as it can and exits.

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace tests {

struct PlayerRun {
    int m_exitCode{-1};
    std::vector<std::string> m_lines;

    [[nodiscard]] bool Contains(std::string_view a_line) const;
    // The index of the first line equal to a_line, or m_lines.size().
    [[nodiscard]] std::size_t IndexOf(std::string_view a_line) const;
    // The lines of a_lines not found after the one found before them; empty when all come in this order.
    [[nodiscard]] std::vector<std::string> MissingInOrder(const std::vector<std::string>& a_lines) const;
    // Every line, one per row, for failure messages.
    [[nodiscard]] std::string Text() const;
};

class PlayerProcess {
public:
    // The player with the data and resources options first, then a_arguments, fed a_input on standard input.
    [[nodiscard]] static PlayerRun Run(const std::vector<std::string>& a_arguments, std::string_view a_input = {});
    // `run tests/e2e/<a_script>`, with a_options before the mode.
    [[nodiscard]] static PlayerRun RunScript(std::string_view a_script, const std::vector<std::string>& a_options = {});
    // The same on a data folder the test keeps, so that a second run starts on what the first one left.
    [[nodiscard]] static PlayerRun RunScriptIn(const std::filesystem::path& a_dataFolder, std::string_view a_script,
                                               const std::vector<std::string>& a_options = {});
    // Run on a data folder the test keeps.
    [[nodiscard]] static PlayerRun RunIn(const std::filesystem::path& a_dataFolder,
                                         const std::vector<std::string>& a_arguments, std::string_view a_input);

private:
    [[nodiscard]] static std::vector<std::string> ScriptArguments(std::string_view a_script,
                                                                  const std::vector<std::string>& a_options);
};

} // namespace tests
