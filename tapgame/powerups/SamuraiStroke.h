#pragma once

#include <vector>

#include "engine/math/Vector3.h"

namespace tapgame {

// One straight cut of the Samurai, in mark-space coordinates.
struct Slash {
    engine::Vector3 Origin{};
    engine::Vector3 End{};

    friend bool operator==(const Slash&, const Slash&) = default;
};

// Cuts the strokes the player draws into straight slashes. A point joins the stroke only when it lies
// farther than DISTANCE_SLASH_POINTS from the last one; once the stroke turns by more than 90 degrees
// between its first point, its middle point and the newest one, the first leg (up to the middle point)
// becomes a slash and the stroke goes on from the middle point. The release closes the last leg.
// Slashes not longer than MINIMUM_SLASH_LENGTH are dropped.
//
//   SamuraiStroke stroke(slashes);
//   stroke.Hold(point);      // every frame while the finger is down
//   stroke.Release(point);   // the frame it goes up
//
// Plain value type; the slash list belongs to the caller.
class SamuraiStroke {
public:
    static constexpr float MINIMUM_SLASH_LENGTH = 2.0f;
    static constexpr float DISTANCE_SLASH_POINTS = 1.0f;
    // A turn sharper than this cuts the stroke.
    static constexpr float CORNER_DEGREES = 90.0f;

    explicit SamuraiStroke(std::vector<Slash>& a_slashes) : m_slashes(&a_slashes) {}

    void Hold(engine::Vector3 a_point);
    // Closes the stroke at a_point; nothing when no point was held.
    void Release(engine::Vector3 a_point);
    // Forgets the stroke without a slash (a stroke cut short by the end of marking).
    void Clear() noexcept { m_points.clear(); }

    [[nodiscard]] const std::vector<engine::Vector3>& Points() const noexcept { return m_points; }

private:
    void Add(engine::Vector3 a_origin, engine::Vector3 a_end);

    std::vector<Slash>* m_slashes;
    std::vector<engine::Vector3> m_points{};
};

} // namespace tapgame
