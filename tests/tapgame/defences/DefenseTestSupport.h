#pragma once
// Test helpers for the defences: a defence of each timer scheme that notes the game time of its
// switches, and a fixture with a main game and characters on the tap-game frame's AR rig that plays
// frames of a quarter of a second.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "services/ar/ARManager.h"
#include "services/assetbundles/AssetBundleQuery.h"
#include "tapgame/defences/TimedConditionedDefense.h"
#include "tapgame/defences/TimedDefense.h"
#include "tapgame/games/MainGameModel.h"
#include "tapgame/pimbo/MainGamePimboModel.h"
#include "tests/tapgame/pimbo/PimboTestSupport.h"

namespace tapgame::test {

// The game time of a defence's switches, in seconds.
struct Switches {
    std::vector<float> m_activations{};
    std::vector<float> m_deactivations{};
};

class RecordingTimedDefense final : public TimedDefense {
public:
    RecordingTimedDefense(const float& a_clock, float a_firstActivation, float a_timeBetweenActivations,
                          float a_duration)
        : TimedDefense(a_firstActivation, a_timeBetweenActivations, a_duration), m_clock(a_clock) {}

    [[nodiscard]] DefenseType WhatDefense() const override { return DefenseType::Zombie; }
    void KillAndRestart() override {}
    [[nodiscard]] const Switches& Seen() const noexcept { return m_switches; }
    [[nodiscard]] int OwnSteps() const noexcept { return m_ownSteps; }

protected:
    void OnActivate() override { m_switches.m_activations.push_back(m_clock); }
    void OnDeactivate() override { m_switches.m_deactivations.push_back(m_clock); }
    // Counts only frames in which the timed step has already run, so it sees the switch of its frame.
    void AfterTimedStep() override { ++m_ownSteps; }

private:
    const float& m_clock;
    Switches m_switches{};
    int m_ownSteps{};
};

class RecordingConditionedDefense final : public TimedConditionedDefense {
public:
    RecordingConditionedDefense(const float& a_clock, float a_firstActivation, float a_timeToActivate)
        : TimedConditionedDefense(a_firstActivation, a_timeToActivate), m_clock(a_clock) {}

    [[nodiscard]] DefenseType WhatDefense() const override { return DefenseType::Bite; }
    void KillAndRestart() override {}
    [[nodiscard]] const Switches& Seen() const noexcept { return m_switches; }

protected:
    void OnActivate() override { m_switches.m_activations.push_back(m_clock); }

private:
    const float& m_clock;
    Switches m_switches{};
};

class DefenseFixture : public PimboFixture {
protected:
    ~DefenseFixture() override { MainGameModel::SetSlowdownSpeed(1.0f); }

    std::unique_ptr<MainGameModel> NewMainGame() {
        return std::make_unique<MainGameModel>(m_navigator, std::make_unique<services::ARManager>(), m_authentication,
                                               nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    }

    // Frames of play until a_seconds of real time have passed, each running a_step after the engine's.
    template <typename Step> void Play(float a_seconds, Step&& a_step) {
        const float end = m_clock + a_seconds;
        while (m_clock < end - 1e-4f) {
            m_runtime.Step(FRAME);
            m_clock += static_cast<float>(FRAME);
            a_step();
        }
    }

    // A character of the game, started: its stack is initialised.
    std::shared_ptr<MainGamePimboModel> GamePimbo(MainGameModel& a_game) {
        Pimbo& pimbo = NewPimbo(nullptr);
        std::shared_ptr<MainGamePimboModel> character = a_game.PimboModel(pimbo);
        pimbo.Construct(character);
        m_runtime.Step(FRAME);
        return character;
    }

    // The real time played, in seconds.
    float m_clock{};
};

} // namespace tapgame::test
