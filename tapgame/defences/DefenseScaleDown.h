#pragma once

#include <array>
#include <memory>

#include "tapgame/defences/ScaleDownBehaviour.h"
#include "tapgame/defences/TimedDefense.h"

namespace tapgame {

// Which list of shrink sounds a sound comes from.
enum class ScaleState : int { ScaleDown = 0, ScaleUp = 1 };

// Shrink: for 10 s of every 17.5 (from 5 s of play on) every character shrinks to 0.4 of its size and
// runs faster the smaller it is; then it grows back.
//
//   DefenseScaleDown shrink;       // its bundles load in the game's query
//
// Main thread only; identity type.
class DefenseScaleDown final : public TimedDefense {
public:
    static constexpr float FIRST_ACTIVATION = 5.0f;
    static constexpr float TIME_BETWEEN_ACTIVATIONS = 17.5f;
    static constexpr float DURATION = 10.0f;

    DefenseScaleDown();
    ~DefenseScaleDown() override;

    [[nodiscard]] DefenseType WhatDefense() const override { return DefenseType::Shrink; }
    // The three effects and the eight sounds, each into its own place.
    services::AssetBundleQuery& PreloadNeededAssets(services::AssetBundleQuery& a_query) override;
    // Only the active period ends: the count goes on from where it stood.
    void KillAndRestart() override { SetActive(false); }

    // A new shrink of the current activation, for a character split off a shrunk one; null before the
    // first activation.
    [[nodiscard]] std::shared_ptr<ScaleDownBehaviour> AddClone();
    // One of the state's four sounds, at a volume and a pitch drawn from 0.9 to 1.1.
    void PlayRandomSound(ScaleState a_state) const;

    // The group of the current or last activation; null before the first.
    [[nodiscard]] const BehaviourGroup<ScaleDownBehaviour>* Group() const noexcept {
        return m_scaleDownBehaviourGroup.get();
    }

protected:
    void OnActivate() override;
    void OnDeactivate() override;

private:
    std::shared_ptr<BehaviourGroup<ScaleDownBehaviour>> m_scaleDownBehaviourGroup{};
    ShrinkEffects m_effects{};
    std::array<Clip, 4> m_scaleDown{};
    std::array<Clip, 4> m_scaleUp{};
};

} // namespace tapgame
