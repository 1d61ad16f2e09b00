// libFuzzer target for player scripts: the input as a script, read line by line, each line split into
// words both ways a command may ask for, and its words read as the numbers, times and calendars commands
// take.
//
//   cmake --build build-fuzz --target pimbo_fuzz_script_line && build-fuzz/pimbo_fuzz_script_line
//   fuzz/corpus/script_line

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/CommandArguments.h"
#include "app/ScriptLineReader.h"
#include "engine/core/UtcTimestamp.h"
#include "fuzz/FuzzInput.h"

namespace {

void ReadWords(std::vector<std::string> a_words, const std::string& a_line) {
    for (const std::string& word : a_words)
        (void)engine::ParseUtcTimestamp(word);
    const app::CommandArguments arguments(std::move(a_words), a_line);
    for (std::size_t index = 0; index < arguments.Count(); ++index) {
        try {
            (void)arguments.NumberIn(index, "X", -1.0e6, 1.0e6);
        } catch (const app::CommandError&) {
        }
        try {
            (void)arguments.Integer(index, "N", 0, 1'000'000);
        } catch (const app::CommandError&) {
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* a_data, std::size_t a_size) {
    const fuzz::QuietLog quiet;
    std::istringstream script{std::string(fuzz::Text(a_data, a_size))};
    app::ScriptLineReader reader(script);
    std::string line;
    while (reader.Next(line) == app::ScriptLineReader::Status::Line) {
        (void)reader.TakeNotes();
        ReadWords(app::CommandArguments::Split(line, app::CommandArguments::OpenQuote::Keep), line);
        try {
            ReadWords(app::CommandArguments::Split(line), line);
        } catch (const app::CommandError&) {
        }
    }
    return 0;
}
