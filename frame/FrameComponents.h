#pragma once
// The shared components of the application frame that templates may name (the audio pools, the timed
// notice, the small shared components), registered with the engine's component registry.
//
//   engine::RegisterEngineComponents();
//   frame::RegisterFrameComponents();                 // the player at start; tests that load templates
//
// Calling it again re-registers the same types under the same names. Main thread only.

namespace frame {

void RegisterFrameComponents();

} // namespace frame
