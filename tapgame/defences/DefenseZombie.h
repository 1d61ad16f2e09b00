#pragma once

#include <array>
#include <memory>

#include "engine/core/Ref.h"
#include "tapgame/defences/BehaviourRoster.h"
#include "tapgame/defences/TimedDefense.h"
#include "tapgame/defences/ZombieBehaviour.h"

namespace engine {
class SceneObject;
}

namespace tapgame {

// Zombie: for 8 s of every 32 (from 8 s of play on) every character turns into a zombie that chases the
// centre of the player's view; one the camera sees bites points off the score, more with each bite,
// until the player looks away. A hint tells the first three times not to look at it.
//
//   DefenseZombie zombie;          // its bundles load in the game's query
//   zombie.GetSpeed();             // 0.65 alone, 0.13 per zombie when there are several
//
// Main thread only; identity type.
class DefenseZombie final : public TimedDefense {
public:
    static constexpr float FIRST_ACTIVATION = 8.0f;
    static constexpr float TIME_BETWEEN_ACTIVATIONS = 32.0f;
    static constexpr float DURATION = 8.0f;
    // The speed factor of a lone zombie; several share SPEED_SHARE of it each.
    static constexpr float ALONE_SPEED = 0.65f;
    static constexpr float SPEED_SHARE = 0.2f;
    // How far from the player the zombies aim, and how far apart on the screen several aim.
    static constexpr float TARGET_DEPTH = 6.0f;
    static constexpr float TARGET_RING_RADIUS = 0.3f;

    DefenseZombie();
    ~DefenseZombie() override;

    [[nodiscard]] DefenseType WhatDefense() const override { return DefenseType::Zombie; }
    // The costume, teeth, effects, overlay and hint, and the sounds, each into its own place.
    services::AssetBundleQuery& PreloadNeededAssets(services::AssetBundleQuery& a_query) override;
    void KillAndRestart() override;

    // A bite of a_damage points: the score loses them, and stays at 0 when it would drop below.
    void OnBite(int a_damage);
    // A new zombie of the current activation, for a character split off a zombie; null before the first.
    [[nodiscard]] std::shared_ptr<ZombieBehaviour> AddClone();
    void RemoveZombieFromList(const ZombieBehaviour& a_zombie);
    [[nodiscard]] float GetSpeed() const;
    // One of the growls, as it comes; its source, or null.
    engine::AudioSource* IdleGrowl() const;
    // The clip at a volume and a pitch drawn from 0.9 to 1.1.
    engine::AudioSource* PlaySound(const Clip& a_clip) const { return PlayClip(a_clip, SoundVariation::Varied); }

    // Whether zombies may growl: not until the zombification sound of the activation has played.
    [[nodiscard]] bool CanIdleGrowl() const noexcept { return m_canIdleGrowl; }
    [[nodiscard]] const BehaviourRoster<ZombieBehaviour>& Zombies() const noexcept { return m_zombies; }
    // The hint of the current activation; null when none is shown.
    [[nodiscard]] engine::SceneObject* Hint() const noexcept { return m_infoDontLookAtZombie.Get(); }

protected:
    void OnActivate() override;
    void OnDeactivate() override;
    // Every zombie's target, each frame of play.
    void AfterTimedStep() override;

private:
    void DestroyHint();

    ZombieLooks m_looks{};
    std::shared_ptr<const engine::Template> m_hint{};
    std::shared_ptr<BehaviourGroup<ZombieBehaviour>> m_zombieBehaviourGroup{};
    // The group's members whose characters live.
    BehaviourRoster<ZombieBehaviour> m_zombies;
    engine::Ref<engine::SceneObject> m_infoDontLookAtZombie{};
    Clip m_zombificationAudioClip{};
    std::array<Clip, 9> m_attackAudioClip{};
    std::array<Clip, 3> m_idleAudioClips{};
    bool m_canIdleGrowl{};
};

} // namespace tapgame
