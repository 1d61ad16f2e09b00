#pragma once

#include "engine/core/Component.h"
#include "engine/ui/UiEvent.h"

namespace arcade {

// Relays the start and the end of a canvas animation, which animation events report by calling
// AnimationStarted and AnimationStopped, to whoever owns the animated canvas.
//
//   relay.OnAnimationStopped().AddListener(engine::Delegate<>::Bind<&ZVKPanel::Close>(panel));
//
// Main thread only.
class AnimationCanvas final : public engine::CopyableComponent<AnimationCanvas> {
public:
    void AnimationStarted() { m_onAnimationStarted.Invoke(); }
    void AnimationStopped() { m_onAnimationStopped.Invoke(); }

    [[nodiscard]] engine::ui::UiEvent<>& OnAnimationStarted() noexcept { return m_onAnimationStarted; }
    [[nodiscard]] engine::ui::UiEvent<>& OnAnimationStopped() noexcept { return m_onAnimationStopped; }

private:
    engine::ui::UiEvent<> m_onAnimationStarted;
    engine::ui::UiEvent<> m_onAnimationStopped;
};

} // namespace arcade
