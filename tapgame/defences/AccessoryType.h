#pragma once

namespace tapgame {

// The slot of the rival's outfit that a defence came from. The values index the defence manager's slots.
enum class AccessoryType : int {
    Top = 0,
    Bottom = 1,
    Pet = 2,
};

} // namespace tapgame
