#pragma once

#include <array>
#include <memory>

#include "engine/core/Ref.h"
#include "tapgame/defences/BehaviourRoster.h"
#include "tapgame/defences/CompoundShieldBehaviour.h"
#include "tapgame/defences/TimedConditionedDefense.h"

namespace tapgame {

// Which sound of the shield plays.
enum class CompoundShieldState : int { Activation = 0, Deactivation = 1, DestroyPart = 2 };

// CompoundShield: at 7 s of play, and 25 s after each shield has broken, the hat of every character
// launches six parts that orbit it; the character cannot be hit until all of them are. An energy hum
// loops while a shield stands.
//
//   DefenseCompoundShield shield;   // its bundle loads in the game's query
//
// Main thread only; identity type.
class DefenseCompoundShield final : public TimedConditionedDefense {
public:
    static constexpr float FIRST_ACTIVATION = 7.0f;
    static constexpr float TIME_TO_ACTIVATE = 25.0f;
    static constexpr float LOOP_VOLUME = 0.5f;

    DefenseCompoundShield();
    ~DefenseCompoundShield() override;

    [[nodiscard]] DefenseType WhatDefense() const override { return DefenseType::CompoundShield; }
    // The shield and its five sounds, each into its own place.
    services::AssetBundleQuery& PreloadNeededAssets(services::AssetBundleQuery& a_query) override;
    void KillAndRestart() override;

    // The shield is broken or its character gone; the last one ends the defence and its hum.
    void ShieldDestroyed(const CompoundShieldBehaviour& a_shield);
    // A new shield of the current activation, for a character split off a shielded one; null before the
    // first activation.
    [[nodiscard]] std::shared_ptr<CompoundShieldBehaviour> GetNewBehaviour();
    // Each at a volume and a pitch drawn from 0.9 to 1.1; the deactivation also stops the hum.
    void PlayStateSound(CompoundShieldState a_state);
    void PlayLoopSound();
    void StopLoopSound();

    [[nodiscard]] const BehaviourRoster<CompoundShieldBehaviour>& Shields() const noexcept { return m_shieldList; }
    [[nodiscard]] engine::AudioSource* LoopSound() const noexcept { return m_loopAudioSource.Get(); }

protected:
    void OnActivate() override;

private:
    std::shared_ptr<BehaviourGroup<CompoundShieldBehaviour>> m_behaviourGroup{};
    BehaviourRoster<CompoundShieldBehaviour> m_shieldList;
    std::shared_ptr<const engine::Template> m_shield{};
    std::array<Clip, 5> m_sounds{};
    engine::Ref<engine::AudioSource> m_loopAudioSource{};
};

} // namespace tapgame
