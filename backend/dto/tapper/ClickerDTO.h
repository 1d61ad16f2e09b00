/*
 * Carries one clicker instance between its JSON form and the game. Fields ties each key to a
 * member, while the getters expose only the creator, status, progress and currency. There are no
 * setters, so a record is filled by the long constructor or through Fields.
 */
#pragma once

#include <string>

#include "backend/dto/player/OtherPlayer.h"
#include "backend/dto/tapper/CurrencyDTO.h"
#include "backend/dto/tapper/MiniGameInstanceStatus.h"
#include "backend/dto/tapper/RewardDTO.h"
#include "engine/json/FieldList.h"

namespace backend {

// An instance of the multiplayer clicker mini-game.
class ClickerDTO {
public:
    // Leaves the status Empty, the numbers 0 and m_iWinner false.
    ClickerDTO() = default;
    // The reward and the currency start empty.
    ClickerDTO(std::string a_gameId, std::string a_miniGameInstanceId, OtherPlayer a_creator,
               MiniGameInstanceStatus a_status, int a_clickCounter, int a_clicksToWin, int a_respawnTime,
               int a_fakeClickProbability, int a_clicksToOpen, OtherPlayer a_winner, bool a_iWinner, double a_progress);

    // Fields
    [[nodiscard]] const OtherPlayer& Creator() const { return m_creator; }
    [[nodiscard]] MiniGameInstanceStatus Status() const { return m_status; }
    [[nodiscard]] double Progress() const { return m_progress; }
    // The constructor takes no currency, so this stays at its default unless the JSON form fills
    // it.
    [[nodiscard]] const CurrencyDTO& Currency() const { return m_currency; }

    // JSON form
    static constexpr auto Fields() {
        using engine::json::Field;
        // A new member must be listed here as well, or it stays out of the JSON form while
        // operator== still compares it.
        return engine::json::FieldList(
            Field("gameId", &ClickerDTO::m_gameId), Field("clickerId", &ClickerDTO::m_clickerId),
            Field("creator", &ClickerDTO::m_creator), Field("status", &ClickerDTO::m_status),
            Field("clickCounter", &ClickerDTO::m_clickCounter), Field("clicksToWin", &ClickerDTO::m_clicksToWin),
            Field("respawnTime", &ClickerDTO::m_respawnTime),
            Field("fakeClickProbability", &ClickerDTO::m_fakeClickProbability),
            Field("clicksToOpen", &ClickerDTO::m_clicksToOpen), Field("winner", &ClickerDTO::m_winner),
            Field("iWinner", &ClickerDTO::m_iWinner), Field("progress", &ClickerDTO::m_progress),
            Field("reward", &ClickerDTO::m_reward), Field("currency", &ClickerDTO::m_currency));
    }
    // Compares the members without getters too, and m_progress exactly, so a rounding difference
    // makes two records unequal.
    bool operator==(const ClickerDTO&) const = default;

private:
    std::string m_gameId;
    std::string m_clickerId;
    OtherPlayer m_creator;
    // Without the initializer, a plain default-constructed record would hold an indeterminate
    // status.
    MiniGameInstanceStatus m_status{MiniGameInstanceStatus::Empty};
    int m_clickCounter{};
    int m_clicksToWin{};
    int m_respawnTime{};
    int m_fakeClickProbability{};
    int m_clicksToOpen{};
    OtherPlayer m_winner;
    bool m_iWinner{};
    double m_progress{};
    // No getter returns the reward; it takes part only in the JSON form and in operator==.
    RewardDTO m_reward;
    CurrencyDTO m_currency;
};

} // namespace backend
