#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorStateBehaviour.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/AssetRef.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/json/FieldList.h"
#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"
#include "frame/mvvm/ZVKViewPart.h"
#include "tournament/results/ZVKResultGameAnimationModel.h"

namespace tournament {

// The winner or loser animation that carries the logged player's photo on a material, with the state's
// sound, and tells its model once the animation is nearly over.
//
//   part.Construct(resultModel.GetAnimationModel());   // the photo is fetched when the part starts
//
// Its animator's states carry the hooks below: "ZVKResultGameStateDefine" plays the sound of the first
// state entered, "Game_Resolution_Winner" and "Game_Resolution_Loser" give the end notice. Main thread only.
class ZVKMonoResultGameAnimation final
    : public engine::CopyableComponent<ZVKMonoResultGameAnimation, frame::ZVKViewPart<ZVKResultGameAnimationModel>> {
public:
    ZVKMonoResultGameAnimation() = default;

    static auto SerializedFields() {
        using engine::json::Field;
        using Self = ZVKMonoResultGameAnimation;
        return engine::json::FieldList(
            Field("m_winerStateName", &Self::m_winerStateName), Field("m_loserStateName", &Self::m_loserStateName),
            Field("m_animator", &Self::m_animator), Field("m_photoMaterial", &Self::m_photoMaterial),
            Field("m_placeholder", &Self::m_placeholder), Field("m_winerClip", &Self::m_winerClip),
            Field("m_loserClip", &Self::m_loserClip), Field("m_audioSource", &Self::m_audioSource));
    }

    // Registers the state hooks under their names, for the part's controller.
    static void RegisterStateBehaviours();

    // The winner's clip for the winner state's hash, the loser's for the loser's; anything else is silent.
    void PlayAudio(int a_stateHash);
    void NotifiEndAnim() const;

protected:
    void OnFirstRun() override;

private:
    void ShowPhoto(const ZVKResultGameAnimationModel::Texture& a_photo);

    std::string m_winerStateName{};
    std::string m_loserStateName{};
    engine::Ref<engine::Animator> m_animator;
    std::shared_ptr<engine::Material> m_photoMaterial{};
    std::shared_ptr<engine::Texture2D> m_placeholder{};
    engine::AssetRef<engine::AudioClip> m_winerClip;
    engine::AssetRef<engine::AudioClip> m_loserClip;
    engine::Ref<engine::AudioSource> m_audioSource;
    std::function<void()> m_onAnimatorNotified{};
};

// Plays the sound of the first state it is entered with; later entries do nothing.
class ZVKResultGameStateDefine final : public engine::AnimatorStateBehaviour {
public:
    void OnStateEnter(engine::AnimatorStateMachine& a_animator, const engine::AnimatorStateInfo& a_state,
                      int a_layerIndex) override;

private:
    engine::Ref<ZVKMonoResultGameAnimation> m_resultGame{};
    bool m_entered{};
};

// Tells the part, on every step of its state past 70 % of the state on layer 0, that the animation ends.
class Game_Resolution_Winner : public engine::AnimatorStateBehaviour {
public:
    static constexpr float END_NOTICE_TIME{0.7f};

    void OnStateUpdate(engine::AnimatorStateMachine& a_animator, const engine::AnimatorStateInfo& a_state,
                       int a_layerIndex) override;
};

// The loser's state gives the same notice.
class Game_Resolution_Loser final : public Game_Resolution_Winner {};

} // namespace tournament
