#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "engine/core/EnumNames.h"

namespace tapgame {

// The defence an accessory carries, set in the accessory's template.
enum class DefenseType : int {
    None = 0,
    Zombie = 1,
    Shrink = 2,
    Bite = 3,
    CompoundShield = 4,
    SpeedUp = 5,
    RubberDuck = 6,
    Matrioshka = 7,
    Reverse = 8,
    Ink = 9,
    ZigZag = 10,
};

} // namespace tapgame

// Templates may name the defence as well as number it.
template <> struct engine::EnumNames<tapgame::DefenseType> {
    static constexpr std::array<std::pair<std::string_view, tapgame::DefenseType>, 11> VALUES{{
        {"None", tapgame::DefenseType::None},
        {"Zombie", tapgame::DefenseType::Zombie},
        {"Shrink", tapgame::DefenseType::Shrink},
        {"Bite", tapgame::DefenseType::Bite},
        {"CompoundShield", tapgame::DefenseType::CompoundShield},
        {"SpeedUp", tapgame::DefenseType::SpeedUp},
        {"RubberDuck", tapgame::DefenseType::RubberDuck},
        {"Matrioshka", tapgame::DefenseType::Matrioshka},
        {"Reverse", tapgame::DefenseType::Reverse},
        {"Ink", tapgame::DefenseType::Ink},
        {"ZigZag", tapgame::DefenseType::ZigZag},
    }};
};
