#pragma once

#include <optional>
#include <string>

#include "backend/dto/player/Medals.h"
#include "engine/json/FieldList.h"
#include "engine/math/Color.h"
#include "frame/utils/HexConverter.h"

namespace backend {

// Another player's public profile, shown by the ranking rows and the podium.
class OtherPlayer {
public:
    // Fields
    [[nodiscard]] const std::string& PlayerId() const { return m_playerId; }
    [[nodiscard]] const std::string& UserName() const { return m_userName; }
    [[nodiscard]] const std::string& DisplayName() const { return m_displayName; }
    // The player's colour: white when the backend sent none, grey when the text is too short. Throws
    // std::invalid_argument when the text is not hexadecimal.
    [[nodiscard]] engine::Color Color() const { return frame::HexConverter::HexToColor(m_colorHex); }
    [[nodiscard]] float MoneyWon() const { return m_moneyWon; }
    [[nodiscard]] float MoneyDonated() const { return m_moneyDonated; }
    // A League value; the backend sends the number as it is.
    [[nodiscard]] int League() const { return m_league; }
    [[nodiscard]] int Difficulty() const { return m_difficulty; }
    [[nodiscard]] int TappersPlayed() const { return m_tappersPlayed; }
    [[nodiscard]] const backend::Medals& Medals() const { return m_medals; }
    [[nodiscard]] int TotalArcadeDudid() const { return m_totalArcadeDudid; }

    // JSON form
    static constexpr auto Fields() {
        using engine::json::Field;
        return engine::json::FieldList(
            Field("playerId", &OtherPlayer::m_playerId), Field("userName", &OtherPlayer::m_userName),
            Field("displayName", &OtherPlayer::m_displayName), Field("colorHex", &OtherPlayer::m_colorHex),
            Field("biography", &OtherPlayer::m_biography), Field("uploadIdMain", &OtherPlayer::m_uploadIdMain),
            Field("uploadIdThumb", &OtherPlayer::m_uploadIdThumb),
            Field("uploadUrlThumb", &OtherPlayer::m_uploadUrlThumb), Field("moneyWon", &OtherPlayer::m_moneyWon),
            Field("moneyDonated", &OtherPlayer::m_moneyDonated), Field("league", &OtherPlayer::m_league),
            Field("difficulty", &OtherPlayer::m_difficulty), Field("tappersWon", &OtherPlayer::m_tappersWon),
            Field("tappersPlayed", &OtherPlayer::m_tappersPlayed), Field("medals", &OtherPlayer::m_medals),
            Field("totalArcadeDudid", &OtherPlayer::m_totalArcadeDudid),
            Field("isUpToDateTermsOfService", &OtherPlayer::m_isUpToDateTermsOfService));
    }
    bool operator==(const OtherPlayer&) const = default;

private:
    std::string m_playerId;
    std::string m_userName;
    std::string m_displayName;
    // Kept absent when the backend sends none, which reads as white rather than as a too-short text.
    std::optional<std::string> m_colorHex;
    std::string m_biography;
    std::string m_uploadIdMain;
    std::string m_uploadIdThumb;
    std::string m_uploadUrlThumb;
    float m_moneyWon{};
    float m_moneyDonated{};
    int m_league{};
    int m_difficulty{};
    int m_tappersWon{};
    int m_tappersPlayed{};
    backend::Medals m_medals;
    int m_totalArcadeDudid{};
    bool m_isUpToDateTermsOfService{};
};

} // namespace backend
