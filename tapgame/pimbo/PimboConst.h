#pragma once

#include <string_view>

namespace tapgame {

// The character's constants shared by every tap game and by the screens that show a Pimbo.
class PimboConst {
public:
    PimboConst() = delete;

    // The radius of the sphere around the AR camera on which the character lives in the tap games.
    static constexpr float PIMBO_DISTANCE = 6.0f;
    // The shipped bundle, and the template inside it, from which every screen makes its characters.
    static constexpr std::string_view CHARACTER_BUNDLE{"pimbo"};
    static constexpr std::string_view CHARACTER_ASSET{"Pimbo"};
};

} // namespace tapgame
