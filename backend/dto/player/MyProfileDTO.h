/*
 * Carries the player's totals, money, league and medals from JSON to read-only getters. It has no
 * setters, so a default-built profile shows zeros and the bronze league until the field list fills
 * it.
 */
#pragma once

#include "backend/dto/player/League.h"
#include "backend/dto/player/Medals.h"
#include "engine/json/FieldList.h"

namespace backend {

// The player's own profile summary.
class MyProfileDTO {
public:
    // Fields
    [[nodiscard]] int TappersPlayed() const { return m_tappersPlayed; }
    [[nodiscard]] int Dudid() const { return m_dudid; }
    // A float keeps about seven significant digits: 123456.78 is held as 123456.78125, so round
    // for display and do not test amounts for exact equality.
    [[nodiscard]] float MoneyWon() const { return m_moneyWon; }
    [[nodiscard]] float MoneyPending() const { return m_moneyPending; }
    [[nodiscard]] float MoneyDonated() const { return m_moneyDonated; }
    // The type is written with its namespace because inside the class the plain name League means
    // this method. Medals below needs the same.
    [[nodiscard]] backend::League League() const { return m_league; }
    [[nodiscard]] int Difficulty() const { return m_difficulty; }
    [[nodiscard]] const backend::Medals& Medals() const { return m_medals; }
    [[nodiscard]] int TotalArcadeDudid() const { return m_totalArcadeDudid; }

    // JSON form
    static constexpr auto Fields() {
        using engine::json::Field;
        return engine::json::FieldList(
            Field("tappersPlayed", &MyProfileDTO::m_tappersPlayed), Field("dudid", &MyProfileDTO::m_dudid),
            Field("moneyWon", &MyProfileDTO::m_moneyWon), Field("moneyPending", &MyProfileDTO::m_moneyPending),
            Field("moneyDonated", &MyProfileDTO::m_moneyDonated), Field("league", &MyProfileDTO::m_league),
            Field("difficulty", &MyProfileDTO::m_difficulty), Field("medals", &MyProfileDTO::m_medals),
            Field("totalArcadeDudid", &MyProfileDTO::m_totalArcadeDudid));
    }
    bool operator==(const MyProfileDTO&) const = default;

private:
    int m_tappersPlayed{};
    int m_dudid{};
    float m_moneyWon{};
    float m_moneyPending{};
    float m_moneyDonated{};
    // Bronze has the value 0, so a default-built profile cannot be told from a real bronze player
    // by this field.
    backend::League m_league{backend::League::bronze};
    int m_difficulty{};
    backend::Medals m_medals;
    int m_totalArcadeDudid{};
};

} // namespace backend
