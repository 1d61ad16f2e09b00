#pragma once

#include <array>
#include <memory>

#include "engine/core/Ref.h"
#include "tapgame/defences/BehaviourRoster.h"
#include "tapgame/defences/BiteBehaviour.h"
#include "tapgame/defences/TimedConditionedDefense.h"

namespace engine {
class SceneObject;
}

namespace tapgame {

// Bite: at 9 s of play, and 30 s after each bite has ended, the pet of every character sprints at the
// player and bites onto the screen, locking the power-ups until the player shakes it off. The bite
// ends when the last pet is home. A hint tells the first three times to shake the phone.
//
//   DefenseBite bite;              // its bundles load in the game's query
//
// Main thread only; identity type.
class DefenseBite final : public TimedConditionedDefense {
public:
    static constexpr float FIRST_ACTIVATION = 9.0f;
    static constexpr float TIME_TO_ACTIVATE = 30.0f;
    // How far beyond the camera's near plane the pets bite, how fast they run, and the shake frames
    // after which a pet lets go.
    static constexpr float DISTANCE_TO_CAMERA = 0.35f;
    static constexpr float SPEED = 5.0f;
    static constexpr int SHAKE_TO_UNHOOK = 60;
    // How far apart on the screen several pets bite.
    static constexpr float TARGET_RING_RADIUS = 0.325f;

    DefenseBite();
    ~DefenseBite() override;

    [[nodiscard]] DefenseType WhatDefense() const override { return DefenseType::Bite; }
    // The blocks, slobber and hint, and the twelve sounds, each into its own place.
    services::AssetBundleQuery& PreloadNeededAssets(services::AssetBundleQuery& a_query) override;
    void KillAndRestart() override;

    // The bite has ended; the last one to end ends the defence.
    void RemoveBite(const BiteBehaviour& a_oldBite);
    // The bite has let go of the screen (or its character is gone): the power-ups are free again unless
    // another pet still bites.
    void ReleaseScreen(const BiteBehaviour& a_bite);
    void LockPowerUps(bool a_locked) const;
    // A new bite of the current activation, for a character split off a biting one; null before the
    // first activation.
    [[nodiscard]] std::shared_ptr<BiteBehaviour> NewBite();
    // The clip of the state's list at a_index, or one drawn at random, at a volume and a pitch drawn
    // from 0.9 to 1.1.
    void PlaySound(BiteState a_state, int a_index) const;
    void PlayRandomSound(BiteState a_state) const;

    [[nodiscard]] const BehaviourRoster<BiteBehaviour>& Bites() const noexcept { return m_bites; }
    [[nodiscard]] engine::SceneObject* Hint() const noexcept { return m_infoShakeToUnHook.Get(); }

protected:
    void OnActivate() override;
    // Every bite's target, each frame of play.
    void AfterConditionedStep() override;

private:
    [[nodiscard]] const std::array<Clip, 4>& SoundsOf(BiteState a_state) const;

    BiteBlocks m_blocks{};
    std::shared_ptr<const engine::Template> m_hint{};
    std::shared_ptr<BehaviourGroup<BiteBehaviour>> m_biteBehaviourGroup{};
    BehaviourRoster<BiteBehaviour> m_bites;
    engine::Ref<engine::SceneObject> m_infoShakeToUnHook{};
    std::array<Clip, 4> m_runAudioClips{};
    std::array<Clip, 4> m_biteAudioClips{};
    std::array<Clip, 4> m_unHookAudioClips{};
};

} // namespace tapgame
