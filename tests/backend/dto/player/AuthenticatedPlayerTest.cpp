/*
 * Checks the player record from the login answer through JSON reading, JSON writing, preference
 * storage and the operations that return a changed copy. Most tests start from the same full
 * answer, parsed anew by a helper, and compare getters or whole JSON values against it. Two rules
 * run through them: the password stays in memory but is written out empty, and an update returns a
 * new record that drops some fields and leaves its source as it was.
 */
#include "backend/dto/player/AuthenticatedPlayer.h"

#include <functional>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "backend/dto/player/ApplicationDTO.h"
#include "engine/json/Json.h"
#include "engine/json/JsonError.h"
#include "engine/storage/Preferences.h"
#include "frame/storage/ComplexLocalStorage.h"
#include "tests/support/InstalledPreferences.h"

namespace backend {
namespace {

using store::FiscalDataStatus;

// The player as the login answer carries it under "player", with every field set.
constexpr std::string_view LOGIN_ANSWER_PLAYER = R"({
    "playerId": "5a1f", "userName": "ana", "password": "hunter2", "displayName": "Ana",
    "birthday": 946684800000, "genre": "f", "biography": "taps a lot", "pushId": "push-7",
    "backgroundedTrackingConfiguration": {"enabled": true, "snapshotRadius": 50, "timeToNextRequest": 60,
                                          "distanceToNextRequest": 200},
    "email": "ana@example.org", "uploadIdMain": "up-main", "uploadIdThumb": "up-thumb",
    "pushNotificationsEnabled": true, "emailActivated": true, "compilationNumber": 29, "activeGames": 2,
    "invitationValidated": false, "hasPendingNotifications": true, "fiscalDataStatus": 1,
    "isUpToDateTermsOfService": true, "dudid": 40, "worldToUnlock": 2, "levelToUnlock": 5, "playerHasChest": true,
    "lastSeen": "ignored"
})";

// Parses the text anew on each call, so a test can alter its own player and still compare it with
// a fresh one. The answer also carries a lastSeen key marked as ignored, and reading must succeed
// with it there.
AuthenticatedPlayer LoggedPlayer() {
    return engine::json::FromJson<AuthenticatedPlayer>(engine::json::Parse(LOGIN_ANSWER_PLAYER));
}

TEST(AuthenticatedPlayerTest, ReadsEveryFieldOfALoginAnswer) {
    const AuthenticatedPlayer player = LoggedPlayer();

    EXPECT_EQ(player.PlayerId(), "5a1f");
    EXPECT_EQ(player.UserName(), "ana");
    EXPECT_EQ(player.Password(), "hunter2");
    EXPECT_EQ(player.DisplayName(), "Ana");
    EXPECT_EQ(player.Birthday(), 946684800000.0);
    EXPECT_EQ(player.Genre(), "f");
    EXPECT_EQ(player.Biography(), "taps a lot");
    EXPECT_EQ(player.PushId(), "push-7");
    EXPECT_TRUE(player.BackgroundedTrackingConfiguration().Enabled());
    EXPECT_EQ(player.BackgroundedTrackingConfiguration().DistanceToNextRequest(), 200);
    EXPECT_EQ(player.Email(), "ana@example.org");
    EXPECT_EQ(player.UploadIdMain(), "up-main");
    EXPECT_EQ(player.UploadIdThumb(), "up-thumb");
    EXPECT_TRUE(player.PushNotificationsEnabled());
    EXPECT_TRUE(player.EmailActivated());
    EXPECT_EQ(player.CompilationNumber(), 29);
    EXPECT_EQ(player.ActiveGames(), 2);
    EXPECT_FALSE(player.InvitationValidated());
    EXPECT_TRUE(player.HasPendingNotifications());
    // The JSON carries the status as a number, and 1 reads as InProcess.
    EXPECT_EQ(player.FiscalDataStatus(), FiscalDataStatus::InProcess);
    EXPECT_TRUE(player.IsUpToDateTermsOfService());
    EXPECT_EQ(player.Dudid(), 40);
    EXPECT_EQ(player.WorldToUnlock(), 2);
    EXPECT_EQ(player.LevelToUnlock(), 5);
    EXPECT_TRUE(player.PlayerHasChest());
    // The answer has no key for this. It is true here, where both upload ids are set, and false in
    // the next test, where both are missing.
    EXPECT_TRUE(player.HasPicture());
}

