#pragma once
// Joins pieces of text into one string, sized once, appending only: a join of a literal and a temporary
// (`"(" + Pixels(x) + ")"`) inserts in front of the temporary instead, which costs a move and which g++ 12
// takes for an overlapping copy (-Wrestrict) in optimised builds.
//
//   const std::string text = engine::Concatenate("(", Pixels(x), ", ", Pixels(y), ")");
//
// Each piece is anything a std::string_view is made from. No thread rules.

#include <array>
#include <string>
#include <string_view>

namespace engine {

template <typename... Pieces> [[nodiscard]] std::string Concatenate(const Pieces&... a_pieces) {
    const std::array<std::string_view, sizeof...(Pieces)> views{std::string_view(a_pieces)...};
    std::size_t size = 0;
    for (const std::string_view view : views)
        size += view.size();
    std::string text;
    text.reserve(size);
    for (const std::string_view view : views)
        text.append(view);
    return text;
}

} // namespace engine
