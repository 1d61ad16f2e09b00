#pragma once
// Where in a JSON value the decoder is, for error texts: "players[3].userName".
//
//   const engine::json::JsonPath root = engine::json::JsonPath::Root();
//   const engine::json::JsonPath field = root.Member("players").Element(3).Member("userName");
//   throw engine::json::JsonError("JSON field '" + field.ToString() + "': ...");
//
// A path is a chain of small values on the decoder's stack: each step refers to its parent and to a
// name that must outlive it (field names are literals). It costs nothing until ToString is called.

#include <cstddef>
#include <string>
#include <string_view>

namespace engine::json {

class JsonPath {
public:
    [[nodiscard]] static constexpr JsonPath Root() { return JsonPath(); }

    [[nodiscard]] constexpr JsonPath Member(std::string_view a_name) const {
        return JsonPath(this, Step::Member, a_name, 0);
    }
    [[nodiscard]] constexpr JsonPath Element(std::size_t a_index) const {
        return JsonPath(this, Step::Element, {}, a_index);
    }

    [[nodiscard]] constexpr bool IsRoot() const { return m_step == Step::Root; }
    // The path from the root, such as "players[3].userName"; the root itself is "".
    [[nodiscard]] std::string ToString() const;

private:
    enum class Step { Root, Member, Element };

    constexpr JsonPath() = default;
    constexpr JsonPath(const JsonPath* a_parent, Step a_step, std::string_view a_name, std::size_t a_index)
        : m_parent(a_parent), m_step(a_step), m_name(a_name), m_index(a_index) {}

    const JsonPath* m_parent{};
    Step m_step{Step::Root};
    std::string_view m_name;
    std::size_t m_index{};
};

} // namespace engine::json
