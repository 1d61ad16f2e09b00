#pragma once

namespace account {

// Registers the feature's screen views as components that templates may name.
void RegisterAccountScreens();

} // namespace account
