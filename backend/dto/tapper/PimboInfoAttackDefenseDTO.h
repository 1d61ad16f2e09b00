/*
 * Keeps the player's tournament figures together: difficulty, retries, tickets, lives, skill and
 * league. Values arrive through Fields() or the setters, which store them unchecked and
 * independently of each other. The total of lives is worked out on request from the two stored
 * counts, so it follows each change and is not part of the JSON form.
 */
#pragma once

#include <utility>
#include <vector>

#include "backend/dto/player/League.h"
#include "backend/dto/tapper/TicketsNumber.h"
#include "engine/json/FieldList.h"

namespace backend {

// The player's tournament profile for the lobby and the attack set-up.
class PimboInfoAttackDefenseDTO {
public:
    // For example, 3 lives and 2 extra lives give 5.
    [[nodiscard]] int TotalLives() const { return m_lives + m_extraLives; }

    // Fields
    [[nodiscard]] int Difficulty() const { return m_difficulty; }
    // The list is empty by default while Difficulty() is 0, so check its size before using the
    // difficulty as an index.
    [[nodiscard]] const std::vector<int>& DudidByDifficulty() const { return m_dudidByDifficulty; }
    [[nodiscard]] const backend::TicketsNumber& TicketsNumber() const { return m_ticketsNumber; }
    [[nodiscard]] int Lives() const { return m_lives; }
    [[nodiscard]] int ExtraLives() const { return m_extraLives; }
    [[nodiscard]] int MaxSkill() const { return m_maxSkill; }
    [[nodiscard]] int Skill() const { return m_skill; }
    [[nodiscard]] backend::League League() const { return m_league; }

    void SetDifficulty(int a_difficulty) { m_difficulty = a_difficulty; }
    // Replaces the whole list, which ends references to the old elements. The difficulty stays as
    // it was, even if the new list is shorter.
    void SetDudidByDifficulty(std::vector<int> a_dudid) { m_dudidByDifficulty = std::move(a_dudid); }
    void SetTicketsNumber(backend::TicketsNumber a_tickets) { m_ticketsNumber = a_tickets; }
    void SetLives(int a_lives) { m_lives = a_lives; }
    void SetExtraLives(int a_extraLives) { m_extraLives = a_extraLives; }
    void SetMaxSkill(int a_maxSkill) { m_maxSkill = a_maxSkill; }
    void SetSkill(int a_skill) { m_skill = a_skill; }
    void SetLeague(backend::League a_league) { m_league = a_league; }

    // JSON form
    static constexpr auto Fields() {
        using engine::json::Field;
        using Self = PimboInfoAttackDefenseDTO;
        // Lists the stored members only. Changing lives or extraLives is enough to change the
        // total on the receiving side, if it adds them the same way.
        return engine::json::FieldList(
            Field("averageTaps", &Self::m_averageTaps), Field("difficulty", &Self::m_difficulty),
            Field("dudidByDifficulty", &Self::m_dudidByDifficulty), Field("ticketsNumber", &Self::m_ticketsNumber),
            Field("lives", &Self::m_lives), Field("extraLives", &Self::m_extraLives),
            Field("maxSkill", &Self::m_maxSkill), Field("skill", &Self::m_skill), Field("league", &Self::m_league),
            Field("leaguePrize", &Self::m_leaguePrize));
    }
    bool operator==(const PimboInfoAttackDefenseDTO&) const = default;

private:
    // Has neither getter nor setter; it is reached through Fields() and counts in ==. The same
    // holds for m_leaguePrize.
    int m_averageTaps{};
    int m_difficulty{};
    std::vector<int> m_dudidByDifficulty;
    backend::TicketsNumber m_ticketsNumber;
    int m_lives{};
    int m_extraLives{};
    int m_maxSkill{};
    int m_skill{};
    backend::League m_league{backend::League::bronze};
    int m_leaguePrize{};
};

} // namespace backend
