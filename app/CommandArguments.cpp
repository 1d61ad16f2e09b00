/*
 * Cuts a command line into words and reads single words as numbers, choices or text. The parsers
 * fetch their word through Word, which throws CommandError when the index is past the end. The
 * floating-point parsers share FiniteNumber, which returns nothing for a malformed word, so that
 * each can throw a message naming the range it expects. Text returns the separately kept rest of
 * the line and does not look at the words.
 */
#include "app/CommandArguments.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <utility>

namespace app {

const std::string& CommandArguments::Word(std::size_t a_index, std::string_view a_what) const {
    if (a_index >= m_words.size()) throw CommandError("missing " + std::string(a_what));
    return m_words[a_index];
}

std::optional<double> CommandArguments::FiniteNumber(std::size_t a_index, std::string_view a_what) const {
    const std::string& word = Word(a_index, a_what);
    double value{};
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The whole word must be used up: "1.5" passes, while "1.5s" stops at the s and is refused.
    // from_chars also reads "inf" and "nan", which the finite check turns away.
    if (error != std::errc{} || end != word.data() + word.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

double CommandArguments::Seconds(std::size_t a_index, std::string_view a_what) const {
    const std::optional<double> value = FiniteNumber(a_index, a_what);
    // Indexing m_words directly is in range here, because FiniteNumber has already thrown for a
    // missing word.
    if (!value || *value < 0.0)
        throw CommandError(std::string(a_what) + " must be a number of at least 0, not \"" + m_words[a_index] + "\"");
    return *value;
}

double CommandArguments::Number(std::size_t a_index, std::string_view a_what) const {
    const std::optional<double> value = FiniteNumber(a_index, a_what);
    if (!value) throw CommandError(std::string(a_what) + " must be a number, not \"" + m_words[a_index] + "\"");
    return *value;
}

double CommandArguments::NumberIn(std::size_t a_index, std::string_view a_what, double a_min, double a_max) const {
    const std::optional<double> value = FiniteNumber(a_index, a_what);
    // Both bounds are allowed: from 0 to 1080, the word 1080 passes and 1080.5 is refused.
    if (!value || *value < a_min || *value > a_max) {
        char range[64];
        // %g keeps the bounds short, "from 0 to 1080", where std::to_string would print six
        // decimals.
        std::snprintf(range, sizeof range, "from %g to %g", a_min, a_max);
        throw CommandError(std::string(a_what) + " must be a number " + range + ", not \"" + m_words[a_index] + "\"");
    }
    return *value;
}

long long CommandArguments::Integer(std::size_t a_index, std::string_view a_what, long long a_min,
                                    long long a_max) const {
    const std::string& word = Word(a_index, a_what);
    long long value{};
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // "2.5" fails the second test, as the parse stops at the point. A number too large for long
    // long comes back as an error, not as a wrapped value.
    if (error != std::errc{} || end != word.data() + word.size() || value < a_min || value > a_max)
        throw CommandError(std::string(a_what) + " must be a whole number from " + std::to_string(a_min) + " to " +
                           std::to_string(a_max) + ", not \"" + word + "\"");
    return value;
}

const std::string& CommandArguments::OneOf(std::size_t a_index, std::string_view a_what,
                                           std::initializer_list<std::string_view> a_choices) const {
    const std::string& word = Word(a_index, a_what);
    std::string listed;
    // The comparison is exact, case included. The choices passed over are gathered on the way, as
    // in "back|return", and used only when none matches.
    for (const std::string_view choice : a_choices) {
        if (word == choice) return word;
        listed.append(listed.empty() ? "" : "|").append(choice);
    }
    throw CommandError(std::string(a_what) + " must be one of " + listed + ", not \"" + word + "\"");
}

const std::string& CommandArguments::Text(std::string_view a_what) const {
    if (m_text.empty()) throw CommandError("missing " + std::string(a_what));
    return m_text;
}

void CommandArguments::RequireAtMost(std::size_t a_count) const {
    // Names the first surplus word: with a_count 1 and the words a, b and c, the message shows b.
    if (m_words.size() > a_count) throw CommandError("unexpected \"" + m_words[a_count] + "\"");
}

std::vector<std::string> CommandArguments::Split(std::string_view a_line, OpenQuote a_openQuote) {
    std::vector<std::string> words;
    std::string word;
    // Tells an empty word from no word: a pair of quotes with nothing inside sets it and yields an
    // empty word, while a run of spaces yields none.
    bool inWord = false;
    bool quoted = false;
    for (std::size_t at = 0; at < a_line.size(); ++at) {
        const char character = a_line[at];
        if (character == '"') {
            // A quote that nothing closes is only text where the command allows it.
            const bool opens = !quoted;
            if (opens && a_openQuote == OpenQuote::Keep && a_line.find('"', at + 1) == std::string_view::npos) {
                word += character;
            } else {
                // The mark itself is dropped and the word goes on, so a"b c"d becomes the single
                // word ab cd.
                quoted = opens;
            }
            inWord = true;
        } else if (!quoted && (character == ' ' || character == '\t')) {
            if (inWord) words.push_back(std::exchange(word, {}));
            inWord = false;
        } else {
            word += character;
            inWord = true;
        }
    }
    // Reached only with Refuse, since Keep opens a quote only when a closing one follows.
    if (quoted) throw CommandError("a quote is not closed");
    if (inWord) words.push_back(std::move(word));
    return words;
}

} // namespace app
