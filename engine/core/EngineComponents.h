#pragma once
// Registers the engine's own component types with the ComponentRegistry, so that templates can name them.
//
//   engine::RegisterEngineComponents();     // the player at start; tests that load templates
//   engine::ComponentRegistry::Find("Transform");
//
// Each engine folder that adds component types adds one call here to its own registration function
// (engine/ui: RegisterUiComponents(), …), which lists its types next to one another. Calling it again
// is harmless. Main thread only.

namespace engine {

void RegisterEngineComponents();

} // namespace engine
