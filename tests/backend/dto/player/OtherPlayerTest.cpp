/*
 * Reads another player's public profile from JSON and checks its fields, above all the colour
 * worked out from a hexadecimal text. Reading stores that text unchecked; it is interpreted when
 * the colour is asked for.
 */
#include "backend/dto/player/OtherPlayer.h"

#include <stdexcept>

#include <gtest/gtest.h>

#include "backend/dto/player/League.h"
#include "engine/json/Json.h"

namespace backend {
namespace {

// Dereferences the result without checking it, so the text passed in must yield a player.
OtherPlayer Read(const char* a_json) {
    return *engine::json::Deserialize<OtherPlayer>(a_json);
}

TEST(OtherPlayerTest, ReadsThePublicProfile) {
    const OtherPlayer player = Read(R"({
        "playerId": "p9", "userName": "rival", "displayName": "Rival", "colorHex": "FF8000", "biography": "hi",
        "uploadIdMain": "m", "uploadIdThumb": "t", "uploadUrlThumb": "https://cdn.example/t.png",
        "moneyWon": 42.5, "moneyDonated": 2.5, "league": 4, "difficulty": 3, "tappersWon": 2, "tappersPlayed": 30,
        "medals": {"bronze": 4, "silver": 2, "gold": 1}, "totalArcadeDudid": 900, "isUpToDateTermsOfService": true
    })");

    EXPECT_EQ(player.PlayerId(), "p9");
    EXPECT_EQ(player.UserName(), "rival");
    EXPECT_EQ(player.DisplayName(), "Rival");
    EXPECT_EQ(player.MoneyWon(), 42.5f);
    EXPECT_EQ(player.MoneyDonated(), 2.5f);
    // The league is held as a plain number, hence the cast of the enum value.
    EXPECT_EQ(player.League(), static_cast<int>(League::diamond));
    EXPECT_EQ(player.Difficulty(), 3);
    EXPECT_EQ(player.TappersPlayed(), 30);
    // The order is bronze, silver, gold.
    EXPECT_EQ(player.Medals(), (Medals{4, 2, 1}));
    EXPECT_EQ(player.TotalArcadeDudid(), 900);
    // Each pair of digits is divided by 255: FF gives 1, 80 is 128 and gives 128/255, and 00 gives
    // 0. Alpha is 1.
    EXPECT_EQ(player.Color(), (engine::Color{1.0f, 128.0f / 255.0f, 0.0f, 1.0f}));
}

TEST(OtherPlayerTest, AMissingColourIsWhiteAndAShortOneGrey) {
    EXPECT_EQ(Read("{}").Color(), engine::Color::White());
    EXPECT_EQ(Read(R"({"colorHex":null})").Color(), engine::Color::White());
    // A text that is present but too short gives grey, even when empty; only a missing or null one
    // gives white.
    EXPECT_EQ(Read(R"({"colorHex":"#FF"})").Color(), (engine::Color{0.5f, 0.5f, 0.5f, 1.0f}));
    EXPECT_EQ(Read(R"({"colorHex":""})").Color(), (engine::Color{0.5f, 0.5f, 0.5f, 1.0f}));
}

TEST(OtherPlayerTest, AColourThatIsNotHexadecimalIsRefusedWhenRead) {
    // This line must not throw: the bad digits go unnoticed until Color is called.
    const OtherPlayer player = Read(R"({"colorHex":"GG0000"})");

    EXPECT_THROW(static_cast<void>(player.Color()), std::invalid_argument);
}

} // namespace
} // namespace backend
