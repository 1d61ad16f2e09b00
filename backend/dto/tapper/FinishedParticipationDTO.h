/*
 * Carries the outcome of one finished tournament game. An object is filled through the
 * six-argument constructor or through the member pointers that Fields() lists for the JSON code,
 * and with no setters it is then only read. The league travels as a plain int and becomes an enum
 * value when it is asked for.
 */
#pragma once

#include <string>

#include "backend/dto/tapper/DailyParticipationPrize.h"
#include "backend/dto/tapper/TournamentLeague.h"
#include "engine/json/FieldList.h"

namespace backend {

// The backend's answer to a participation report, shown by the after-game summary.
class FinishedParticipationDTO {
public:
    FinishedParticipationDTO() = default;
    // The user name stays empty; the try mode builds its local result this way.
    FinishedParticipationDTO(int a_ticketsNumberWin, int a_maxSkill, int a_skill, int a_league, int a_leaguePrize,
                             DailyParticipationPrize a_dailyParticipationPrize)
        : m_ticketsNumberWin(a_ticketsNumberWin), m_maxSkill(a_maxSkill), m_skill(a_skill), m_league(a_league),
          m_leaguePrize(a_leaguePrize), m_dailyParticipationPrize(a_dailyParticipationPrize) {}

    // Fields
    [[nodiscard]] int TicketsNumberWin() const { return m_ticketsNumberWin; }
    [[nodiscard]] int MaxSkill() const { return m_maxSkill; }
    [[nodiscard]] int Skill() const { return m_skill; }
    // The cast makes no range check, so a caller that switches on the result must handle a number
    // without a member. The return type is qualified because inside the class the plain name means
    // this method.
    [[nodiscard]] backend::TournamentLeague TournamentLeague() const {
        return static_cast<backend::TournamentLeague>(m_league);
    }
    [[nodiscard]] const std::string& UserName() const { return m_userName; }
    [[nodiscard]] const DailyParticipationPrize& GetDailyParticipationPrize() const {
        return m_dailyParticipationPrize;
    }

    // JSON form
    static constexpr auto Fields() {
        using engine::json::Field;
        using Self = FinishedParticipationDTO;
        // The strings are the JSON keys and stand apart from the member names, so a member can be
        // renamed freely while a changed key changes the format.
        return engine::json::FieldList(Field("ticketsNumberWin", &Self::m_ticketsNumberWin),
                                       Field("maxSkill", &Self::m_maxSkill), Field("skill", &Self::m_skill),
                                       Field("league", &Self::m_league), Field("leaguePrize", &Self::m_leaguePrize),
                                       Field("userName", &Self::m_userName),
                                       Field("dailyParticipationPrize", &Self::m_dailyParticipationPrize));
    }
    // Compares all seven members, so a result with an empty user name differs from an otherwise
    // equal one that has a name.
    bool operator==(const FinishedParticipationDTO&) const = default;

private:
    int m_ticketsNumberWin{};
    int m_maxSkill{};
    int m_skill{};
    int m_league{};
    // Has no getter; it takes part only in construction, the JSON form and equality.
    int m_leaguePrize{};
    std::string m_userName;
    DailyParticipationPrize m_dailyParticipationPrize;
};

} // namespace backend