// A partial answer is accepted: one key is enough, and the others fall back to zero, Unespecified
// or no picture instead of failing the read.
TEST(AuthenticatedPlayerTest, MissingKeysKeepTheDefaults) {
    const auto player = engine::json::Deserialize<AuthenticatedPlayer>(R"({"userName":"bo"})");

    ASSERT_TRUE(player.has_value());
    EXPECT_EQ(player->UserName(), "bo");
    EXPECT_EQ(player->Birthday(), 0.0);
    EXPECT_EQ(player->FiscalDataStatus(), FiscalDataStatus::Unespecified);
    EXPECT_FALSE(player->HasPicture());
}

TEST(AuthenticatedPlayerTest, BirthdayDateReadsTheTimestampAsADate) {
    // The birthday counts milliseconds from the start of 1970, so 946684800000 is midnight UTC on
    // 1 January 2000. The date is converted to universal time first, because the expected value is
    // a UTC one.
    EXPECT_EQ(LoggedPlayer().BirthdayDate().ToUniversalTime(),
              frame::DateTime::FromCalendar(2000, 1, 1, 0, 0, 0, 0, frame::DateTimeKind::Utc));

    // With no birthday key the timestamp stays 0, which gives the first day of 1970 and not an
    // error or an empty date.
    const frame::DateTime unborn = engine::json::Deserialize<AuthenticatedPlayer>("{}")->BirthdayDate();
    EXPECT_EQ(unborn.Year(), 1970);
    EXPECT_EQ(unborn.Month(), 1);
    EXPECT_EQ(unborn.Day(), 1);
}

TEST(AuthenticatedPlayerTest, AFieldOfTheWrongKindIsAJsonError) {
    // A number sent as text is refused, not converted.
    EXPECT_THROW(static_cast<void>(engine::json::Deserialize<AuthenticatedPlayer>(R"({"compilationNumber":"29"})")),
                 engine::json::JsonError);
    // The check reaches nested records too: an array where the tracking object belongs raises the
    // same error type.
    EXPECT_THROW(static_cast<void>(
                     engine::json::Deserialize<AuthenticatedPlayer>(R"({"backgroundedTrackingConfiguration":[1]})")),
                 engine::json::JsonError);
}

// Uses a password different from the one in the answer, so that a leak of the value held in memory
// would be found. Both the JSON value and the serialized text are checked, and writing must not
// clear the password of the player itself.
TEST(AuthenticatedPlayerTest, EveryJsonFormWritesAnEmptyPassword) {
    AuthenticatedPlayer player = LoggedPlayer();
    player.SetPassword("s3cret-in-memory");

    const engine::json::Json json = engine::json::ToJson(player);
    EXPECT_EQ(json.at("password"), "");
    EXPECT_EQ(engine::json::Serialize(player).find("s3cret"), std::string::npos);
    EXPECT_EQ(player.Password(), "s3cret-in-memory");
}

TEST(AuthenticatedPlayerTest, TheStoredPlayerHoldsNoPassword) {
    // Declared before the storage and therefore destroyed after it, so it exists for every
    // preference call in this test.
    const tests::InstalledPreferences preferences;
    frame::ComplexLocalStorage<AuthenticatedPlayer> storage;
    AuthenticatedPlayer player = LoggedPlayer();
    player.SetPassword("s3cret-in-memory");

    storage.Save(AuthenticatedPlayer::LastAuthenticatedPlayerKey, player);

    // Reads the raw entry and not the typed one, to see what was really written: the password key
    // is present with an empty value, and the secret is nowhere in the text.
    const std::string entry = engine::Preferences::GetString(AuthenticatedPlayer::LastAuthenticatedPlayerKey);
    EXPECT_NE(entry.find(R"("password":"")"), std::string::npos);
    EXPECT_EQ(entry.find("s3cret"), std::string::npos);
    EXPECT_FALSE(preferences.MainFileHolds("s3cret"));
    // Storing is lossy by design of the JSON form: the player comes back with its name and
    // compilation number but with an empty password.
    const AuthenticatedPlayer back = *storage.Get(AuthenticatedPlayer::LastAuthenticatedPlayerKey);
    EXPECT_EQ(back.Password(), "");
    EXPECT_EQ(back.UserName(), "ana");
    EXPECT_EQ(back.CompilationNumber(), 29);
}

