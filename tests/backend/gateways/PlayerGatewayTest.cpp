/*
 * Checks PlayerGateway against a scripted backend, a scripted uploader and installed preferences.
 * A table sends each listed operation through the shared checks of GatewayTest, and further tables
 * cover missing values, the cached photos and the busy flags. The profile update and the push
 * setting share one flag, while the photo upload has its own. The flag tests let a first call end
 * in some way, then count the requests or upload batches of a second call to see whether it was
 * let through. Backend answers arrive on Dispatch, in the order they were queued; uploads end when
 * the test calls Succeed or Fail.
 */
#include "backend/gateways/PlayerGateway.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "backend/dto/arcade/ArcadeLevelCompletedDTO.h"
#include "backend/dto/arcade/MyArcadeProfileDTO.h"
#include "backend/dto/notification/LoserPrizeNotificationDTO.h"
#include "backend/dto/player/InvitationCodeDTO.h"
#include "backend/dto/player/MyProfileDTO.h"
#include "backend/dto/player/ProfilePlayerData.h"
#include "backend/dto/store/BuyLivesDTO.h"
#include "backend/dto/store/StoreItemIdentifier.h"
#include "backend/dto/tapper/HomePodiumDTO.h"
#include "tests/backend/gateways/GatewayTestSupport.h"
#include "backend/gateways/PhotoUpload.h"
#include "tests/backend/gateways/ScriptedUploader.h"
#include "engine/storage/Preferences.h"
#include "tests/support/InstalledPreferences.h"

namespace backend {
namespace {

using platform::backendsdk::ScriptedAnswer;
using Row = OperationCase<PlayerGateway>;
using CachedPhoto = IPlayerGateway::CachedPhoto;

// A string_view, so it is turned into a std::string wherever the uploader helpers take one.
constexpr std::string_view MAIN_KEY{AuthenticatedPlayer::RenderedImageKey};
constexpr std::string_view THUMBNAIL_KEY{AuthenticatedPlayer::RenderedThumbnailKey};

class PlayerGatewayTest : public GatewayTest<PlayerGateway> {
protected:
    // The pointer is read before the move empties the unique_ptr; the gateway owns the uploader
    // from then on.
    PlayerGatewayTest() {
        auto uploader = std::make_unique<ScriptedUploader>();
        m_uploader = uploader.get();
        m_gateway = std::make_unique<PlayerGateway>(m_harness.Context(), std::move(uploader));
    }

    // The birthday 12.0 marks the record, so a test can see that it survives the upload. The two
    // images differ in content and length, main first and thumbnail second. The callbacks refer to
    // a_seen, which must therefore outlive the upload.
    void UpdatePhoto(Outcomes& a_seen) {
        m_gateway->UpdatePlayerPhoto(ProfilePlayerData(12.0, "", ""), {{1, 2, 3}, {4, 5}},
                                     a_seen.Ok<ProfilePlayerData>(), a_seen.Error());
    }

