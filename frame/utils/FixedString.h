#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>

namespace frame {

// A text known at compile time that can be a template argument, so that a family of types can differ by
// a key alone: `KeyedThing<"Error_Connection">`.
template <std::size_t N> struct FixedString {
    // NOLINTNEXTLINE(google-explicit-constructor): made from a literal where a template argument is written.
    constexpr FixedString(const char (&a_text)[N]) { std::copy_n(a_text, N, m_text); }

    [[nodiscard]] constexpr std::string_view View() const { return std::string_view(m_text, N - 1); }

    char m_text[N]{};
};

} // namespace frame
