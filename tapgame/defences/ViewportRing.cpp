/*
 * Turns an index into an angle and the angle into a point around the viewport's centre.
 */
#include "tapgame/defences/ViewportRing.h"

#include <cmath>
#include <numbers>

namespace tapgame {
namespace {

constexpr float CENTRE = 0.5f;
constexpr int FULL_TURN = 360;

} // namespace

engine::Vector2 ViewportRing::Point(std::size_t a_index, std::size_t a_count, float a_radius) {
    // Also keeps a count of 0 from dividing below.
    if (a_count < 2) return {CENTRE, CENTRE};
    // Seven points get 51 degrees each, so the last lies at 306.
    const int spacing = FULL_TURN / static_cast<int>(a_count);
    const double radians = static_cast<double>(static_cast<int>(a_index) * spacing) * std::numbers::pi / 180.0;
    return {CENTRE + a_radius * static_cast<float>(std::cos(radians)),
            CENTRE + a_radius * static_cast<float>(std::sin(radians))};
}

} // namespace tapgame
