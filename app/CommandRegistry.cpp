/*
 * Keeps the registered commands in one sorted map under their full names of one or two words.
 * Registrations fill it before main, and the lookups read it afterwards. Nothing here erases an
 * entry and map nodes do not move, so the Command pointers handed out stay valid.
 */
#include "app/CommandRegistry.h"

#include <cstdio>
#include <cstdlib>
#include <map>

namespace app {
namespace {

// Built on first use, because static registrations in different source files run in no fixed order
// and the first of them needs a ready map.
std::map<std::string, Command, std::less<>>& Commands() {
    static std::map<std::string, Command, std::less<>> s_commands;
    return s_commands;
}

} // namespace

void CommandRegistry::Add(Command a_command) {
    const std::string name = a_command.m_name;
    if (!Commands().try_emplace(name, std::move(a_command)).second) {
        // Registration runs before main, where nothing can catch; stop loudly rather than pick one at random.
        std::fprintf(stderr, "pimbo: the command \"%s\" is registered twice\n", name.c_str());
        std::abort();
    }
}

// a_nameWords is written only on a match; after a null result it still holds the caller's value.
const Command* CommandRegistry::Find(const std::vector<std::string>& a_words, std::size_t& a_nameWords) {
    if (a_words.empty()) return nullptr;
    if (a_words.size() >= 2) {
        const auto found = Commands().find(a_words[0] + " " + a_words[1]);
        if (found != Commands().end()) {
            a_nameWords = 2;
            return &found->second;
        }
    }
    const auto found = Commands().find(a_words[0]);
    if (found == Commands().end()) return nullptr;
    a_nameWords = 1;
    return &found->second;
}

std::vector<const Command*> CommandRegistry::All() {
    std::vector<const Command*> all;
    for (const auto& [name, command] : Commands())
        all.push_back(&command);
    return all;
}

std::vector<std::string> CommandRegistry::SecondWordsAfter(std::string_view a_first) {
    // The trailing space keeps longer words out: "device " matches "device gyro" but not "devices
    // list". Names with the same prefix stand together in the sorted map, so the loop can stop at
    // the first one that differs.
    const std::string prefix = std::string(a_first) + " ";
    std::vector<std::string> words;
    for (auto found = Commands().lower_bound(prefix); found != Commands().end() && found->first.starts_with(prefix);
         ++found)
        words.push_back(found->first.substr(prefix.size()));
    return words;
}

} // namespace app
