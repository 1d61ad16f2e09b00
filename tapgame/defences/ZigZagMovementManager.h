#pragma once

#include <vector>

#include "tapgame/pimbo/IMovementManager.h"

namespace tapgame {

class PimboBehaviourManager;

// The travel of a zig-zagging character: instead of one smooth arc, a chain of short legs that loop
// around centres set off to the sides of the straight way, one loop per 2.5 units of the way, each leg
// eased out so that the character slows down at every turn.
//
//   stack.SetMovementManager(std::make_unique<ZigZagMovementManager>(stack));
//   engine::tween::Tween jump = stack.MovementManager()->MoveTo(target);   // a sequence of 2n + 1 legs
//
// The last path stays readable (origin, loop centres and radii, way points) for debug outlines. Draws
// come from the stack's random source. Main thread only; lives in its stack.
class ZigZagMovementManager final : public IMovementManager {
public:
    // Radius range of the loops.
    static constexpr float CIRCLE_VARIANCE_MIN = 2.0f;
    static constexpr float CIRCLE_VARIANCE_MAX = 2.5f;
    // Length of the way per loop.
    static constexpr float DIVISION_STEP = 2.5f;
    // Length range of the side offset of a loop centre.
    static constexpr float SPHERE_DISTANCE_MIN = 2.5f;
    static constexpr float SPHERE_DISTANCE_MAX = 4.0f;
    // Largest turn of a side offset about the way, in degrees.
    static constexpr int ANGLE_ROTATION_MAX = 60;

    explicit ZigZagMovementManager(PimboBehaviourManager& a_manager) : m_manager(a_manager) {}

    // The winding path at the character's speed; an empty tween once the character is gone.
    engine::tween::Tween MoveTo(const SphericalMovement& a_target) override;
    // The same path, its legs retimed to add up to a_time seconds.
    engine::tween::Tween MoveTo(const SphericalMovement& a_target, float a_time) override;
    // One straight step, as the regular travel takes it: a chase steps on, it does not wind.
    [[nodiscard]] SphericalMovement MoveTowards(const SphericalMovement& a_origin, const SphericalMovement& a_target,
                                                float a_speed) override;

    // The last path ---------------------------------------------------------------------------------------
    [[nodiscard]] const SphericalMovement& Origin() const noexcept { return m_origin; }
    [[nodiscard]] const std::vector<SphericalMovement>& UnRotatedPoints() const noexcept { return m_unRotatedPoints; }
    [[nodiscard]] const std::vector<float>& CircleVariances() const noexcept { return m_circleVariances; }
    // The way points, the target last.
    [[nodiscard]] const std::vector<SphericalMovement>& Points() const noexcept { return m_points; }
    // The seconds of each leg, in the order of Points.
    [[nodiscard]] const std::vector<float>& LegTimes() const noexcept { return m_legTimes; }

private:
    // Asks for the travel at the character's own speed.
    static constexpr float OWN_SPEED = -1.0f;

    void PlanPath(const SphericalMovement& a_target);
    void Retime(float a_time);

    PimboBehaviourManager& m_manager;
    SphericalMovement m_origin{};
    std::vector<SphericalMovement> m_unRotatedPoints{};
    std::vector<float> m_circleVariances{};
    std::vector<SphericalMovement> m_points{};
    std::vector<float> m_legTimes{};
};

} // namespace tapgame
