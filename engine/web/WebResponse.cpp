/*
 * Finds response headers by name and exposes the body bytes as text, copying neither.
 */
#include "engine/web/WebResponse.h"

#include <algorithm>
#include <cctype>

namespace engine {
namespace {

bool EqualIgnoringCase(std::string_view a_left, std::string_view a_right) {
    // The unsigned char parameters keep bytes above 127 from reaching std::tolower as negative
    // values, which it does not accept.
    return std::ranges::equal(
        a_left, a_right, [](unsigned char a_l, unsigned char a_r) { return std::tolower(a_l) == std::tolower(a_r); });
}

} // namespace

std::optional<std::string_view> WebResponse::Header(std::string_view a_name) const {
    const auto found = std::ranges::find_if(
        m_headers, [a_name](const WebHeader& a_header) { return EqualIgnoringCase(a_header.m_name, a_name); });
    if (found == m_headers.end()) return std::nullopt;
    return found->m_value;
}

std::string_view WebResponse::BodyText() const {
    return {reinterpret_cast<const char*>(m_body.data()), m_body.size()};
}

} // namespace engine
