#include "tapgame/defences/DefenseTranslator.h"

#include <stdexcept>
#include <string>

#include "tapgame/defences/Defense.h"
#include "tapgame/defences/DefenseBite.h"
#include "tapgame/defences/DefenseCompoundShield.h"
#include "tapgame/defences/DefenseMatrioshka.h"
#include "tapgame/defences/DefenseRubberDuck.h"
#include "tapgame/defences/DefenseScaleDown.h"
#include "tapgame/defences/DefenseVelocityUp.h"
#include "tapgame/defences/DefenseZigZag.h"
#include "tapgame/defences/DefenseZombie.h"
#include "tapgame/defences/TimedDefense.h"

namespace tapgame {
namespace {

// Seconds of game time of each timed defence: first activation, time between activations, duration.
struct Timing {
    float m_firstActivation{};
    float m_timeBetweenActivations{};
    float m_duration{};
};
constexpr Timing REVERSE_TIMING{10.0f, 27.0f, 12.0f};
constexpr Timing INK_TIMING{10.0f, 25.0f, 0.0f};

// A defence of the frame with its id and its timer, whose effect comes with the defence's own class: it
// needs no assets and changes no character, so that a game counts, pauses and restarts it like any
// other. Each defence's class takes its row below when it is built.
class TimedDefenseOfTheFrame final : public TimedDefense {
public:
    TimedDefenseOfTheFrame(DefenseType a_type, Timing a_timing)
        : TimedDefense(a_timing.m_firstActivation, a_timing.m_timeBetweenActivations, a_timing.m_duration),
          m_type(a_type) {}
    [[nodiscard]] DefenseType WhatDefense() const override { return m_type; }
    void KillAndRestart() override {
        SetAccumulatedTime(0.0f);
        SetActive(false);
    }

protected:
    void OnActivate() override {}
    void OnDeactivate() override {}

private:
    DefenseType m_type;
};

} // namespace

std::unique_ptr<IDefense> DefenseTranslator::Translate(DefenseType a_type) {
    switch (a_type) {
    case DefenseType::None:
        return nullptr;
    case DefenseType::Zombie:
        return std::make_unique<DefenseZombie>();
    case DefenseType::Shrink:
        return std::make_unique<DefenseScaleDown>();
    case DefenseType::Bite:
        return std::make_unique<DefenseBite>();
    case DefenseType::CompoundShield:
        return std::make_unique<DefenseCompoundShield>();
    case DefenseType::SpeedUp:
        return std::make_unique<DefenseVelocityUp>();
    case DefenseType::RubberDuck:
        return std::make_unique<DefenseRubberDuck>();
    case DefenseType::Matrioshka:
        return std::make_unique<DefenseMatrioshka>();
    case DefenseType::Reverse:
        return std::make_unique<TimedDefenseOfTheFrame>(a_type, REVERSE_TIMING);
    case DefenseType::Ink:
        return std::make_unique<TimedDefenseOfTheFrame>(a_type, INK_TIMING);
    case DefenseType::ZigZag:
        return std::make_unique<DefenseZigZag>();
    }
    throw std::out_of_range("DefenseTranslator::Translate: defence id " + std::to_string(static_cast<int>(a_type)) +
                            " is out of the range of valid values (0 to 10). Parameter name: a_type");
}

} // namespace tapgame
