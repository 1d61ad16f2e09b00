#pragma once

namespace tapgame {

// Registers the components the power-ups' bundle templates carry (the sword's cut, the mines) so that
// those templates can be read.
void RegisterPowerUpComponents();

} // namespace tapgame
