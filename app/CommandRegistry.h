#pragma once
// The script commands the player knows, each registered by the file that implements it.
//
//   namespace {
//   const app::CommandRegistration s_frames{{"frames", "frames N", "runs N frames of the fixed clock",
//       [](const app::CommandArguments& a_arguments, app::PlayerSession& a_session) {
//           a_session.GetRuntime().RunFrames(static_cast<int>(a_arguments.Integer(0, "N", 0, 1000000)));
//       }}};
//   }
//
// A feature adds its commands in a file of its own under app/commands/, with no edit anywhere else: the
// player's files are linked straight into the executable, so their static registrations always run.
// A name is one word ("wait") or two ("expect log"); a line runs the two-word command when its first two
// words name one, otherwise the one-word command. Registering a name twice is a build defect: the
// player stops at start with a message. Main thread only (registrations run before main).

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "app/CommandArguments.h"

namespace app {

class PlayerSession;

// How a command reads what follows its name: as words, where an unclosed quote is an error, or as the rest
// of the line written as it is (a message's data, a typed text), where quotes are only text.
enum class ArgumentForm { Words, RestOfLine };

struct Command {
    using Handler = std::function<void(const CommandArguments&, PlayerSession&)>;

    std::string m_name;
    std::string m_usage;
    std::string m_help;
    Handler m_run;
    ArgumentForm m_form{ArgumentForm::Words};
};

class CommandRegistry {
public:
    CommandRegistry() = delete;

    static void Add(Command a_command);
    // The command a line's words name, and how many of the words its name takes; null when none.
    [[nodiscard]] static const Command* Find(const std::vector<std::string>& a_words, std::size_t& a_nameWords);
    // In name order.
    [[nodiscard]] static std::vector<const Command*> All();
    // The second words of the two-word commands whose first word is a_first, in order: {"gyro",
    // "language"} for "device". For the message of a line that names none of them.
    [[nodiscard]] static std::vector<std::string> SecondWordsAfter(std::string_view a_first);
};

// Registers a command for the life of the program; declare one per command at namespace scope.
class CommandRegistration {
public:
    explicit CommandRegistration(Command a_command) { CommandRegistry::Add(std::move(a_command)); }
};

} // namespace app
