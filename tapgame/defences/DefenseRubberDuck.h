#pragma once

#include <array>
#include <memory>

#include "engine/core/Ref.h"
#include "tapgame/defences/AlwaysOnDefense.h"
#include "tapgame/defences/RubberDuckBehaviour.h"

namespace engine {
class AudioSource;
struct AudioClip;
class Template;
} // namespace engine

namespace tapgame {

// RubberDuck: from the first frame of play every hit on the rival's Pimbo squeaks, higher the smaller
// the character is, and a new squeak cuts the last one short.
//
//   duck.OnTap(0.4f);   // a shrunk character: 2.5 times the pitch
//
// Main thread only; identity type.
class DefenseRubberDuck final : public AlwaysOnDefense<RubberDuckBehaviour> {
public:
    DefenseRubberDuck();
    ~DefenseRubberDuck() override;

    [[nodiscard]] DefenseType WhatDefense() const override { return DefenseType::RubberDuck; }
    // The duck effect and the six squeaks, each into its own place whatever order they arrive in.
    services::AssetBundleQuery& PreloadNeededAssets(services::AssetBundleQuery& a_query) override;

    // Stops the last squeak and plays one of the six, drawn at random, at (1 / a_scale) times a pitch
    // and at a volume each drawn from 0.9 to 1.1. Nothing before the game initialised the defence; a
    // squeak whose sound did not arrive only stops the last one.
    void OnTap(float a_scale);
    // The source of the last squeak; null before the first and once it is gone.
    [[nodiscard]] engine::AudioSource* LastSqueak() const noexcept { return m_audioSource.Get(); }

protected:
    [[nodiscard]] std::shared_ptr<RubberDuckBehaviour> NewBehaviour() override;

private:
    std::array<std::shared_ptr<const engine::AudioClip>, 6> m_duckTapSounds{};
    std::shared_ptr<const engine::Template> m_duckTapParticles{};
    engine::Ref<engine::AudioSource> m_audioSource{};
};

} // namespace tapgame
