/*
 * Holds the general ranking as a list of rows, each with a player's identity, position and
 * winnings. The outer class lists one key whose value is the vector of rows, and each row lists
 * its own keys in turn. A row can be changed through its setters, but the ranking hands its rows
 * out read-only.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/json/FieldList.h"

namespace backend {

// One row of the general ranking.
class GeneralRankingItemDTO {
public:
    // Fields
    [[nodiscard]] const std::string& PlayerId() const { return m_playerId; }
    [[nodiscard]] const std::string& UserName() const { return m_userName; }
    [[nodiscard]] int Position() const { return m_position; }

    // Only the id, name and position have setters; the other five members keep their defaults
    // unless they are filled through Fields().
    void SetPlayerId(std::string a_playerId) { m_playerId = std::move(a_playerId); }
    void SetUserName(std::string a_userName) { m_userName = std::move(a_userName); }
    void SetPosition(int a_position) { m_position = a_position; }

    // JSON form
    static constexpr auto Fields() {
        using engine::json::Field;
        using Self = GeneralRankingItemDTO;
        return engine::json::FieldList(Field("playerId", &Self::m_playerId), Field("userName", &Self::m_userName),
                                       Field("uploadIdMain", &Self::m_uploadIdMain),
                                       Field("uploadIdThumb", &Self::m_uploadIdThumb),
                                       Field("moneyWon", &Self::m_moneyWon), Field("position", &Self::m_position),
                                       Field("tappersPlayed", &Self::m_tappersPlayed),
                                       Field("isUpToDateTermsOfService", &Self::m_isUpToDateTermsOfService));
    }
    bool operator==(const GeneralRankingItemDTO&) const = default;

private:
    std::string m_playerId;
    std::string m_userName;
    std::string m_uploadIdMain;
    std::string m_uploadIdThumb;
    // Has no getter, yet it counts in ==, where the floats are compared exactly.
    float m_moneyWon{};
    int m_position{};
    int m_tappersPlayed{};
    bool m_isUpToDateTermsOfService{};
};

// The general ranking.
class GeneralRankingDTO {
public:
    // Returns a reference into this object, so it must not outlive the ranking. The list is empty
    // by default.
    [[nodiscard]] const std::vector<GeneralRankingItemDTO>& Players() const { return m_players; }

    // JSON form
    static constexpr auto Fields() {
        return engine::json::FieldList(engine::json::Field("players", &GeneralRankingDTO::m_players));
    }
    bool operator==(const GeneralRankingDTO&) const = default;

private:
    std::vector<GeneralRankingItemDTO> m_players;
};

} // namespace backend
