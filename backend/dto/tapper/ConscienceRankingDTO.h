/*
 * Holds the donation ranking as a list of player rows, each class naming its JSON keys in Fields.
 * A row can be changed through its setters, but the ranking hands its rows out read-only, so a
 * caller edits a copy. Rows keep the order of the list: nothing here sorts them or checks a row's
 * position against its place.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/json/FieldList.h"

namespace backend {

// One row of the donation ranking.
class ConscienceRankingItemDTO {
public:
    // Fields
    [[nodiscard]] const std::string& PlayerId() const { return m_playerId; }
    [[nodiscard]] const std::string& UserName() const { return m_userName; }
    [[nodiscard]] const std::string& UploadIdMain() const { return m_uploadIdMain; }
    [[nodiscard]] const std::string& UploadIdThumb() const { return m_uploadIdThumb; }
    // A float keeps about seven significant digits: 16777217 would be held as 16777216.
    [[nodiscard]] float MoneyDonated() const { return m_moneyDonated; }
    [[nodiscard]] float MoneyWon() const { return m_moneyWon; }
    [[nodiscard]] int Position() const { return m_position; }
    // There is no setter, so this is false unless the JSON form fills it.
    [[nodiscard]] bool IsUpToDateTermsOfService() const { return m_isUpToDateTermsOfService; }

    // Taken by value and moved in, so a temporary costs no copy and a caller's named string is
    // left untouched.
    void SetPlayerId(std::string a_playerId) { m_playerId = std::move(a_playerId); }
    void SetUserName(std::string a_userName) { m_userName = std::move(a_userName); }
    void SetUploadIdMain(std::string a_uploadId) { m_uploadIdMain = std::move(a_uploadId); }
    void SetUploadIdThumb(std::string a_uploadId) { m_uploadIdThumb = std::move(a_uploadId); }
    void SetMoneyDonated(float a_money) { m_moneyDonated = a_money; }
    void SetMoneyWon(float a_money) { m_moneyWon = a_money; }
    void SetPosition(int a_position) { m_position = a_position; }

    // JSON form
    static constexpr auto Fields() {
        using engine::json::Field;
        using Self = ConscienceRankingItemDTO;
        // This list is the only way to fill m_tappersPlayed, which has neither getter nor setter.
        return engine::json::FieldList(
            Field("playerId", &Self::m_playerId), Field("userName", &Self::m_userName),
            Field("uploadIdMain", &Self::m_uploadIdMain), Field("uploadIdThumb", &Self::m_uploadIdThumb),
            Field("moneyDonated", &Self::m_moneyDonated), Field("moneyWon", &Self::m_moneyWon),
            Field("position", &Self::m_position), Field("tappersPlayed", &Self::m_tappersPlayed),
            Field("isUpToDateTermsOfService", &Self::m_isUpToDateTermsOfService));
    }
    // Amounts are compared exactly and m_tappersPlayed counts too, so rows that look alike through
    // the getters can still differ.
    bool operator==(const ConscienceRankingItemDTO&) const = default;

private:
    std::string m_playerId;
    std::string m_userName;
    std::string m_uploadIdMain;
    std::string m_uploadIdThumb;
    float m_moneyDonated{};
    float m_moneyWon{};
    int m_position{};
    int m_tappersPlayed{};
    bool m_isUpToDateTermsOfService{};
};

// The donation ranking.
class ConscienceRankingDTO {
public:
    // The reference is into this object, so copy the rows that must outlast it.
    [[nodiscard]] const std::vector<ConscienceRankingItemDTO>& Players() const { return m_players; }

    // JSON form
    static constexpr auto Fields() {
        return engine::json::FieldList(engine::json::Field("players", &ConscienceRankingDTO::m_players));
    }
    // Rows are compared in order, so the same players listed differently make another ranking.
    bool operator==(const ConscienceRankingDTO&) const = default;

private:
    std::vector<ConscienceRankingItemDTO> m_players;
};

} // namespace backend
