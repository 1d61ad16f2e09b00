#pragma once

#include <array>
#include <memory>

#include "tapgame/defences/AlwaysOnDefense.h"
#include "tapgame/defences/VelocityUpBehaviour.h"

namespace engine {
struct AudioClip;
class Template;
} // namespace engine

namespace tapgame {

// SpeedUp: from the first frame of play the rival's Pimbo is faster, the more so the fewer accessories
// with a defence the rival wears, and whooshes off after each stop.
//
//   DefenseVelocityUp speedUp;            // alone in the outfit: 1.8 once initialised
//   speedUp.SpeedModifier();              // the factor every VelocityUpBehaviour reads
//
// Main thread only; identity type.
class DefenseVelocityUp final : public AlwaysOnDefense<VelocityUpBehaviour> {
public:
    // The factor with no, one and two other slots empty.
    static constexpr float MIN_SPEED = 1.2f;
    static constexpr float MEDIUM_SPEED = 1.4f;
    static constexpr float MAX_SPEED = 1.8f;

    DefenseVelocityUp();
    ~DefenseVelocityUp() override;

    [[nodiscard]] DefenseType WhatDefense() const override { return DefenseType::SpeedUp; }
    // The speed effect and the four whooshes, each into its own place whatever order they arrive in.
    services::AssetBundleQuery& PreloadNeededAssets(services::AssetBundleQuery& a_query) override;

    // The speed factor of this game, fixed at initialisation; 1 before.
    [[nodiscard]] float SpeedModifier() const noexcept { return m_speedModifier; }
    void SetSpeedModifier(float a_speedModifier) noexcept { m_speedModifier = a_speedModifier; }
    // One of the whooshes, drawn at random, at a pitch drawn from 0.9 to 1.1.
    void PlayRandomSound();

protected:
    // Fixes the factor by the empty slots of the game's defences.
    void Initialization(MainGameModel& a_mainGameModel) override;
    [[nodiscard]] std::shared_ptr<VelocityUpBehaviour> NewBehaviour() override;

private:
    float m_speedModifier{1.0f};
    std::shared_ptr<const engine::Template> m_speedParticles{};
    std::array<std::shared_ptr<const engine::AudioClip>, 4> m_audioClips{};
};

} // namespace tapgame
