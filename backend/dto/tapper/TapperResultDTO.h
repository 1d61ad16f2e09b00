/*
 * Holds what a finished tournament brought the player: retries, power-ups, tickets and money. It
 * is filled by the constructor or through Fields() and then only read. Whether the player has won
 * is not stored but derived from the prize, so the two cannot disagree.
 */
#pragma once

#include <utility>
#include <vector>

#include "backend/dto/store/StoreItemIdentifier.h"
#include "backend/dto/tapper/TicketsNumber.h"
#include "engine/json/FieldList.h"

namespace backend {

// A finished tournament's pending result, shown by the result screen.
class TapperResultDTO {
public:
    TapperResultDTO() = default;
    TapperResultDTO(int a_dudid, std::vector<StoreItemIdentifier> a_powerUps, backend::TicketsNumber a_ticketsNumber,
                    float a_prize)
        : m_dudid(a_dudid), m_powerUps(std::move(a_powerUps)), m_ticketsNumber(a_ticketsNumber), m_prize(a_prize) {}

    // Whether the tournament paid the player money.
    [[nodiscard]] bool HasWon() const { return m_prize > 0.0f; }

    // Fields
    [[nodiscard]] int Dudid() const { return m_dudid; }
    // The reference belongs to this result; copy the list if it has to outlive it.
    [[nodiscard]] const std::vector<StoreItemIdentifier>& PowerUps() const { return m_powerUps; }
    [[nodiscard]] const backend::TicketsNumber& TicketsNumber() const { return m_ticketsNumber; }
    // A prize of 0.5 makes HasWon() true and 0 makes it false, whatever tickets or power-ups came
    // with it.
    [[nodiscard]] float Prize() const { return m_prize; }

    // JSON form
    static constexpr auto Fields() {
        using engine::json::Field;
        return engine::json::FieldList(
            Field("dudid", &TapperResultDTO::m_dudid), Field("powerUps", &TapperResultDTO::m_powerUps),
            Field("ticketsNumber", &TapperResultDTO::m_ticketsNumber), Field("prize", &TapperResultDTO::m_prize));
    }
    bool operator==(const TapperResultDTO&) const = default;

private:
    int m_dudid{};
    std::vector<StoreItemIdentifier> m_powerUps;
    backend::TicketsNumber m_ticketsNumber;
    // Starts at 0, so a default result counts as not won.
    float m_prize{};
};

} // namespace backend
