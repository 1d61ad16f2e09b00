#pragma once

#include <string>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace tapgame {

// A place around a centre held as a distance and a rotation: the centre's forward axis turned by the
// rotation points at the place. Interpolating the two apart makes an object travel along an arc around
// the player instead of cutting through the sphere.
//
//   const SphericalMovement ahead(PimboConst::PIMBO_DISTANCE, engine::Quaternion::Euler(0.0f, 30.0f, 0.0f));
//   transform.SetPosition(ahead.Position());                     // around the world origin
//   const float seconds = SphericalMovement::TimeToMove(from, ahead, 10.0f);
//
// A plain value: every operation answers a new one and leaves its operands alone. No thread rules.
class SphericalMovement {
public:
    SphericalMovement() = default;
    SphericalMovement(float a_distance, engine::Quaternion a_rotation)
        : m_distance(a_distance), m_rotation(a_rotation) {}

    // Fields --------------------------------------------------------------------------------------------
    [[nodiscard]] float Distance() const noexcept { return m_distance; }
    void SetDistance(float a_distance) noexcept { m_distance = a_distance; }
    [[nodiscard]] engine::Quaternion Rotation() const noexcept { return m_rotation; }
    void SetRotation(engine::Quaternion a_rotation) noexcept { m_rotation = a_rotation; }

    // The offset from the centre: the rotation applied to (0, 0, distance).
    [[nodiscard]] engine::Vector3 Position() const { return m_rotation * engine::Vector3{0.0f, 0.0f, m_distance}; }

    // Arithmetic ----------------------------------------------------------------------------------------
    // Distances add; the right operand's rotation is applied after the left one's.
    friend SphericalMovement operator+(const SphericalMovement& a_x, const SphericalMovement& a_y) {
        return {a_x.m_distance + a_y.m_distance, a_y.m_rotation * a_x.m_rotation};
    }
    // The change from a_y to a_x, so that start + (end − start) is end again.
    friend SphericalMovement operator-(const SphericalMovement& a_x, const SphericalMovement& a_y) {
        return {a_x.m_distance - a_y.m_distance, a_x.m_rotation * engine::Quaternion::Inverse(a_y.m_rotation)};
    }

    // Distance and rotation interpolated apart (the rotation normalised linearly); a_f is clamped to 0..1.
    [[nodiscard]] static SphericalMovement Lerp(const SphericalMovement& a_start, const SphericalMovement& a_target,
                                                float a_f);
    // One step of a_step world units along the sphere: the distance moves by at most a_step, the rotation
    // turns by at most the arc step over the start's radius. A start at the centre has no arc to step on.
    [[nodiscard]] static SphericalMovement MoveTowards(const SphericalMovement& a_start, const SphericalMovement& a_end,
                                                       float a_step);
    // The average of the arcs at both ends over a_speed: seconds for a speed in units per second. Only the
    // angle counts, so two places with one rotation are 0 apart whatever their distances.
    [[nodiscard]] static float TimeToMove(const SphericalMovement& a_origin, const SphericalMovement& a_end,
                                          float a_speed);
    [[nodiscard]] static SphericalMovement Clone(const SphericalMovement& a_value) { return a_value; }

    // "(distance - (x, y, z, w))", for debug output.
    [[nodiscard]] std::string ToString() const;

private:
    float m_distance{};
    engine::Quaternion m_rotation{};
};

} // namespace tapgame
