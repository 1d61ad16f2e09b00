#pragma once
// Feeds the frame's touches to the pointer hooks of colliders: a touch that begins goes down on the
// collider under it as the main camera sees it, one that ends goes up there (and clicks when it ends
// over the same collider), one the system cancels is released without a click.
//
//   InputSystem& input = InputSystem::AddTo(runtime);
//   runtime.AddSystem<TouchPointerFeed>({FrameStage::Input}, input.State(),
//   PhysicsSystem::Install(runtime).Pointers()); input.State().Script().Tap(0, {540.0f, 960.0f});   // next frame:
//   down; the one after: up and click
//
// It runs at the input stage and must come after the InputSystem there, so that it reads the touches
// of the frame that has just begun; EngineSystems::InstallAll adds it in that place. The pointer hooks
// therefore run before the frame's physics and frame steps, as a touch is handled before the game's
// frame. The finger id is the pointer id. Both parts it reads belong to systems of the same runtime,
// which outlive its calls. Main thread only.

#include "engine/core/FrameStage.h"

namespace engine {

class ColliderPointerInput;
class InputState;

class TouchPointerFeed : public ISystem {
public:
    TouchPointerFeed(const InputState& a_input, ColliderPointerInput& a_pointers)
        : m_input(a_input), m_pointers(a_pointers) {}
    TouchPointerFeed(const TouchPointerFeed&) = delete;
    TouchPointerFeed& operator=(const TouchPointerFeed&) = delete;

    void Run(FrameStage a_stage) override;

private:
    const InputState& m_input;
    ColliderPointerInput& m_pointers;
};

} // namespace engine
