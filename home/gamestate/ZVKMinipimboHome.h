#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorStateBehaviour.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/json/FieldList.h"
#include "engine/render/Material.h"
#include "frame/mvvm/ZVKViewPart.h"
#include "frame/mvvm/ZVKViewPartModel.h"

namespace engine {
class Texture2D;
}

namespace home {

enum class ZVKGameState : int;

// The mini character's model: the widget needs nothing from its owner.
class ZVKMinipimboHomeModel final : public frame::ZVKViewPartModel {};

// The mini character on the game-state panel's coin: its animator shows the brand logo, spins and idles,
// and reacts to the tournament state through the parameters "State", "AllowContinue", "StateChange" and
// "ForceSpin"; the state behaviours of its controller call back into it.
//
//   minipimbo.ChangeState(ZVKGameState::ActiveUnplayed);   // "State" 0; later changes also set "StateChange"
//   minipimbo.ForceSpinning();                             // the panel's button
//
// Each hold (the logo, the idle) ends once the game time passes it; then "AllowContinue" lets the
// animator go on. Main thread only.
class ZVKMinipimboHome final
    : public engine::CopyableComponent<ZVKMinipimboHome, frame::ZVKViewPart<ZVKMinipimboHomeModel>> {
public:
    static constexpr std::string_view STATE_PARAMETER{"State"};
    static constexpr std::string_view ALLOW_CONTINUE_PARAMETER{"AllowContinue"};
    static constexpr std::string_view STATE_CHANGE_PARAMETER{"StateChange"};
    static constexpr std::string_view FORCE_SPIN_PARAMETER{"ForceSpin"};
    static constexpr std::string_view TEXTURE_PROPERTY{"_MainTex"};
    static constexpr float MIN_VOICE{0.9f};
    static constexpr float MAX_VOICE{1.1f};

    ZVKMinipimboHome() = default;

    static auto SerializedFields() {
        using engine::json::Field;
        using Self = ZVKMinipimboHome;
        return engine::json::FieldList(
            Field("m_animator", &Self::m_animator), Field("m_materialToChange", &Self::m_materialToChange),
            Field("m_timeShowingLogo", &Self::m_timeShowingLogo), Field("m_timeOnIdle", &Self::m_timeOnIdle),
            Field("m_audioSource", &Self::m_audioSource), Field("m_pimboClips", &Self::m_pimboClips));
    }

    // The "State" value of a game state: 0 while the player may still play, 1 played without retries, 2 no
    // tournament, -1 for no state yet or results pending. Throws std::out_of_range for another value.
    [[nodiscard]] static int StateValue(ZVKGameState a_state);

    // The panel's calls
    void ChangeState(ZVKGameState a_state);
    void ForceSpinning();
    void SetTexture(std::shared_ptr<engine::Texture2D> a_texture);

    // The state behaviours' calls
    void OnBrandStateEnter();
    void OnIdleStateEnter(int a_stateHash);
    // Entering idle plays a clip drawn from 1 to the last; leaving it plays clip 0.
    void PlaySound(bool a_idleIn);

protected:
    // Without an animator set in the template it drives the one on its own object.
    void OnCreate() override;
    void OnFrame() override;

private:
    void SetBool(std::string_view a_parameter, bool a_value);
    [[nodiscard]] bool GetBool(std::string_view a_parameter) const;
    void Play(std::size_t a_clip);

    engine::Ref<engine::Animator> m_animator;
    std::shared_ptr<engine::Material> m_materialToChange{};
    float m_timeShowingLogo{};
    float m_timeOnIdle{};
    engine::Ref<engine::AudioSource> m_audioSource;
    std::vector<std::shared_ptr<engine::AudioClip>> m_pimboClips{};
    float m_timeToContinue{};
    bool m_firstState{true};
};

// The state behaviours of the mini character's controller; each finds the widget on the animator's
// object the first time it runs and keeps it.
class ZVKMinipimboStateBehaviour : public engine::AnimatorStateBehaviour {
protected:
    [[nodiscard]] ZVKMinipimboHome* Minipimbo(engine::AnimatorStateMachine& a_animator);

private:
    engine::Ref<ZVKMinipimboHome> m_minipimbo;
};

// The logo state.
class ZVKMinipimboBrandState final : public ZVKMinipimboStateBehaviour {
public:
    void OnStateEnter(engine::AnimatorStateMachine& a_animator, const engine::AnimatorStateInfo&, int) override;
};

// The idle state.
class ZVKMinipimboIdleState final : public ZVKMinipimboStateBehaviour {
public:
    void OnStateEnter(engine::AnimatorStateMachine& a_animator, const engine::AnimatorStateInfo& a_info, int) override;
};

// Entering idle.
class ZVKMinipimboIdleInState final : public ZVKMinipimboStateBehaviour {
public:
    void OnStateEnter(engine::AnimatorStateMachine& a_animator, const engine::AnimatorStateInfo&, int) override;
};

// Leaving idle.
class ZVKMinipimboIdleOutState final : public ZVKMinipimboStateBehaviour {
public:
    void OnStateEnter(engine::AnimatorStateMachine& a_animator, const engine::AnimatorStateInfo&, int) override;
};

// Registers the four behaviours under their class names.
void RegisterMinipimboBehaviours();

} // namespace home
