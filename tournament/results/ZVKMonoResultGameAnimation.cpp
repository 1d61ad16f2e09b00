/*
 * Joins a result animation to its model in both directions. On its first run the part subscribes
 * to the photo, asks for it and prepares the end notice; from then on the animator drives it. The
 * state hooks hold no link to the part beforehand: they find it on the animator's own object, then
 * have it play a sound or pass the end notice to the model.
 */
#include "tournament/results/ZVKMonoResultGameAnimation.h"

#include "engine/animation/AnimatorBehaviourRegistry.h"
#include "engine/animation/AnimatorHash.h"
#include "engine/animation/AnimatorStateInfo.h"
#include "engine/core/Lifetime.h"
#include "frame/reactive/Listener.h"
#include "frame/reactive/ZVKReactivePropertyExtensions.h"

namespace tournament {
namespace {

ZVKMonoResultGameAnimation* PartOf(engine::AnimatorStateMachine& a_animator) {
    engine::Animator* animator = engine::Animator::Of(a_animator);
    return animator != nullptr ? animator->Object().GetComponent<ZVKMonoResultGameAnimation>() : nullptr;
}

} // namespace

void ZVKMonoResultGameAnimation::RegisterStateBehaviours() {
    engine::AnimatorBehaviourRegistry& registry = engine::AnimatorBehaviourRegistry::Shared();
    registry.Register<ZVKResultGameStateDefine>("ZVKResultGameStateDefine");
    registry.Register<Game_Resolution_Winner>("Game_Resolution_Winner");
    registry.Register<Game_Resolution_Loser>("Game_Resolution_Loser");
}

void ZVKMonoResultGameAnimation::OnFirstRun() {
    // Subscribed before GetPhoto is called, so a photo delivered during that call already reaches
    // ShowPhoto.
    frame::ZVKReactivePropertyExtensions::AddTo(
        Model().Photo().Subscribe(
            frame::Listener<ZVKResultGameAnimationModel::Texture>::Bind<&ZVKMonoResultGameAnimation::ShowPhoto>(*this)),
        Disposables());
    Model().GetPhoto();
    ZVKResultGameAnimationModel& model = Model();
    // The callback captures the model by reference, so it is bound to the model's lifetime and not
    // to the part's.
    m_onAnimatorNotified = engine::BindToLifetime(model.GetLifetime(), [&model] { model.EndAnim(); });
}

void ZVKMonoResultGameAnimation::ShowPhoto(const ZVKResultGameAnimationModel::Texture& a_photo) {
    // An empty photo puts the placeholder on the material.
    if (m_photoMaterial) m_photoMaterial->SetMainTexture(a_photo ? a_photo : m_placeholder);
}

void ZVKMonoResultGameAnimation::PlayAudio(int a_stateHash) {
    engine::AudioSource* source = m_audioSource.Get();
    if (source == nullptr) return;
    const engine::AssetRef<engine::AudioClip>* clip = nullptr;
    // States are compared by the hash of their names; should both names be equal, the second test
    // decides and the loser's clip plays.
    if (a_stateHash == engine::AnimatorHash(m_winerStateName)) clip = &m_winerClip;
    if (a_stateHash == engine::AnimatorHash(m_loserStateName)) clip = &m_loserClip;
    // Leaves before the source is touched, so an unknown state or an unset clip doesn't cut off
    // what is playing.
    if (clip == nullptr || !*clip) return;
    source->SetLoop(false);
    source->SetClip(clip->Shared());
    source->Play();
}

void ZVKMonoResultGameAnimation::NotifiEndAnim() const {
    // Empty until OnFirstRun has run; a notice that comes earlier is dropped.
    if (m_onAnimatorNotified) m_onAnimatorNotified();
}

void ZVKResultGameStateDefine::OnStateEnter(engine::AnimatorStateMachine& a_animator,
                                            const engine::AnimatorStateInfo& a_state, int) {
    if (m_entered) return;
    // Set before the part is looked up, so an entry that finds no part still counts as the first.
    m_entered = true;
    if (ZVKMonoResultGameAnimation* part = PartOf(a_animator)) {
        m_resultGame = *part;
        part->PlayAudio(a_state.ShortNameHash());
    }
}

void Game_Resolution_Winner::OnStateUpdate(engine::AnimatorStateMachine& a_animator, const engine::AnimatorStateInfo&,
                                           int) {
    // Reads layer 0 whatever layer the hook runs on. Exactly 0.7 is still too early, 0.71 gives
    // the notice, and it repeats on each later update, so the model's EndAnim must bear repeated
    // calls.
    if (a_animator.GetCurrentAnimatorStateInfo(0).NormalizedTime() <= END_NOTICE_TIME) return;
    if (const ZVKMonoResultGameAnimation* part = PartOf(a_animator)) part->NotifiEndAnim();
}

} // namespace tournament
