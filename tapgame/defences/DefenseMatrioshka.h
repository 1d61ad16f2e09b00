#pragma once

#include <array>
#include <memory>

#include "engine/math/Vector3.h"

#include "tapgame/defences/BehaviourRoster.h"
#include "tapgame/defences/MatrioshkaBehaviour.h"
#include "tapgame/defences/TimedConditionedDefense.h"

namespace engine {
class SceneObject;
}

namespace tapgame {

class PimboBehaviourManager;

// Matrioshka: at 5 s of play, and 25 s after each regrouping, every character splits into four sons that
// must each be hit once; the son hit last stays and is the whole character again.
//
//   DefenseMatrioshka matrioshka;   // its bundles load in the game's query
//
// Main thread only; identity type.
class DefenseMatrioshka final : public TimedConditionedDefense {
public:
    static constexpr float FIRST_ACTIVATION = 5.0f;
    static constexpr float TIME_TO_ACTIVATE = 25.0f;
    // The volume of the split and of a son's end.
    static constexpr float LOUD_VOLUME = 2.0f;
    // Seconds the split and the regroup effects stay.
    static constexpr double EFFECT_SECONDS = 2.0;

    DefenseMatrioshka();
    ~DefenseMatrioshka() override;

    [[nodiscard]] DefenseType WhatDefense() const override { return DefenseType::Matrioshka; }
    // The three effects and the nine sounds, each into its own place.
    services::AssetBundleQuery& PreloadNeededAssets(services::AssetBundleQuery& a_query) override;
    void KillAndRestart() override;

    // One son: a new character of the game carrying what the split character's behaviours hand on, with
    // the son's behaviour on top. False, making nothing, while the game cannot make characters.
    bool GeneratePimbo(const PimboBehaviourManager& a_behaviourManager, std::shared_ptr<MatrioshkaSonBehaviour> a_son);
    // A son is gone (hit, or its character destroyed); true when it was the last one, which ends the
    // defence. Its sound plays once per son, however the son goes.
    bool OnDestroyMatrioshka(const MatrioshkaSonBehaviour& a_son);

    [[nodiscard]] const BehaviourRoster<MatrioshkaSonBehaviour>& RemainingMatrioshkas() const noexcept {
        return m_remainingMatrioshkas;
    }

protected:
    void OnActivate() override;

private:
    // A copy of the effect under a_parent at a_position, for EFFECT_SECONDS.
    static void ShowEffect(const std::shared_ptr<const engine::Template>& a_effect, engine::SceneObject* a_parent,
                           engine::Vector3 a_position);

    std::shared_ptr<BehaviourGroup<MatrioshkaBehaviour>> m_matrioshkaBehaviourGroup{};
    BehaviourRoster<MatrioshkaSonBehaviour> m_remainingMatrioshkas;
    std::shared_ptr<const engine::Template> m_initMatrioshkaParticles{};
    std::shared_ptr<const engine::Template> m_tapMatrioshkaParticles{};
    std::shared_ptr<const engine::Template> m_endMatrioshkaParticles{};
    std::array<Clip, 4> m_openAudioClip{};
    std::array<Clip, 4> m_closeAudioClip{};
    Clip m_killAudioClip{};
};

} // namespace tapgame
