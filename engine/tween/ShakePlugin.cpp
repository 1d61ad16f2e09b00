/*
 * Draws the list of offsets a shake steps through. ShakeOffsets picks a random first direction and
 * NextDirection makes each following one from the last, while strength and fade go only into the
 * stored offset, so they do not build up from one direction to the next.
 */
#include "engine/tween/ShakePlugin.h"

#include <algorithm>

#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"

namespace engine::tween::detail {
namespace {

// Each new direction swings back through the rest value, turned by up to the randomness.
Vector3 NextDirection(Vector3 a_previous, bool a_planar, float a_randomness, Random& a_random) {
    const float turn = a_random.Range(-a_randomness, a_randomness);
    if (a_planar) return Quaternion::AngleAxis(turn, Vector3::Forward()) * -a_previous;
    Vector3 axis = Vector3::Cross(a_previous, a_random.OnUnitSphere());
    // A random direction nearly parallel to the last one gives a cross product too short to serve
    // as an axis.
    if (axis.SqrMagnitude() < 1e-6f) axis = Vector3::AnyPerpendicular(a_previous);
    return Quaternion::AngleAxis(turn, axis) * -a_previous;
}

} // namespace

std::vector<Vector3> ShakeOffsets(Vector3 a_strength, float a_duration, const ShakeOptions& a_options,
                                  Random& a_random) {
    // At least two segments, so that one offset lies between the two zeros even when the duration
    // is zero or negative. Vibrato 10 over 0.5 s gives 5 segments: six entries, with FadeOut
    // strengths 0.8, 0.6, 0.4 and 0.2 between the zeros.
    const int count = std::max(2, static_cast<int>(std::lround(a_options.m_vibrato * std::max(0.0f, a_duration))));
    const float randomness = Mathf::Clamp(a_options.m_randomness, 0.0f, 180.0f);
    const bool planar = a_strength.z == 0.0f;
    Vector3 direction = planar
                            ? Quaternion::AngleAxis(a_random.Range(0.0f, 360.0f), Vector3::Forward()) * Vector3::Right()
                            : a_random.OnUnitSphere();
    std::vector<Vector3> offsets;
    offsets.reserve(static_cast<std::size_t>(count) + 1);
    offsets.push_back(Vector3::Zero());
    for (int i = 1; i < count; ++i) {
        const float strength =
            a_options.m_fade == ShakeFade::FadeOut ? 1.0f - static_cast<float>(i) / static_cast<float>(count) : 1.0f;
        offsets.push_back(Vector3::Scale(direction, a_strength) * strength);
        direction = NextDirection(direction, planar, randomness, a_random);
    }
    offsets.push_back(Vector3::Zero());
    return offsets;
}

} // namespace engine::tween::detail
