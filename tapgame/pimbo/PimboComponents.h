#pragma once

namespace tapgame {

// Registers what the character and accessory templates name: the character view part, its animator
// listener and hooks, the accessory parts, and the flipper of the tap effects.
void RegisterPimboComponents();

} // namespace tapgame
