#pragma once
// Registers the animation components with the ComponentRegistry, so that templates can name them:
// "Animator" (fields m_controller, m_updateMode, m_keepStateOnDisable) and "Animation" (m_clip,
// m_clips, m_playAutomatically).
//
//   engine::RegisterAnimationComponents();     // done by RegisterEngineComponents()
//
// Calling it again is harmless. Main thread only.

namespace engine {

void RegisterAnimationComponents();

} // namespace engine
