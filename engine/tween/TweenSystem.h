#pragma once
// The tween engine's place in the frame loop: at the "tweens" stage, after the routines, it moves every tween
// by the frame's scaled and unscaled delta.
//
//   engine::tween::TweenSystem::Install(runtime);          // at start-up, once per runtime
//   engine::tween::TweenEngine& tweens = engine::tween::TweenEngine::Shared();
//   tweens.NewSequence().AppendInterval(0.1f).AppendCallback([this] { Evaluate(); });
//
// Main thread only. The system drives the engine it was given (the shared one by default) with the clock of
// its runtime. When the runtime ends, after its scene, the system goes and takes the engine's remaining tweens
// with it, running none of their callbacks: the objects those would reach are gone.

#include "engine/core/Clock.h"
#include "engine/core/FrameStage.h"
#include "engine/tween/TweenEngine.h"

namespace engine {
class Runtime;
}

namespace engine::tween {

class TweenSystem : public ISystem {
public:
    TweenSystem(const Clock& a_clock, TweenEngine& a_engine) : m_clock(a_clock), m_engine(a_engine) {}
    ~TweenSystem() override;
    TweenSystem(const TweenSystem&) = delete;
    TweenSystem& operator=(const TweenSystem&) = delete;

    // Adds a system for a_engine to the runtime at the tweens stage.
    static TweenSystem& Install(Runtime& a_runtime, TweenEngine& a_engine = TweenEngine::Shared());

    [[nodiscard]] TweenEngine& Engine() const { return m_engine; }
    void Run(FrameStage a_stage) override;

private:
    const Clock& m_clock;
    TweenEngine& m_engine;
};

} // namespace engine::tween
