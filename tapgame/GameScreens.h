#pragma once

namespace tapgame {

// Registers the feature's screen views as components that templates may name.
void RegisterGameScreens();

} // namespace tapgame
