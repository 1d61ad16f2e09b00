#pragma once

namespace store {

// Registers the store's widgets as components that templates may name.
void RegisterStoreWidgets();

} // namespace store
