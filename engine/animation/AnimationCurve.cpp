/*
 * Keeps keys sorted by time and eases between neighbours. The constructor and the template reader
 * both add keys through AddKey, so keys given out of order still end up in the sequence that
 * Evaluate's binary search needs.
 */
#include "engine/animation/AnimationCurve.h"

#include <algorithm>
#include <utility>

namespace engine {

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> a_keys) {
    for (const Keyframe& key : a_keys)
        (void)AddKey(key.m_time, key.m_value);
}

int AnimationCurve::AddKey(float a_time, float a_value) {
    const auto place = std::lower_bound(m_keys.begin(), m_keys.end(), a_time,
                                        [](const Keyframe& a_key, float a_at) { return a_key.m_time < a_at; });
    const auto index = static_cast<int>(place - m_keys.begin());
    // The match is exact: a key at the very same time keeps its index and takes the new value, so
    // no two neighbours share a time and Evaluate's division has a nonzero divisor.
    if (place != m_keys.end() && place->m_time == a_time)
        place->m_value = a_value;
    else
        m_keys.insert(place, Keyframe{a_time, a_value});
    return index;
}

float AnimationCurve::Evaluate(float a_time) const {
    if (m_keys.empty()) return 0.0f;
    if (a_time <= m_keys.front().m_time) return m_keys.front().m_value;
    if (a_time >= m_keys.back().m_time) return m_keys.back().m_value;
    const auto next = std::upper_bound(m_keys.begin(), m_keys.end(), a_time,
                                       [](float a_at, const Keyframe& a_key) { return a_at < a_key.m_time; });
    const Keyframe& after = *next;
    const Keyframe& before = *(next - 1);
    const float t = (a_time - before.m_time) / (after.m_time - before.m_time);
    // With keys (0, 0) and (2, 4), time 0.5 gives t = 0.25, smooth = 0.15625 and the value 0.625.
    const float smooth = t * t * (3.0f - 2.0f * t);
    return before.m_value + (after.m_value - before.m_value) * smooth;
}

void FieldKind<AnimationCurve>::Read(const Json& a_json, AnimationCurve& a_value, const JsonPath& a_path,
                                     FieldReadContext& a_context) {
    std::vector<Vector2> keys;
    FieldKind<std::vector<Vector2>>::Read(a_json, keys, a_path, a_context);
    AnimationCurve curve;
    for (const Vector2& key : keys)
        (void)curve.AddKey(key.x, key.y);
    a_value = std::move(curve);
}

} // namespace engine
