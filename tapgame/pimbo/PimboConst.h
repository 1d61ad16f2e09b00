#pragma once

namespace tapgame {

// The character's constants shared by every tap game.
class PimboConst {
public:
    PimboConst() = delete;

    // The radius of the sphere around the AR camera on which the character lives in the tap games.
    static constexpr float PIMBO_DISTANCE = 6.0f;
};

} // namespace tapgame
