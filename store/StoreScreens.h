#pragma once

namespace store {

// Registers the feature's screen views as components that templates may name.
void RegisterStoreScreens();

} // namespace store
