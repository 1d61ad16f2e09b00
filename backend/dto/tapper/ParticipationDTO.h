/*
 * Joins a player with what that player holds in a tournament: prize, tickets, league and a flag
 * for the local player. A row is built in one go by the constructor or piece by piece through the
 * setters, and its JSON form nests the ticket counts and the player as objects of their own.
 */
#pragma once

#include <utility>

#include "backend/dto/player/League.h"
#include "backend/dto/tapper/Tapper_playerDTO.h"
#include "backend/dto/tapper/TicketsNumber.h"
#include "engine/json/FieldList.h"

namespace backend {

// One row of a tournament ranking.
class ParticipationDTO {
public:
    ParticipationDTO() = default;
    ParticipationDTO(float a_prize, backend::TicketsNumber a_ticketsNumber, backend::League a_league, bool a_itsMe,
                     Tapper_playerDTO a_player)
        : m_prize(a_prize), m_ticketsNumber(a_ticketsNumber), m_league(a_league), m_itsMe(a_itsMe),
          m_player(std::move(a_player)) {}

    // Fields
    [[nodiscard]] float Prize() const { return m_prize; }
    // The type is written backend::TicketsNumber because the method of the same name hides it
    // inside the class; League below needs the same.
    [[nodiscard]] const backend::TicketsNumber& TicketsNumber() const { return m_ticketsNumber; }
    [[nodiscard]] backend::League League() const { return m_league; }
    [[nodiscard]] bool ItsMe() const { return m_itsMe; }
    [[nodiscard]] const Tapper_playerDTO& Player() const { return m_player; }

    void SetPrize(float a_prize) { m_prize = a_prize; }
    void SetTicketsNumber(backend::TicketsNumber a_tickets) { m_ticketsNumber = a_tickets; }
    void SetLeague(backend::League a_league) { m_league = a_league; }
    // Sets the flag on this row alone; keeping it to one row of a ranking is up to the caller.
    void SetItsMe(bool a_itsMe) { m_itsMe = a_itsMe; }
    void SetPlayer(Tapper_playerDTO a_player) { m_player = std::move(a_player); }

    // JSON form
    static constexpr auto Fields() {
        using engine::json::Field;
        return engine::json::FieldList(
            Field("prize", &ParticipationDTO::m_prize), Field("ticketsNumber", &ParticipationDTO::m_ticketsNumber),
            Field("league", &ParticipationDTO::m_league), Field("itsMe", &ParticipationDTO::m_itsMe),
            Field("player", &ParticipationDTO::m_player));
    }
    // Compares the nested tickets and player by their own ==, so a change in either makes two rows
    // unequal.
    bool operator==(const ParticipationDTO&) const = default;

private:
    float m_prize{};
    backend::TicketsNumber m_ticketsNumber;
    // The explicit start value gives a default row a named league.
    backend::League m_league{backend::League::bronze};
    bool m_itsMe{};
    Tapper_playerDTO m_player;
};

} // namespace backend
