#pragma once

namespace home {

// Registers the feature's screen views as components that templates may name.
void RegisterHomeScreens();

} // namespace home
