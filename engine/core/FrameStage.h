#pragma once
// The stages of one frame, in order, and the interface of a system that plugs into them.
//
//   class TweenEngine : public ISystem { void Run(FrameStage a_stage) override { Update(); } };
//   auto& tweens = runtime.AddSystem<TweenEngine>({FrameStage::Tweens});
//   // each frame, after the routines, the runtime calls tweens.Run(FrameStage::Tweens)
//
// A system registered at a stage runs after the engine's own work of that stage, systems in the order
// they were added. At the Physics stage a system runs once per fixed step, after the components'
// OnPhysicsStep (the place for simulation and trigger contacts). Main thread only.

#include <array>
#include <cstddef>
#include <string_view>

namespace engine {

enum class FrameStage {
    PostedTasks, // main-thread tasks, in post order
    Input,       // input for the frame
    Physics,     // each fixed step: OnPhysicsStep, then the systems
    FrameSteps,  // OnFirstRun for components not yet run, then OnFrame
    Routines,    // routines whose wait is met
    Tweens,
    AfterFrame, // OnAfterFrame
    EndOfFrame, // routines waiting for the end of the frame
    Destroys,   // deferred destroys
};

inline constexpr std::size_t FRAME_STAGE_COUNT = 9;

[[nodiscard]] constexpr std::string_view FrameStageName(FrameStage a_stage) {
    constexpr std::array<std::string_view, FRAME_STAGE_COUNT> names{
        "PostedTasks", "Input", "Physics", "FrameSteps", "Routines", "Tweens", "AfterFrame", "EndOfFrame", "Destroys"};
    return names[static_cast<std::size_t>(a_stage)];
}

class ISystem {
public:
    virtual ~ISystem() = default;
    virtual void Run(FrameStage a_stage) = 0;
};

} // namespace engine
