#pragma once
// The words of one script command after its name, with the parsers commands use.
//
//   const double seconds = a_arguments.Seconds(0, "SECONDS");         // "wait 1.5"
//   const double x = a_arguments.NumberIn(0, "X", 0.0, 1080.0);        // "tap 540 960"
//   const std::string& key = a_arguments.OneOf(0, "KEY", {"back", "return"});
//   const std::string& text = a_arguments.Text("TEXT");              // the rest of the line, as written
//
// Words are split at spaces; "double quotes" keep spaces inside one word. Every parser throws
// CommandError with a message that says what was expected; the runner adds the line number.

#include <cstddef>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace app {

class CommandError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class CommandArguments {
public:
    CommandArguments(std::vector<std::string> a_words, std::string a_text)
        : m_words(std::move(a_words)), m_text(std::move(a_text)) {}

    [[nodiscard]] std::size_t Count() const noexcept { return m_words.size(); }
    [[nodiscard]] const std::string& Word(std::size_t a_index, std::string_view a_what) const;
    // A finite number of at least 0.
    [[nodiscard]] double Seconds(std::size_t a_index, std::string_view a_what) const;
    // Any finite number, and a finite number from a_min to a_max.
    [[nodiscard]] double Number(std::size_t a_index, std::string_view a_what) const;
    [[nodiscard]] double NumberIn(std::size_t a_index, std::string_view a_what, double a_min, double a_max) const;
    [[nodiscard]] long long Integer(std::size_t a_index, std::string_view a_what, long long a_min,
                                    long long a_max) const;
    [[nodiscard]] const std::string& OneOf(std::size_t a_index, std::string_view a_what,
                                           std::initializer_list<std::string_view> a_choices) const;
    // Everything after the command's name, trimmed; throws when empty.
    [[nodiscard]] const std::string& Text(std::string_view a_what) const;
    // Throws when more than a_count words were given.
    void RequireAtMost(std::size_t a_count) const;

    // Splits a line into words: spaces separate, double quotes group. An open quote throws CommandError, or
    // with OpenQuote::Keep stays in its word as a character.
    enum class OpenQuote { Refuse, Keep };
    [[nodiscard]] static std::vector<std::string> Split(std::string_view a_line,
                                                        OpenQuote a_openQuote = OpenQuote::Refuse);

private:
    // The word as a finite number; nothing when it is not one.
    [[nodiscard]] std::optional<double> FiniteNumber(std::size_t a_index, std::string_view a_what) const;

    std::vector<std::string> m_words;
    std::string m_text;
};

} // namespace app
