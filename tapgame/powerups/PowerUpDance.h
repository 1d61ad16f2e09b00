#pragma once

#include <functional>
#include <memory>

#include "engine/core/Ref.h"
#include "frame/reactive/ZVKReactiveProperty.h"
#include "tapgame/defences/BehaviourRoster.h"
#include "tapgame/pimbo/BehaviourGroup.h"
#include "tapgame/pimbo/PimboOutfit.h"
#include "tapgame/powerups/PowerUp.h"

namespace engine {
class AudioSource;
class SceneObject;
class Template;
class Transform;
struct AudioClip;
} // namespace engine

namespace frame {
class IDisposable;
}

namespace tapgame {

class DanceBehaviour;

// The Dance: the game music falls silent and a dance song plays; every character puts on the dance
// outfit and dances for 8 s of game time, with dance particles in front of the camera, while every
// defence is paused. Others follow the dance through IsDancing and GenerateListener.
//
//   PowerUpDance dance;    // its bundle loads in the game's query
//   dance.Initialize(game);                                    // every defence now pauses while IsDancing
//   auto listening = PowerUpDance::GenerateListener(transform, [this] { Spin(); }, [this] { Stop(); });
//
// KillAndRestart (the end of the game, a Nuke's strike) ends a dance on the way at once, so that no
// defence stays paused nor the music silent without dancers. Two Dances may run at once: each keeps its
// own time, dancers, song and particles, and the shared flag, the paused defences and the silent music
// last until the last of them ends. Main thread, with a current runtime; identity type.
class PowerUpDance final : public SingleUsePowerUp {
public:
    using Action = std::function<void()>;

    static constexpr float DANCE_TIME = 8.0f;
    // The game music comes back over this long.
    static constexpr float MUSIC_BACK_TIME = 0.35f;
    static constexpr engine::Vector3 PARTICLES_PLACE{0.0f, -0.5f, 9.0f};

    PowerUpDance();
    ~PowerUpDance() override;

    [[nodiscard]] PowerUps WhatPowerUp() const override { return PowerUps::PowerUpDance; }
    services::AssetBundleQuery& PreloadNeededAssets(services::AssetBundleQuery& a_query) override;
    // Adds the pause condition to every defence and makes the dancing flag anew.
    void Initialize(MainGameModel& a_mainGameModel) override;
    void Activate() override;
    // Counts the time danced and ends the dance once it is over 8 s.
    void Update() override;
    void KillAndRestart() override;

    // Whether any dance runs; false before any Dance was initialised.
    [[nodiscard]] static bool IsDancing();
    // Runs a_onDance when a dance starts (at once when one already runs) and a_onEndDance when it ends,
    // until the handle is disposed; null while no Dance was ever initialised. The transform is not used.
    [[nodiscard]] static std::shared_ptr<frame::IDisposable> GenerateListener(engine::Transform* a_transform,
                                                                              Action a_onDance, Action a_onEndDance);

    // The dancers' calls.
    [[nodiscard]] std::shared_ptr<DanceBehaviour> NewDancer();
    void RemoveDancer(const DanceBehaviour& a_dancer);

    // Whether this Dance's own dance runs.
    [[nodiscard]] bool OwnDanceRuns() const noexcept { return m_dancing; }
    [[nodiscard]] float TimeDanced() const noexcept { return m_timeDanced; }
    [[nodiscard]] engine::SceneObject* DancingParticles() const noexcept { return m_dancingParticles.Get(); }
    [[nodiscard]] engine::AudioSource* Song() const noexcept { return m_source.Get(); }
    // The dancers whose characters live, in the order they joined.
    [[nodiscard]] const BehaviourRoster<DanceBehaviour>& Dancers() const noexcept { return m_dancers; }

private:
    void EndDance();
    // Animation off and the main outfit back for a dance's dancers, then out of their characters' stacks;
    // the shared flag falls in between when asked.
    static void Retire(const BehaviourRoster<DanceBehaviour>::Members& a_dancers, bool a_lowerFlag);
    void StopSong();
    void DestroyParticles();

    inline static std::shared_ptr<frame::ZVKReactiveProperty<bool>> s_dancing{};
    // The Dances whose dance runs; s_dancing is true while there is one.
    inline static int s_dancesRunning{};

    MainGameModel* m_mainGameModel{};
    PimboOutfit m_dancingOutfit{};
    std::shared_ptr<const engine::AudioClip> m_song{};
    engine::Ref<engine::AudioSource> m_source{};
    std::shared_ptr<const engine::Template> m_dancingParticlesTemplate{};
    engine::Ref<engine::SceneObject> m_dancingParticles{};
    std::shared_ptr<BehaviourGroup<DanceBehaviour>> m_behaviourGroup{};
    BehaviourRoster<DanceBehaviour> m_dancers;
    float m_timeDanced{};
    bool m_dancing{};
};

} // namespace tapgame
