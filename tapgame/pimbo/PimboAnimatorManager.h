#pragma once

#include <string_view>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "tapgame/pimbo/PimboAnimation.h"

namespace engine {
class Animator;
class SceneObject;
} // namespace engine

namespace tapgame {

// The character's animator as the game drives it: named parameters set, and the end of the tap reaction
// heard back from the controller's tap hook.
//
//   PimboAnimatorManager animator(pimbo.Animator());
//   animator.Hit();                            // "OnHit"; CurrentAnimation() is Hit until the idle hook
//   animator.OnHitEnd().Add(delegate);         // raised when the tap state machine is left
//
// CurrentAnimation records requests, not the controller's state: it becomes Hit when a reaction is asked
// for and Idle again only when the controller enters its idle state machine. Without an animator the
// requests are recorded and nothing plays. Main thread only; identity type.
class PimboAnimatorManager {
public:
    static constexpr std::string_view ON_INTRO{"OnIntro"};
    static constexpr std::string_view ON_END{"OnEnd"};
    static constexpr std::string_view ON_HIT{"OnHit"};
    static constexpr std::string_view IS_DANCING{"isDancing"};
    static constexpr std::string_view ZOMBIE{"Zombie"};
    static constexpr std::string_view IDLE_ANIMATION{"IdleAnimation"};
    static constexpr std::string_view TAP_ANIMATION{"TapAnimation"};

    explicit PimboAnimatorManager(engine::Animator* a_animator);
    PimboAnimatorManager(const PimboAnimatorManager&) = delete;
    PimboAnimatorManager& operator=(const PimboAnimatorManager&) = delete;

    // Requests ----------------------------------------------------------------------------------------------
    void OnEnterIdle() noexcept { m_currentAnimation = PimboAnimation::Idle; }
    void OnIntro();
    void OnEnd();
    void Hit();
    // Hides the body piece the dance replaces (the character object's first child's first child's second
    // child) while dancing.
    void Dance(bool a_state, engine::SceneObject& a_pimbo);
    // "idle", "damage_idle" and "damage" play the zombie's states 1 to 3, "end" returns to normal; any other
    // text changes nothing.
    void Zombie(std::string_view a_animation);
    void RebindAnim();

    // Reading -----------------------------------------------------------------------------------------------
    [[nodiscard]] PimboAnimation CurrentAnimation() const noexcept { return m_currentAnimation; }
    void SetCurrentAnimation(PimboAnimation a_animation) noexcept { m_currentAnimation = a_animation; }
    // The animator itself, whose current state callers read; null when there is none.
    [[nodiscard]] engine::Animator* getAnimState() const noexcept { return m_animator.Get(); }

    // The tap reaction's end ---------------------------------------------------------------------------------
    [[nodiscard]] engine::EventSink<> OnHitEnd() noexcept { return m_onHitEnd.Sink(); }
    // The tap hook's call, when the animator leaves the tap state machine.
    void RaiseHitEnd() { m_onHitEnd.Raise(); }

private:
    engine::Ref<engine::Animator> m_animator{};
    PimboAnimation m_currentAnimation{PimboAnimation::Idle};
    engine::Event<> m_onHitEnd;
};

} // namespace tapgame
