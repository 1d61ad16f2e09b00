/*
 * Shrinks the game's characters on a timer and lets them grow back. The asset query fills the
 * effects and the two sound lists first; each activation then hands out a behaviour group whose
 * members get those effects and a link to this defence. Deactivation tells the same group to grow
 * back but keeps the pointer, so a clone can still be drawn from it afterwards.
 */
#include "tapgame/defences/DefenseScaleDown.h"

#include <string>
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/core/Template.h"
#include "tapgame/defences/DefenseAssetRequests.h"

namespace tapgame {
namespace {

constexpr std::string_view EFFECTS_BUNDLE = "geb_c3_s1_i2";
constexpr std::string_view SHRINK_SOUND_BUNDLE = "ab_c3_s1_i2";
constexpr std::array<std::string_view, 4> SHRINK_SOUNDS{"Encoger_down_1", "Encoger_down_2", "Encoger_down_3",
                                                        "Encoger_down_4"};
constexpr std::array<std::string_view, 4> GROW_SOUNDS{"Encoger_up_1", "Encoger_up_2", "Encoger_up_3", "Encoger_up_4"};

} // namespace

DefenseScaleDown::DefenseScaleDown() : TimedDefense(FIRST_ACTIVATION, TIME_BETWEEN_ACTIVATIONS, DURATION) {}

DefenseScaleDown::~DefenseScaleDown() = default;

services::AssetBundleQuery& DefenseScaleDown::PreloadNeededAssets(services::AssetBundleQuery& a_query) {
    const engine::Lifetime& lifetime = GetLifetime();
    const std::string effects(EFFECTS_BUNDLE);
    DefenseAssetRequests::IntoPlaces<engine::AudioClip>(a_query, lifetime, std::string(SHRINK_SOUND_BUNDLE),
                                                        SHRINK_SOUNDS, m_scaleDown);
    // The grow sounds are asked of the effects bundle; only the shrink sounds have a bundle of
    // their own.
    DefenseAssetRequests::IntoPlaces<engine::AudioClip>(a_query, lifetime, effects, GROW_SOUNDS, m_scaleUp);
    DefenseAssetRequests::Into<engine::Template>(a_query, lifetime, effects, "Shrink_Activation",
                                                 m_effects.m_activation);
    DefenseAssetRequests::Into<engine::Template>(a_query, lifetime, effects, "Shrink_Idle", m_effects.m_idle);
    DefenseAssetRequests::Into<engine::Template>(a_query, lifetime, effects, "Shrink_Deactivation",
                                                 m_effects.m_deactivation);
    return a_query;
}

void DefenseScaleDown::OnActivate() {
    HandOut(m_scaleDownBehaviourGroup,
            [this] { return std::make_shared<ScaleDownBehaviour>(DefenseLink<DefenseScaleDown>(*this), m_effects); });
    PlayRandomSound(ScaleState::ScaleDown);
}

void DefenseScaleDown::OnDeactivate() {
    PlayRandomSound(ScaleState::ScaleUp);
    // With no activation so far there is no group, and only the sound is played.
    if (m_scaleDownBehaviourGroup)
        m_scaleDownBehaviourGroup->DoForAll([](ScaleDownBehaviour& a_shrink) { a_shrink.ScaleUpAndKill(); });
}

std::shared_ptr<ScaleDownBehaviour> DefenseScaleDown::AddClone() {
    if (!m_scaleDownBehaviourGroup) return nullptr;
    // The cast is unchecked; it holds because the factory given in OnActivate makes nothing but
    // ScaleDownBehaviour.
    return std::static_pointer_cast<ScaleDownBehaviour>(m_scaleDownBehaviourGroup->GetNew());
}

void DefenseScaleDown::PlayRandomSound(ScaleState a_state) const {
    // Every state but ScaleDown draws from the grow list.
    PlayClip(RandomClip(a_state == ScaleState::ScaleDown ? m_scaleDown : m_scaleUp), SoundVariation::Varied);
}

} // namespace tapgame
