/*
 * Keeps colour keys sorted by time and blends between the two that surround a requested time. The
 * constructor and the template reader both add keys through SetKey, which keeps the times ordered
 * and distinct, and Evaluate relies on that order for its binary search and its division.
 */
#include "engine/render/Gradient.h"

#include <algorithm>
#include <string>
#include <utility>

namespace engine {
namespace {

constexpr std::size_t RGB_KEY_SIZE = 4;
constexpr std::size_t RGBA_KEY_SIZE = 5;

} // namespace

// The list may be in any order, and of two keys with the same time the later one wins.
Gradient::Gradient(std::initializer_list<ColorKey> a_keys) {
    for (const ColorKey& key : a_keys)
        SetKey(key.m_time, key.m_color);
}

void Gradient::SetKey(float a_time, Color a_color) {
    // Finds the first key not earlier than the new one: either the key to recolour or the place to
    // insert that keeps the order.
    const auto place = std::lower_bound(m_keys.begin(), m_keys.end(), a_time,
                                        [](const ColorKey& a_key, float a_at) { return a_key.m_time < a_at; });
    if (place != m_keys.end() && place->m_time == a_time)
        place->m_color = a_color;
    else
        m_keys.insert(place, ColorKey{a_time, a_color});
}

Color Gradient::Evaluate(float a_time) const {
    if (m_keys.empty()) return Color::White();
    if (a_time <= m_keys.front().m_time) return m_keys.front().m_color;
    if (a_time >= m_keys.back().m_time) return m_keys.back().m_color;
    // The checks above leave only times strictly between the first and last key, so both
    // neighbours exist and the divisor is positive. With keys at 0.2 and 0.6, time 0.3 blends by
    // 0.1 / 0.4 = 0.25.
    const auto next = std::upper_bound(m_keys.begin(), m_keys.end(), a_time,
                                       [](float a_at, const ColorKey& a_key) { return a_at < a_key.m_time; });
    const ColorKey& after = *next;
    const ColorKey& before = *(next - 1);
    return Color::Lerp(before.m_color, after.m_color, (a_time - before.m_time) / (after.m_time - before.m_time));
}

void FieldKind<Gradient>::Read(const Json& a_json, Gradient& a_value, const JsonPath& a_path,
                               FieldReadContext& a_context) {
    std::vector<std::vector<float>> keys;
    FieldKind<std::vector<std::vector<float>>>::Read(a_json, keys, a_path, a_context);
    // Built aside and moved in at the end, so a malformed key that throws leaves the target
    // gradient as it was.
    Gradient gradient;
    for (std::size_t index = 0; index < keys.size(); ++index) {
        const std::vector<float>& key = keys[index];
        if (key.size() != RGB_KEY_SIZE && key.size() != RGBA_KEY_SIZE)
            detail::ThrowFieldError(a_path.Element(index), "expected [time, r, g, b] or [time, r, g, b, a], found " +
                                                               std::to_string(key.size()) + " numbers");
        const float alpha = key.size() == RGBA_KEY_SIZE ? key[4] : 1.0f;
        gradient.SetKey(key[0], Color(key[1], key[2], key[3], alpha));
    }
    a_value = std::move(gradient);
}

} // namespace engine
