/*
 * Carries a script from its stream to the commands and turns the outcome into an exit status. Run
 * takes lines from a ScriptLineReader and gives them to RunLine, which finds the command, prepares
 * its arguments and calls it with the session. Exceptions derived from std::exception end in
 * RunLine as a printed error and a false result, so Run only decides whether to go on. Failed
 * expectations and a request to quit are not passed back by RunLine; Run reads them from the
 * session.
 */
#include "app/ScriptRunner.h"

#include <cstdint>
#include <exception>
#include <string>
#include <vector>

#include "app/CommandRegistry.h"
#include "app/PlayerSession.h"
#include "app/ScriptLineReader.h"

namespace app {
namespace {

// The result is a view into a_text and lives no longer than that text. A text of blanks alone
// gives an empty view.
std::string_view Trim(std::string_view a_text) {
    const std::size_t first = a_text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const std::size_t last = a_text.find_last_not_of(" \t\r");
    return a_text.substr(first, last - first + 1);
}

std::string Listed(const std::vector<std::string>& a_words) {
    std::string listed;
    for (const std::string& word : a_words)
        listed += (listed.empty() ? "" : "|") + word;
    return listed;
}

// The line after its first a_words words, as written.
std::string_view AfterWords(std::string_view a_line, std::size_t a_words) {
    // With two words to drop, "backend  money 5" becomes "  money 5", then " 5", and the last Trim
    // leaves "5". A line with too few words gives an empty view.
    std::string_view rest = a_line;
    for (std::size_t word = 0; word < a_words; ++word) {
        rest = Trim(rest);
        const std::size_t space = rest.find_first_of(" \t");
        rest = space == std::string_view::npos ? std::string_view{} : rest.substr(space);
    }
    return Trim(rest);
}

// A line that names no command; when its first word starts two-word commands, the message lists them.
CommandError UnknownCommand(const std::vector<std::string>& a_words) {
    const std::string& first = a_words.front();
    const std::vector<std::string> seconds = CommandRegistry::SecondWordsAfter(first);
    std::string message = "unknown command \"" + first;
    // The second word is quoted only when the first one starts two-word commands; otherwise it is
    // taken for an argument and left out.
    if (!seconds.empty() && a_words.size() >= 2) message += " " + a_words[1];
    message += "\"; ";
    if (!seconds.empty()) message += first + " takes " + Listed(seconds) + "; ";
    return CommandError(message + "'help' lists the commands");
}

} // namespace

int ScriptRunner::Run(std::istream& a_script, OnScriptError a_onError) {
    bool refused = false;
    ScriptLineReader reader(a_script);
    std::string line;
    // Blank and comment lines are counted too, so the number in a message matches the line in the
    // script.
    for (std::size_t number = 1;; ++number) {
        const ScriptLineReader::Status status = reader.Next(line);
        // Printed before the status is looked at, so that notes from a read that ends the run are
        // not lost.
        for (const std::string& note : reader.TakeNotes())
            m_session.Output().Line("warning", note);
        if (status == ScriptLineReader::Status::End) break;
        if (status != ScriptLineReader::Status::Line) {
            // Nothing more can be read from where this line stopped, so the run ends in either mode.
            m_session.Output().Line("error",
                                    "line " + std::to_string(number) + ": " +
                                        (status == ScriptLineReader::Status::TooLong
                                             ? "longer than " + std::to_string(ScriptLineReader::MAX_LINE_BYTES) +
                                                   " bytes; the run ends here"
                                             : std::string("the script cannot be read further")));
            refused = true;
            break;
        }
        if (!RunLine(line, number)) {
            refused = true;
            if (a_onError == OnScriptError::Stop) break;
        }
        // Also reached after a refused line in Continue mode, so a quit request ends the shell's
        // run as well.
        if (m_session.QuitRequested()) {
            const std::int64_t frame = m_session.GetRuntime().GetClock().FrameCount();
            m_session.Output().Line("quit", "the game asked to quit in frame " + std::to_string(frame) +
                                                "; the run ends after line " + std::to_string(number));
            break;
        }
    }
    // A refused line outweighs a failed expectation: a run with both returns 2.
    if (refused) return EXIT_BAD_SCRIPT;
    return m_session.HasFailedExpectations() ? EXIT_EXPECTATION_FAILED : EXIT_OK;
}

bool ScriptRunner::RunLine(std::string_view a_line, std::size_t a_number) {
    const std::string_view line = Trim(a_line);
    if (line.empty() || line.front() == '#') return true;
    m_session.SetCurrentLine(a_number);
    try {
        // Names hold no quotes, so the lenient split finds the command; its form says how to read the rest.
        std::vector<std::string> words = CommandArguments::Split(line, CommandArguments::OpenQuote::Keep);
        std::size_t nameWords = 0;
        const Command* command = CommandRegistry::Find(words, nameWords);
        if (command == nullptr) throw UnknownCommand(words);
        if (command->m_form == ArgumentForm::Words) words = CommandArguments::Split(line);
        // Drops the command's name, so that argument 0 is the first word after it: with nameWords
        // at 2, "backend money 5" leaves "5".
        words.erase(words.begin(), words.begin() + static_cast<std::ptrdiff_t>(nameWords));
        // Only a CommandError from the command itself gets the usage added; an unknown command or
        // a failed split is thrown outside this block.
        try {
            command->m_run(CommandArguments(std::move(words), std::string(AfterWords(line, nameWords))), m_session);
        } catch (const CommandError& error) {
            throw CommandError(std::string(error.what()) + " (usage: " + command->m_usage + ")");
        }
        m_session.Logs().Absorb();
        return true;
    } catch (const std::exception& error) {
        // Done on the failing path too, and before the error is printed.
        m_session.Logs().Absorb();
        m_session.Output().Line("error", "line " + std::to_string(a_number) + ": " + error.what());
        return false;
    }
}

} // namespace app