TEST(AuthenticatedPlayerTest, ApplicationDtoWrapsThePlayer) {
    const std::string answer = std::string(R"({"player":)") + std::string(LOGIN_ANSWER_PLAYER) + "}";

    // The same player text, wrapped under a player key, must give a record equal to the one read
    // directly.
    const ApplicationDTO dto = *engine::json::Deserialize<ApplicationDTO>(answer);
    EXPECT_EQ(dto.Player(), LoggedPlayer());
}

// One copying operation together with the single JSON key it should change and the value that key
// should then have.
struct CopyCase {
    std::string_view m_name;
    std::function<AuthenticatedPlayer(const AuthenticatedPlayer&)> m_copy;
    std::string_view m_changedKey;
    engine::json::Json m_changedValue;
};

class AuthenticatedPlayerCopyTest : public testing::TestWithParam<CopyCase> {};

// Builds the expected JSON from the source, applies the one change and the resets, then compares
// whole objects. A field that is wrongly changed or dropped in the JSON form therefore fails
// without needing a check of its own.
TEST_P(AuthenticatedPlayerCopyTest, ChangesOneFieldAndLeavesTheAnswerOnlyFieldsOut) {
    const CopyCase& row = GetParam();
    const AuthenticatedPlayer source = LoggedPlayer();

    const AuthenticatedPlayer copy = row.m_copy(source);

    EXPECT_EQ(source, LoggedPlayer()) << "the source record changed";
    engine::json::Json expected = engine::json::ToJson(source);
    expected[std::string(row.m_changedKey)] = row.m_changedValue;
    // These five fields are not carried into the copy. The login answer gives each a value other
    // than its default (for instance 29 and 40 for the two numbers), so the reset is visible.
    expected["pushId"] = "";
    expected["emailActivated"] = false;
    expected["compilationNumber"] = 0;
    expected["hasPendingNotifications"] = false;
    expected["dudid"] = 0;
    EXPECT_EQ(engine::json::ToJson(copy), expected);
    // The JSON form writes the password empty for both records, so the comparison above can't tell
    // whether the copy kept it.
    EXPECT_EQ(copy.Password(), source.Password());
    // The unlock targets are carried over, unlike the five fields reset above.
    EXPECT_EQ(copy.WorldToUnlock(), 2);
    EXPECT_EQ(copy.LevelToUnlock(), 5);
}

// Each row moves its field away from the value in the login answer, for example status 1 to 2, so
// an operation that did nothing would fail. SetPushNotificationsEnabled returns a copy like the
// others despite its setter name, whereas SetPassword changes the player in place.
INSTANTIATE_TEST_SUITE_P(
    Operations, AuthenticatedPlayerCopyTest,
    testing::Values(
        CopyCase{"UpdateInvitation",
                 [](const AuthenticatedPlayer& a_player) { return a_player.UpdateInvitation(true); },
                 "invitationValidated", true},
        CopyCase{
            "UpdateDataStatus",
            [](const AuthenticatedPlayer& a_player) { return a_player.UpdateDataStatus(FiscalDataStatus::Validated); },
            "fiscalDataStatus", 2},
        CopyCase{"SetPushNotificationsEnabled",
                 [](const AuthenticatedPlayer& a_player) { return a_player.SetPushNotificationsEnabled(false); },
                 "pushNotificationsEnabled", false},
        CopyCase{"UpdateEmail",
                 [](const AuthenticatedPlayer& a_player) { return a_player.UpdateEmail("new@example.org"); }, "email",
                 "new@example.org"}),
    [](const auto& a_info) { return std::string(a_info.param.m_name); });

TEST(AuthenticatedPlayerTest, UpdateDataStatusLeavesTheSourceInItsStatus) {
    const AuthenticatedPlayer source = LoggedPlayer();

    const AuthenticatedPlayer copy = source.UpdateDataStatus(FiscalDataStatus::Validated);

    EXPECT_EQ(copy.FiscalDataStatus(), FiscalDataStatus::Validated);
    EXPECT_EQ(source.FiscalDataStatus(), FiscalDataStatus::InProcess);
}

} // namespace
} // namespace backend
