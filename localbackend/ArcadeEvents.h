#pragma once
// The embedded backend's arcade: one world of five levels, one per arcade game, with a bronze, a silver and a
// gold medal each.
//
//   ArcadeEvents arcade(settings.m_arcade);
//   arcade.AddTo(events);
//
// Events: "Arcade_GetMyArcadeProfile" (the world with its unlocked level, the thresholds, the medals each
// level needs and the played levels) and "Arcade_LevelCompleted" (world 1, level 1 to the unlocked one and
// a score from 0: keeps the best and the last score, wins the medals of the score and Dudid for each medal
// step reached for the first time). Level k needs k − 1 bronze medals in the world; the unlocked level is
// one more than the levels holding bronze, 6 once all five do. Each accepted report writes one log line.
// Main thread.

#include <cstdint>

#include "localbackend/EmbeddedBackendSettings.h"
#include "localbackend/EventTable.h"

namespace localbackend {

class ArcadeEvents {
public:
    static constexpr std::int32_t WORLD = 1;
    static constexpr std::int32_t LEVELS = 5;

    explicit ArcadeEvents(const ArcadeSettings& a_settings) : m_settings(a_settings) {}
    ArcadeEvents(const ArcadeEvents&) = delete;
    ArcadeEvents& operator=(const ArcadeEvents&) = delete;

    void AddTo(EventTable& a_table) const;
    // The medals a score wins on a level (MedalType: None 0, Bronze 1, Silver 2, Gold 3).
    [[nodiscard]] std::int32_t MedalOf(std::int32_t a_level, std::int32_t a_score) const;
    [[nodiscard]] static std::int32_t LevelUnlocked(const Account& a_account);
    // The medals of every level together, as {"bronze", "silver", "gold"}.
    [[nodiscard]] static Json MedalsTotal(const Account& a_account);

private:
    [[nodiscard]] Json Profile(const Account& a_account) const;
    [[nodiscard]] Json LevelCompleted(EventCall& a_call) const;
    [[nodiscard]] Json TapsToMedal() const;

    const ArcadeSettings& m_settings;
};

} // namespace localbackend
