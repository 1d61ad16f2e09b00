#pragma once

namespace home {

// Registers the home's shared widgets as components that templates may name.
void RegisterHomeWidgets();

} // namespace home