    // A member of the fixture, so it is in place before the constructor body builds the gateway.
    tests::InstalledPreferences m_preferences;
    // Owned by the gateway.
    ScriptedUploader* m_uploader{};
};

// The operations over the pending list ---------------------------------------------------------------------

class PlayerGatewayOperationTest : public PlayerGatewayTest, public testing::WithParamInterface<Row> {};

TEST_P(PlayerGatewayOperationTest, SendsItsEventAndHandsOverTheRecord) {
    ExpectSentAndRead(GetParam());
}

// The rows differ in form: the push setting gives an empty text, the invitation check an exception
// without the event, and the others the errors text after the event.
TEST_P(PlayerGatewayOperationTest, ReportsTheNotAuthorisedAnswerInItsForm) {
    ExpectNotAuthorisedInItsForm(GetParam());
}

// The Text rows are sent twice and end with a success. The push setting and the invitation check
// are sent once and stay pending.
TEST_P(PlayerGatewayOperationTest, ReportsATimeOutInItsForm) {
    ExpectTimeOutInItsForm(GetParam());
}

// An operation whose answer is not read: its success callback takes nothing.
Row Unread(std::string a_name, void (PlayerGateway::*a_operation)(Success<>, TextFailure), std::string a_event) {
    // Fits just the operations that take the two callbacks and nothing else. ReportPlayer and the
    // language update also ignore their answer, but they take arguments and so have rows of their
    // own.
    return Row{a_name,
               [a_operation](PlayerGateway& a_gateway, Outcomes& a_seen) {
                   (a_gateway.*a_operation)(a_seen.Done(), a_seen.Error());
               },
               a_event,
               Bare(a_event),
               s_tenSeconds,
               R"({})",
               "ok"};
}

// Rows that name no failure form are of the Text form. Attributes are compared as exact text, the
// success value by a fragment of its dump.
std::vector<Row> Operations() {
    return {
        Row{"UpdatePlayerProfile",
            [](PlayerGateway& a_gateway, Outcomes& a_seen) {
                // Keep leaves the picture cache out of this row. The unset genre and email still
                // travel, as empty strings, and the 0 birthday as 0.0.
                a_gateway.UpdatePlayerProfile(ProfilePlayerData(0.0, "u-1", "u-2"), a_seen.Ok<AuthenticatedPlayer>(),
                                              a_seen.Error(), CachedPhoto::Keep);
            },
            "Player_UpdatePlayerProfile",
            With("Player_UpdatePlayerProfile", R"("profilePlayerData":{"birthday":0.0,"genre":"","email":"",)"
                                               R"("uploadIdMain":"u-1","uploadIdThumb":"u-2"})"),
            s_tenSeconds, R"({"player":{"userName":"pim","uploadIdMain":"u-1"}})", R"("userName":"pim")"},
        Row{"UpdatePlayerPushNotificationsEnabled",
            [](PlayerGateway& a_gateway, Outcomes& a_seen) {
                // EmptyText form: on an error the failure callback is given an empty string, and
                // the reason appears only in the log.
                a_gateway.UpdatePlayerPushNotificationsEnabled(a_seen.Ok<bool>(), a_seen.Error());
            },
            "Player_UpdatePushNotificationsEnabled", Bare("Player_UpdatePushNotificationsEnabled"), s_tenSeconds,
            R"({"isEnabled":true})", "ok true", FailureForm::EmptyText},
        Unread("RemoveAccount", &PlayerGateway::RemoveAccount, "Player_RemoveAccount"),
        Unread("RateUsYes", &PlayerGateway::RateUsYes, "Player_RateUsYes"),
        Unread("RateUsLater", &PlayerGateway::RateUsLater, "Player_RateUsLater"),
        Row{"RateUsWon",
            [](PlayerGateway& a_gateway, Outcomes& a_seen) { a_gateway.RateUsWon(a_seen.Ok<bool>(), a_seen.Error()); },
            "Player_RateUsWon", Bare("Player_RateUsWon"), s_tenSeconds, R"({"show":true})", "ok true"},
        Row{"RateUsWalletBack",
            [](PlayerGateway& a_gateway, Outcomes& a_seen) {
                a_gateway.RateUsWalletBack(a_seen.Ok<bool>(), a_seen.Error());
            },
            "Player_RateUsWalletBack", Bare("Player_RateUsWalletBack"), s_tenSeconds, R"({"show":true})", "ok true"},
        Row{"GetMyProfile",
            [](PlayerGateway& a_gateway, Outcomes& a_seen) {
                a_gateway.GetMyProfile(a_seen.Ok<MyProfileDTO>(), a_seen.Error());
            },
            "Player_GetMyProfile", Bare("Player_GetMyProfile"), s_tenSeconds, R"({"myProfile":{"tappersPlayed":12}})",
            R"("tappersPlayed":12)"},
        Row{"GetPimboCustomDress",
            [](PlayerGateway& a_gateway, Outcomes& a_seen) {
                // The fragment is the whole array, so it also fixes the order and the names of the
                // three ids.
                a_gateway.GetPimboCustomDress(a_seen.Ok<std::vector<StoreItemIdentifier>>(), a_seen.Error());
            },
            "Store_GetDressedAccessories", Bare("Store_GetDressedAccessories"), s_tenSeconds,
            R"({"dressedAccessories":[{"categoryId":3,"subcategoryId":1,"itemId":5}]})",
            R"([{"categoryId":3,"subcategoryId":1,"itemId":5}])"},
        Row{"GetLoserPrize",
            [](PlayerGateway& a_gateway, Outcomes& a_seen) {
                // Reads the member "loserPrize" and expects a record there, while the next
                // operation reads "notification" and may give none.
                a_gateway.GetLoserPrize(a_seen.Ok<LoserPrizeNotificationDTO>(), a_seen.Error());
            },
            "Notification_LoserPrizeNotification", Bare("Notification_LoserPrizeNotification"), s_tenSeconds,
            R"({"loserPrize":{"dudid":15}})", R"("dudid":15)"},
        Row{"GetLoserPrizeNotification",
            [](PlayerGateway& a_gateway, Outcomes& a_seen) {
                a_gateway.GetLoserPrizeNotification(a_seen.Ok<std::optional<LoserPrizeNotificationDTO>>(),
                                                    a_seen.Error());
            },
            "Notification_GetLoserPrizeNotification", Bare("Notification_GetLoserPrizeNotification"), s_tenSeconds,
            R"({"notification":{"dudid":9}})", R"("dudid":9)"},
        Unread("LoserPrizeNotificationRead", &PlayerGateway::LoserPrizeNotificationRead,
               "Notification_LoserPrizeNotificationRead"),
        Row{"GetMyHomePodium",
            [](PlayerGateway& a_gateway, Outcomes& a_seen) {
                a_gateway.GetMyHomePodium(a_seen.Ok<HomePodiumDTO>(), a_seen.Error());
            },
            "Tapper_GetHomePodium", Bare("Tapper_GetHomePodium"), s_tenSeconds,
            R"({"homePodium":{"podiumItems":[{"userName":"first"}]}})", R"("userName":"first")"},
        Row{"GetMyArcadeProfile",
            [](PlayerGateway& a_gateway, Outcomes& a_seen) {
                a_gateway.GetMyArcadeProfile(a_seen.Ok<MyArcadeProfileDTO>(), a_seen.Error());
            },
            "Arcade_GetMyArcadeProfile", Bare("Arcade_GetMyArcadeProfile"), s_tenSeconds,
            R"({"myArcadeProfile":{"medalsTotal":{"gold":4}}})", R"("gold":4)"},
        Row{"ArcadeLevelCompleted",
            [](PlayerGateway& a_gateway, Outcomes& a_seen) {
                // The three numbers differ so that swapped arguments would show: world 1, level 3,
                // score 250.
                a_gateway.ArcadeLevelCompleted(1, 3, 250, a_seen.Ok<ArcadeLevelCompletedDTO>(), a_seen.Error());
            },
            "Arcade_LevelCompleted", With("Arcade_LevelCompleted", R"("world":1,"level":3,"score":250)"), s_tenSeconds,
            R"({"myLevelCompleted":{"dudid":20,"maxScore":250}})", R"("maxScore":250)"},
        Row{"ValidateInvitation",
            [](PlayerGateway& a_gateway, Outcomes& a_seen) {
                // Direct form: the exception goes straight to the callback, with neither the
                // not-authenticated event nor a re-send.
                a_gateway.ValidateInvitation("ABC123", a_seen.Ok<InvitationCodeDTO>(), a_seen.Exception());
            },
            "Player_ValidateInvitation", With("Player_ValidateInvitation", R"("invitationCode":"ABC123")"),
            s_tenSeconds, R"({"invitation":{"retries":2}})", R"("retries":2)", FailureForm::Direct},
        Row{"GetBuyLivesInfo",
            [](PlayerGateway& a_gateway, Outcomes& a_seen) {
                a_gateway.GetBuyLivesInfo(a_seen.Ok<BuyLivesDTO>(), a_seen.Error());
            },
            "Player_GetBuyLivesInfo", Bare("Player_GetBuyLivesInfo"), s_tenSeconds, R"({"buyLivesInfo":{"lives":3}})",
            R"("lives":3)"},
        Row{"ReportPlayer",
            [](PlayerGateway& a_gateway, Outcomes& a_seen) {
                // The first argument, "me", does not appear in the attributes; the request carries
                // just the reported player and the subject.
                a_gateway.ReportPlayer("me", "p-9", 2, a_seen.Done(), a_seen.Error());
            },
            "Player_ReportPlayer", With("Player_ReportPlayer", R"("reportedPlayerId":"p-9","subject":2)"), s_tenSeconds,
            R"({})", "ok"},
        Row{"PlayerConfiguration_UpdateLanguage",
            [](PlayerGateway& a_gateway, Outcomes& a_seen) {
                // The language travels as its number, 1 for english. s_sdkDefault is an empty
                // optional, so the request must carry no time limit of its own, unlike the other
                // rows with their 10000 ms.
                a_gateway.PlayerConfiguration_UpdateLanguage(ZVKPlayerConfigurationLanguage::english, a_seen.Done(),
                                                             a_seen.Error());
            },
            "Player_UpdateLanguage", With("Player_UpdateLanguage", R"("language":1)"), s_sdkDefault, R"({})", "ok"},
    };
}

INSTANTIATE_TEST_SUITE_P(Table, PlayerGatewayOperationTest, testing::ValuesIn(Operations()), OperationName());

using MissingValue = MissingValueCase<PlayerGateway>;

class PlayerGatewayMissingValueTest : public PlayerGatewayTest, public testing::WithParamInterface<MissingValue> {};

// The script data is `{"other":1}`, so the wanted member is absent although the answer itself is a
// success.
TEST_P(PlayerGatewayMissingValueTest, GivesTheFallbackOrFails) {
    ExpectReadWithoutItsValue(GetParam());
}

// The two flags and the optional notification have a fallback. The profile has none and fails with
// the "unreadable answer" text.
INSTANTIATE_TEST_SUITE_P(
    Table, PlayerGatewayMissingValueTest,
    testing::Values(MissingValue{"PushSettingIsFalse",
                                 [](PlayerGateway& a_gateway, Outcomes& a_seen) {
                                     a_gateway.UpdatePlayerPushNotificationsEnabled(a_seen.Ok<bool>(), a_seen.Error());
                                 },
                                 "Player_UpdatePushNotificationsEnabled", "ok false"},
                    MissingValue{"LoserPrizeNotificationIsNone",
                                 [](PlayerGateway& a_gateway, Outcomes& a_seen) {
                                     // None is a normal result for this operation, recorded as
                                     // null.
                                     a_gateway.GetLoserPrizeNotification(
                                         a_seen.Ok<std::optional<LoserPrizeNotificationDTO>>(), a_seen.Error());
                                 },
                                 "Notification_GetLoserPrizeNotification", "ok null"},
                    MissingValue{"RateUsWonIsFalse",
                                 [](PlayerGateway& a_gateway, Outcomes& a_seen) {
                                     a_gateway.RateUsWon(a_seen.Ok<bool>(), a_seen.Error());
                                 },
                                 "Player_RateUsWon", "ok false"},
                    MissingValue{"ProfileFailsAsUnreadable",
                                 [](PlayerGateway& a_gateway, Outcomes& a_seen) {
                                     // A player is required here: a default one would otherwise be
                                     // stored as the logged player.
                                     a_gateway.UpdatePlayerProfile(ProfilePlayerData(),
                                                                   a_seen.Ok<AuthenticatedPlayer>(), a_seen.Error(),
                                                                   CachedPhoto::Keep);
                                 },
                                 "Player_UpdatePlayerProfile", R"(error {"error":"unreadable answer"})"}),
    OperationName());

// The code inside the error answer must come through as the matching enumerator, not as a general
// failure.
TEST_F(PlayerGatewayTest, AWrongInvitationCodeFailsWithItsCode) {
    Backend().QueueAnswer("Player_ValidateInvitation",
                          ScriptedAnswer::WithErrors({{"error", {{"code", "ValidateWrongCode"}}}}));
    // Starts empty, so the comparison at the end also fails when the callback was not called.
    std::optional<ZVKError> error;
    m_gateway->ValidateInvitation("nope", {}, [&](const ZVKException& a_error) { error = a_error.EnumError(); });
    m_harness.Dispatch();
    EXPECT_EQ(error, ZVKError::ValidateWrongCode);
}

// Both callbacks are empty, which shows that the log lines do not depend on them. The second call
// can go out because the first one, answered by then, has freed the flag.
TEST_F(PlayerGatewayTest, ThePushSettingLogsItsOutcome) {
    Answer("Player_UpdatePushNotificationsEnabled", R"({"isEnabled":false})");
    m_gateway->UpdatePlayerPushNotificationsEnabled({}, {});
    m_harness.Dispatch();
    EXPECT_TRUE(m_log.Contains(engine::LogLevel::Log, "*** UpdatePlayerPushNotificationsEnabledRequest SUCCESS"));

    Backend().QueueAnswer("Player_UpdatePushNotificationsEnabled", ScriptedAnswer::NotAuthorized());
    m_gateway->UpdatePlayerPushNotificationsEnabled({}, {});
    m_harness.Dispatch();
    // The log keeps the errors text that the failure callback of this operation is not given.
    EXPECT_TRUE(m_log.Contains(engine::LogLevel::Log, R"(*** UpdatePlayerPushNotificationsEnabledRequest FAILURE )"
                                                      R"(({"authentication":"NOTAUTHORIZED"}))"));
}

// Profile update: the logged player and the photo cache ------------------------------------------------------

TEST_F(PlayerGatewayTest, TheUpdatedPlayerIsStoredAsTheLoggedPlayerWithoutItsPassword) {
    // The answer carries a password on purpose, to see that it is dropped before the player is
    // saved.
    Answer("Player_UpdatePlayerProfile", R"({"player":{"userName":"pim","password":"hunter2","genre":"f"}})");
    // Without a success callback the player must be stored all the same.
    m_gateway->UpdatePlayerProfile(ProfilePlayerData(), {}, {}, CachedPhoto::Keep);
    m_harness.Dispatch();
    // Read through a new storage object, so the value comes from the preferences and not from the
    // gateway.
    const std::optional<AuthenticatedPlayer> stored =
        frame::ComplexLocalStorage<AuthenticatedPlayer>().Get(AuthenticatedPlayer::LastAuthenticatedPlayerKey);
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->UserName(), "pim");
    EXPECT_EQ(stored->Genre(), "f");
    // The raw stored text is searched, because a typed read could skip a password that had been
    // written.
    EXPECT_EQ(engine::Preferences::GetString(AuthenticatedPlayer::LastAuthenticatedPlayerKey).find("hunter2"),
              std::string::npos);
}

// How the update is asked to treat the cache, and which upload ids must still be cached
// afterwards.
struct CachedPhotoCase {
    std::string m_name;
    CachedPhoto m_cleanCachedImage;
    std::vector<std::string> m_stillCached;
};

void PrintTo(const CachedPhotoCase& a_case, std::ostream* a_out) {
    *a_out << a_case.m_name;
}

class PlayerGatewayCachedPhotoTest : public PlayerGatewayTest, public testing::WithParamInterface<CachedPhotoCase> {};

// The stored player has "old-main" and "kept-thumb", and the answer brings "new-main" and
// "kept-thumb". With Drop only "old-main" may go, since the thumbnail id is unchanged and
// "someone-else" belongs to neither player.
TEST_P(PlayerGatewayCachedPhotoTest, DropsOnlyThePicturesOfTheReplacedPhotoWhenAsked) {
    const CachedPhotoCase& row = GetParam();
    AuthenticatedPlayer previous;
    previous.SetUploadIdMain("old-main");
    previous.SetUploadIdThumb("kept-thumb");
    // Must be saved before the update, because the gateway needs the previous player to know which
    // pictures were replaced.
    frame::ComplexLocalStorage<AuthenticatedPlayer>().Save(AuthenticatedPlayer::LastAuthenticatedPlayerKey, previous);
    frame::MediaLocalStorage media;
    for (const char* uploadId : {"old-main", "kept-thumb", "someone-else"})
        media.Save(uploadId, Resource(uploadId, {1, 2, 3}));

    Answer("Player_UpdatePlayerProfile", R"({"player":{"uploadIdMain":"new-main","uploadIdThumb":"kept-thumb"}})");
    m_gateway->UpdatePlayerProfile(ProfilePlayerData(), {}, {}, row.m_cleanCachedImage);
    m_harness.Dispatch();

    std::vector<std::string> stillCached;
    // Same order as the saving loop, and the expected lists in the table must follow it for the
    // comparison to hold.
    for (const char* uploadId : {"old-main", "kept-thumb", "someone-else"})
        if (media.Contains(uploadId)) stillCached.emplace_back(uploadId);
    EXPECT_EQ(stillCached, row.m_stillCached);
}

// The Keep row has the same changed main id and expects all three pictures to remain, so replacing
// an id is not enough to empty the cache.
INSTANTIATE_TEST_SUITE_P(Table, PlayerGatewayCachedPhotoTest,
                         testing::Values(CachedPhotoCase{"Drop", CachedPhoto::Drop, {"kept-thumb", "someone-else"}},
                                         CachedPhotoCase{
                                             "Keep", CachedPhoto::Keep, {"old-main", "kept-thumb", "someone-else"}}),
                         [](const auto& a_info) { return a_info.param.m_name; });

// Busy flags of the queued operations ----------------------------------------------------------------------------

// One guarded operation: how to call it, its event and a success answer.
struct Guarded {
    // Takes the Outcomes to record into, so the same operation can be run as the first call or as
    // the dropped one.
    std::function<void(PlayerGateway&, Outcomes&)> m_call;
    std::string m_event;
    std::string m_scriptData;
};

// The answer holds a player, since an answer without one would end as a failure.
Guarded Profile() {
    return {[](PlayerGateway& a_gateway, Outcomes& a_seen) {
                a_gateway.UpdatePlayerProfile(ProfilePlayerData(), a_seen.Ok<AuthenticatedPlayer>(), a_seen.Error(),
                                              CachedPhoto::Keep);
            },
            "Player_UpdatePlayerProfile", R"({"player":{"userName":"pim"}})"};
}

Guarded PushSetting() {
    return {[](PlayerGateway& a_gateway, Outcomes& a_seen) {
                a_gateway.UpdatePlayerPushNotificationsEnabled(a_seen.Ok<bool>(), a_seen.Error());
            },
            "Player_UpdatePushNotificationsEnabled", R"({"isEnabled":true})"};
}

// The report's answer is not read, so an empty object counts as a success.
Guarded Report() {
    return {[](PlayerGateway& a_gateway, Outcomes& a_seen) {
                a_gateway.ReportPlayer("me", "p-9", 1, a_seen.Done(), a_seen.Error());
            },
            "Player_ReportPlayer", R"({})"};
}

// Two calls guarded by the same flag, which may be the same operation twice.
struct BusyCase {
    std::string m_name;
    Guarded m_first;
    Guarded m_second;
};

// Profile and push setting are paired in both orders and with themselves, because they share a
// flag. The report is paired with itself.
std::vector<BusyCase> SharedFlags() {
    return {BusyCase{"ProfileThenProfile", Profile(), Profile()},
            BusyCase{"ProfileThenPushSetting", Profile(), PushSetting()},
            BusyCase{"PushSettingThenProfile", PushSetting(), Profile()},
            BusyCase{"PushSettingThenPushSetting", PushSetting(), PushSetting()},
            BusyCase{"ReportThenReport", Report(), Report()}};
}

void PrintTo(const BusyCase& a_case, std::ostream* a_out) {
    *a_out << a_case.m_name;
}

class PlayerGatewayBusyTest : public PlayerGatewayTest, public testing::WithParamInterface<BusyCase> {};

// A dropped call is silent: it sends nothing and runs neither callback, so a caller waiting on one
// of them is not told.
TEST_P(PlayerGatewayBusyTest, DropsACallMadeWhileTheFirstRunsWithoutEitherCallback) {
    const BusyCase& row = GetParam();
    // An answer is queued for the first call alone, as the second must not reach the backend.
    Answer(row.m_first.m_event, row.m_first.m_scriptData);
    Outcomes dropped;
    row.m_first.m_call(*m_gateway, m_outcomes);
    row.m_second.m_call(*m_gateway, dropped);
    EXPECT_EQ(Backend().Requests().size(), 1u);

    m_harness.Dispatch();
    // A second pass, so that a call which was held back instead of dropped would have the chance
    // to show itself.
    m_harness.Dispatch();
    EXPECT_EQ(m_outcomes.Seen().size(), 1u);
    EXPECT_TRUE(dropped.Seen().empty());
}

INSTANTIATE_TEST_SUITE_P(Table, PlayerGatewayBusyTest, testing::ValuesIn(SharedFlags()),
                         [](const auto& a_info) { return a_info.param.m_name; });

// How the first call ends.
enum class Ending { Answered, Refused, TimedOut, SuccessCallbackThrew, FailureCallbackThrew };

// Used in test names as well as in messages, so the texts must stay distinct and hold just
// letters, digits or underscores.
std::string EndingName(Ending a_ending) {
    switch (a_ending) {
    case Ending::Answered:
        return "Answered";
    case Ending::Refused:
        return "Refused";
    case Ending::TimedOut:
        return "TimedOut";
    case Ending::SuccessCallbackThrew:
        return "SuccessCallbackThrew";
    case Ending::FailureCallbackThrew:
        return "FailureCallbackThrew";
    }
    // Reached for a value outside the enumerators. The switch has no default, so a compiler can
    // warn when a new enumerator is left out.
    return "Unknown";
}

// An overload for the enum, so that the tuple parameter is printed with a name instead of a bare
// number.
void PrintTo(Ending a_ending, std::ostream* a_out) {
    *a_out << EndingName(a_ending);
}

// Each test gets a pair of calls and a way for the first to end.
class PlayerGatewayFlagClearsTest : public PlayerGatewayTest,
                                    public testing::WithParamInterface<std::tuple<BusyCase, Ending>> {};

// However the first call ends, even with a callback that throws, the flag must be free for the
// second one.
TEST_P(PlayerGatewayFlagClearsTest, WhenTheFirstCallEnds) {
    const auto& [row, ending] = GetParam();
    switch (ending) {
    case Ending::Answered:
        Answer(row.m_first.m_event, row.m_first.m_scriptData);
        break;
    // The callback records its outcome before it throws, so the count of one below holds here too.
    case Ending::SuccessCallbackThrew:
        Answer(row.m_first.m_event, row.m_first.m_scriptData);
        m_outcomes.ThrowFromCallbacks();
        break;
    // Sets up the throw, then shares the refused answer below: the failure callback runs and
    // throws.
    case Ending::FailureCallbackThrew:
        m_outcomes.ThrowFromCallbacks();
        [[fallthrough]];
    case Ending::Refused:
        Backend().QueueAnswer(row.m_first.m_event, ScriptedAnswer::WithErrors({{"error", {{"code", "GameEnded"}}}}));
        break;
    case Ending::TimedOut:
        // The answers are taken in order, the time-out by the first send and the success by a
        // re-send if there is one. The push setting is not re-sent at once, so in its rows the
        // second answer remains queued.
        AnswerTimeout(row.m_first.m_event);
        Answer(row.m_first.m_event, row.m_first.m_scriptData); // for a re-send
        break;
    }
    row.m_first.m_call(*m_gateway, m_outcomes);
    m_harness.Dispatch();
    // After one Dispatch just the first result has arrived. A timed-out profile update has been
    // re-sent by now, but that answer waits for the next Dispatch.
    ASSERT_EQ(m_outcomes.Seen().size(), 1u);

    Answer(row.m_second.m_event, row.m_second.m_scriptData);
    // Counted now because both calls may use the same event and a time-out adds a re-send. For
    // ProfileThenProfile after a time-out this is 2, so 3 is expected below.
    const std::size_t sentBefore = Sent(row.m_second.m_event).size();
    Outcomes second;
    // No Dispatch follows: that the request went out already shows the flag was free.
    row.m_second.m_call(*m_gateway, second);
    EXPECT_EQ(Sent(row.m_second.m_event).size(), sentBefore + 1);
}

// Five pairs times five endings make 25 tests.
INSTANTIATE_TEST_SUITE_P(Table, PlayerGatewayFlagClearsTest,
                         testing::Combine(testing::ValuesIn(SharedFlags()),
                                          testing::Values(Ending::Answered, Ending::Refused, Ending::TimedOut,
                                                          Ending::SuccessCallbackThrew, Ending::FailureCallbackThrew)),
                         [](const auto& a_info) {
                             // Joined names such as "ProfileThenProfileAfterTimedOut" are unique
                             // for each combination, which googletest requires.
                             return std::get<0>(a_info.param).m_name + "After" + EndingName(std::get<1>(a_info.param));
                         });

// The flag is still set while the failure callback runs and is freed after it, so a retry from
// inside is dropped and one request remains. A caller that wants to retry has to do so after the
// callback has returned.
TEST_F(PlayerGatewayTest, AProfileFailureCallbackThatRetriesAtOnceIsDropped) {
    Backend().QueueAnswer("Player_UpdatePlayerProfile",
                          ScriptedAnswer::WithErrors({{"error", {{"code", "GameEnded"}}}}));
    m_gateway->UpdatePlayerProfile(
        ProfilePlayerData(), {},
        [this](const std::string&) { m_gateway->UpdatePlayerProfile(ProfilePlayerData(), {}, {}, CachedPhoto::Keep); },
        CachedPhoto::Keep);
    m_harness.Dispatch();
    EXPECT_EQ(Sent("Player_UpdatePlayerProfile").size(), 1u);
}

// The opposite of the failure case: the flag is freed before the success callback runs, so the
// nested update goes out and two requests are seen.
TEST_F(PlayerGatewayTest, AProfileSuccessCallbackMayUpdateAgainAtOnce) {
    Answer("Player_UpdatePlayerProfile", R"({"player":{}})");
    m_gateway->UpdatePlayerProfile(
        ProfilePlayerData(),
        [this](const AuthenticatedPlayer&) {
            m_gateway->UpdatePlayerProfile(ProfilePlayerData(), {}, {}, CachedPhoto::Keep);
        },
        {}, CachedPhoto::Keep);
    m_harness.Dispatch();
    EXPECT_EQ(Sent("Player_UpdatePlayerProfile").size(), 2u);
}

// An earlier call's late answer must not free a flag that a newer call has since taken.
TEST_F(PlayerGatewayTest, ALateAnswerOfAnEarlierProfileUpdateLeavesTheRunningUpdateGuarded) {
    // The first update times out and is re-sent; its re-send is answered while a second update runs.
    AnswerTimeout("Player_UpdatePlayerProfile");
    Answer("Player_UpdatePlayerProfile", R"({"player":{"userName":"first"}})");
    // Delayed by 1.0, so the second update is still running when the first one's re-send is
    // answered.
    Backend().QueueAnswer("Player_UpdatePlayerProfile",
                          ScriptedAnswer::WithScriptData({{"player", {{"userName", "second"}}}}).After(1.0));
    m_gateway->UpdatePlayerProfile(ProfilePlayerData(), m_outcomes.Ok<AuthenticatedPlayer>(), m_outcomes.Error(),
                                   CachedPhoto::Keep);
    m_harness.Dispatch();
    // Let through because the time-out, once reported, freed the flag although the first update
    // lives on as a re-send.
    m_gateway->UpdatePlayerProfile(ProfilePlayerData(), m_outcomes.Ok<AuthenticatedPlayer>(), m_outcomes.Error(),
                                   CachedPhoto::Keep);
    // The first update, its re-send and the second update.
    ASSERT_EQ(Sent("Player_UpdatePlayerProfile").size(), 3u);

    m_harness.Dispatch(); // the first update's re-send is answered
    Outcomes dropped;
    // Still 3 requests afterwards: the re-send's answer has left the second update's flag alone.
    Profile().m_call(*m_gateway, dropped);
    EXPECT_EQ(Sent("Player_UpdatePlayerProfile").size(), 3u);

    m_harness.Dispatch(1.0); // the second update is answered
    Answer("Player_UpdatePlayerProfile", R"({"player":{}})");
    // This call does go out, as the second update has ended. Its answer is not dispatched, so
    // nothing is recorded for it.
    Profile().m_call(*m_gateway, dropped);
    EXPECT_EQ(Sent("Player_UpdatePlayerProfile").size(), 4u);
    // The first update reports twice, its time-out and later its success, and the second update
    // once.
    EXPECT_THAT(m_outcomes.Seen(),
                testing::ElementsAre(R"(error {"error":"timeout"})", testing::HasSubstr(R"("userName":"first")"),
                                     testing::HasSubstr(R"("userName":"second")")));
}

// Photo upload ------------------------------------------------------------------------------------------------

TEST_F(PlayerGatewayTest, UploadsTheMainImageAndItsThumbnailAndWritesTheirUploadIds) {
    UpdatePhoto(m_outcomes);
    // Stops the test on failure, since the lines below index into the first batch.
    ASSERT_EQ(m_uploader->Batches().size(), 1u);
    // Key and image are paired by position: the first image goes up as the main picture, the
    // second as the thumbnail.
    EXPECT_EQ(m_uploader->Keys(0), (std::vector<std::string>{std::string(MAIN_KEY), std::string(THUMBNAIL_KEY)}));
    EXPECT_EQ(m_uploader->Batches()[0].m_resources[0].Binary(), (std::vector<std::uint8_t>{1, 2, 3}));
    EXPECT_EQ(m_uploader->Batches()[0].m_resources[1].Binary(), (std::vector<std::uint8_t>{4, 5}));

    // Results come in the order the backend stored them; each id goes to its own key.
    m_uploader->Succeed(0, {UploadedResource(std::string(THUMBNAIL_KEY), "u-thumb"),
                            UploadedResource(std::string(MAIN_KEY), "u-main")});
    // The ids are swapped back to their own fields although the thumbnail was reported first, and
    // the birthday of the record passed in is kept.
    EXPECT_THAT(m_outcomes.Seen(), testing::ElementsAre(testing::AllOf(
                                       testing::HasSubstr(R"("birthday":12.0)"),
                                       testing::HasSubstr(R"("uploadIdMain":"u-main","uploadIdThumb":"u-thumb")"))));
    // The upload fills in the record and sends nothing to the backend.
    EXPECT_TRUE(Backend().Requests().empty());
}

// The second upload is dropped without a word, as with the queued operations, and the first still
// reports once.
TEST_F(PlayerGatewayTest, APhotoUploadMadeWhileOneRunsIsDroppedWithoutCallbacks) {
    UpdatePhoto(m_outcomes);
    Outcomes dropped;
    UpdatePhoto(dropped);
    EXPECT_EQ(m_uploader->Batches().size(), 1u);
    m_uploader->Succeed(
        0, {UploadedResource(std::string(MAIN_KEY), "m"), UploadedResource(std::string(THUMBNAIL_KEY), "t")});
    EXPECT_EQ(m_outcomes.Seen().size(), 1u);
    EXPECT_TRUE(dropped.Seen().empty());

    // The photo's flag is its own: a profile update runs beside an upload.
    UpdatePhoto(m_outcomes);
    // Runs while the upload just started is open, so a shared flag would have kept this request
    // from going out.
    Profile().m_call(*m_gateway, dropped);
    EXPECT_EQ(Sent("Player_UpdatePlayerProfile").size(), 1u);
}

// The upload owns a share of the gateway until it has reported, so a caller may let go early and
// still get the upload ids.
TEST_F(PlayerGatewayTest, ASharedGatewayLetGoDuringItsPhotoUploadStillWritesTheUploadIdsAndThenGoes) {
    auto uploader = std::make_unique<ScriptedUploader>();
    // Valid only as long as the gateway that takes the uploader over.
    const ScriptedUploader& scripted = *uploader;
    auto gateway = std::make_shared<PlayerGateway>(m_harness.Context(), std::move(uploader));
    const std::weak_ptr<PlayerGateway> watch = gateway;
    gateway->UpdatePlayerPhoto(ProfilePlayerData(12.0, "", ""), {{1}, {2}}, m_outcomes.Ok<ProfilePlayerData>(),
                               m_outcomes.Error());
    gateway.reset();
    // Stops here on failure, because the uploader would have been destroyed with the gateway.
    ASSERT_FALSE(watch.expired()) << "held while its upload runs";

    scripted.Succeed(
        0, {UploadedResource(std::string(MAIN_KEY), "u-main"), UploadedResource(std::string(THUMBNAIL_KEY), "u-t")});

    EXPECT_THAT(m_outcomes.Seen(),
                testing::ElementsAre(testing::HasSubstr(R"("uploadIdMain":"u-main","uploadIdThumb":"u-t")")));
    // Nothing else holds the gateway, so it is destroyed during Succeed and the uploader reference
    // is dead from here on.
    EXPECT_TRUE(watch.expired()) << "it goes once the upload has reported";
    EXPECT_EQ(m_harness.Context().AwaitedAnswers(), 0u);
}

struct UploadEndingCase {
    std::string m_name;
    // Also given the test's Outcomes, which the row with the throwing callback needs to switch
    // throwing on.
    std::function<void(const ScriptedUploader&, Outcomes&)> m_end;
    std::string m_outcome;
};

void PrintTo(const UploadEndingCase& a_case, std::ostream* a_out) {
    *a_out << a_case.m_name;
}

class PlayerGatewayUploadEndingTest : public PlayerGatewayTest, public testing::WithParamInterface<UploadEndingCase> {};

// Each way of ending must give exactly one report and free the flag for a new upload. The old
// batch is then made to report again, to see that it can neither call back nor free the flag that
// the new upload holds.
TEST_P(PlayerGatewayUploadEndingTest, FreesTheFlagAndReportsOnce) {
    const UploadEndingCase& row = GetParam();
    UpdatePhoto(m_outcomes);
    row.m_end(*m_uploader, m_outcomes);
    EXPECT_THAT(m_outcomes.Seen(), testing::ElementsAre(testing::HasSubstr(row.m_outcome)));

    UpdatePhoto(m_outcomes);
    ASSERT_EQ(m_uploader->Batches().size(), 2u);
    // Whatever the first batch still reports reaches nobody and leaves the new upload guarded.
    m_uploader->Fail(0, "late");
    // A late success is tried as well as a late failure, since the two take different callbacks.
    m_uploader->Succeed(
        0, {UploadedResource(std::string(MAIN_KEY), "m"), UploadedResource(std::string(THUMBNAIL_KEY), "t")});
    EXPECT_EQ(m_outcomes.Seen().size(), 1u);
    // The second upload is still running, so this third one is dropped and the batch count stays
    // at 2.
    UpdatePhoto(m_outcomes);
    EXPECT_EQ(m_uploader->Batches().size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(
    Table, PlayerGatewayUploadEndingTest,
    testing::Values(UploadEndingCase{"Succeeded",
                                     [](const ScriptedUploader& a_uploader, Outcomes&) {
                                         a_uploader.Succeed(0, {UploadedResource(std::string(MAIN_KEY), "m"),
                                                                UploadedResource(std::string(THUMBNAIL_KEY), "t")});
                                     },
                                     R"(ok {"birthday")"},
                    UploadEndingCase{
                        "Failed", [](const ScriptedUploader& a_uploader, Outcomes&) { a_uploader.Fail(0, "HTTP 502"); },
                        "error HTTP 502"},
                    UploadEndingCase{"LackedTheThumbnail",
                                     [](const ScriptedUploader& a_uploader, Outcomes&) {
                                         // Half a result is a failure: the main id alone is not
                                         // written, and the error names the missing thumbnail key.
                                         a_uploader.Succeed(0, {UploadedResource(std::string(MAIN_KEY), "m")});
                                     },
                                     "error " + MissingUploadText(std::string(THUMBNAIL_KEY))},
                    UploadEndingCase{"FailedTwice",
                                     [](const ScriptedUploader& a_uploader, Outcomes&) {
                                         // The uploader may report a failure more than once for a
                                         // batch; the first text wins and the second is ignored.
                                         a_uploader.Fail(0, "first URL refused");
                                         a_uploader.Fail(0, "second URL refused");
                                     },
                                     "error first URL refused"},
                    UploadEndingCase{"CallbackThrew",
                                     [](const ScriptedUploader& a_uploader, Outcomes& a_seen) {
                                         // Throwing has to be switched on before the upload fails.
                                         // The exception passes through the gateway to whoever
                                         // reported the failure, and the flag must be freed on
                                         // that way out too.
                                         a_seen.ThrowFromCallbacks();
                                         EXPECT_THROW(a_uploader.Fail(0, "boom"), std::runtime_error);
                                     },
                                     "error boom"}),
    [](const auto& a_info) { return a_info.param.m_name; });

// Main image and thumbnail are both required. The call throws before anything reaches the
// uploader, and the following upload shows that the flag was not left set.
TEST_F(PlayerGatewayTest, APhotoUploadWithoutTheThumbnailIsRefusedAndLeavesTheFlagFree) {
    EXPECT_THROW(m_gateway->UpdatePlayerPhoto(ProfilePlayerData(), {{1}}, {}, {}), std::invalid_argument);
    EXPECT_TRUE(m_uploader->Batches().empty());
    UpdatePhoto(m_outcomes);
    EXPECT_EQ(m_uploader->Batches().size(), 1u);
}

// Uses its own harness instead of the fixture, which has already built a gateway with an uploader.
// A null uploader is refused on construction, not at the first photo upload.
TEST(PlayerGatewayConstructionTest, NeedsAnUploader) {
    BackendHarness harness;
    EXPECT_THROW(PlayerGateway(harness.Context(), nullptr), std::invalid_argument);
}

} // namespace
} // namespace backend
