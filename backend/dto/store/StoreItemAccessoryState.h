#pragma once

namespace store {

// Where an accessory stands for the player.
enum class StoreItemAccessoryState : int {
    Locked = 0,
    Available = 1,
    Bought = 2,
    Equiped = 3,
};

} // namespace store
