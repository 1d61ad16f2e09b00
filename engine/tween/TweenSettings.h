#pragma once
// The engine-wide defaults that a new tween takes: today the ease of tweens that name none.
//
//   engine::tween::TweenEngine::Shared().Settings().SetDefaultEase(engine::tween::Ease::Linear); // at start-up
//   const engine::tween::Ease ease = tweens.Settings().DefaultEase();
//
// A plain copyable record held by each TweenEngine; main thread only, like its engine. A change applies to
// tweens created afterwards; tweens already made keep the ease they were created with.

#include "engine/tween/Ease.h"

namespace engine::tween {

class TweenSettings {
public:
    // Tweens made without SetEase use this ease. Sequences are not affected: their own timeline stays
    // linear unless they are given an ease.
    void SetDefaultEase(Ease a_ease) { m_defaultEase = a_ease; }
    [[nodiscard]] Ease DefaultEase() const { return m_defaultEase; }

private:
    Ease m_defaultEase{Ease::OutQuad};
};

} // namespace engine::tween
