/*
 * Drives an embedded backend through the client's gateways and through raw SDK requests, and
 * checks what comes back. The fixture's helpers start a call, let the harness dispatch it, and
 * leave the result in the shared m_outcomes list or in a local that a lambda captures by
 * reference. A callback is expected to run inside Dispatch, so a step that builds on an earlier
 * one dispatches in between. Tests that compare the whole list also see the lines left by their
 * registration and login helpers. Tests about time set the harness's wall clock, in milliseconds,
 * and then ask again.
 */
#include "localbackend/EmbeddedBackend.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "backend/dto/notification/events/ZVKFiscalDataValidationEventData.h"
#include "backend/dto/notification/events/ZVKRetryInvitationCodeData.h"
#include "backend/dto/notification/events/ZVKTransferMoneyEventData.h"
#include "backend/dto/player/InvitationCodeDTO.h"
#include "backend/dto/player/MyProfileDTO.h"
#include "backend/dto/player/OtherPlayer.h"
#include "backend/dto/player/ProfilePlayerData.h"
#include "backend/dto/tapper/HomeViewDTO.h"
#include "backend/dto/tapper/TournamentPowerUp.h"
#include "backend/dto/tapper/ZVKGameState.h"
#include "backend/errors/ZVKError.h"
#include "tests/backend/pipeline/NotAuthenticatedCounter.h"
#include "tests/localbackend/EmbeddedBackendHarness.h"
#include "platform/backendsdk/AccountRequests.h"
#include "platform/backendsdk/CustomEventRequest.h"
#include "platform/backendsdk/PushRegistrationRequest.h"

namespace localbackend {
namespace {

using backend::RegistrationMode;
using backend::ZVKError;
using backend::ZVKException;
using platform::backendsdk::BackendAnswer;
using platform::backendsdk::BackendError;

// What the client's callbacks received, in order, as short texts.
class EmbeddedBackendTest : public testing::Test {
protected:
    // Records the name carried by the answer, not the one typed: signing in as "Ana1" to an
    // account registered as "ana1" leaves "logged ana1".
    backend::IAuthenticationGateway::Logged Logged() {
        return [this](const backend::ApplicationDTO& a_dto) {
            m_outcomes.push_back("logged " + a_dto.Player().UserName());
        };
    }
    // The text is captured by value because the callback runs later, in Dispatch, when the
    // parameter is gone.
    std::function<void()> Done(std::string a_what = "done") {
        return [this, a_what] { m_outcomes.push_back(a_what); };
    }
    // Writes the numeric value of the error. Failure() builds the same text for the expected side,
    // so the two formats must change together.
    backend::IAuthenticationGateway::ExceptionFailure Failed() {
        return [this](const ZVKException& a_error) {
            m_outcomes.push_back("failed " + std::to_string(static_cast<int>(a_error.EnumError())));
        };
    }
    // For gateways that report a failure as text. The line holds the backend's JSON as received,
    // so tests compare it with a literal and not with Failure().
    backend::AbstractGateway::TextFailure FailedWithText() {
        return [this](const std::string& a_errors) { m_outcomes.push_back("failed " + a_errors); };
    }
    [[nodiscard]] static std::string Failure(ZVKError a_error) {
        return "failed " + std::to_string(static_cast<int>(a_error));
    }

    // Registration in its two steps: the name, then the password.
    void RegisterAndActivate(std::string_view a_name, std::string_view a_password) {
        // ActivatePlayer takes no name: it sets the password for the player that Register has just
        // signed in. The Dispatch between the steps lets that first answer arrive. When both
        // succeed, the list gains "logged <name>" and then "activated", which tests comparing the
        // full list must include.
        Auth().Register(a_name, RegistrationMode::New, Logged(), Failed());
        m_harness.Dispatch();
        Auth().ActivatePlayer(
            a_password, [this](const backend::AuthenticatedPlayer&) { m_outcomes.push_back("activated"); }, Failed());
        m_harness.Dispatch();
    }
    void LogIn(std::string_view a_name, std::string_view a_password) {
        // Adds exactly one line either way, "logged ..." or "failed ...", so a series of attempts
        // reads in order from the list.
        Auth().Login(backend::UnauthenticatedPlayer(std::string(a_name), std::string(a_password)), Logged(), Failed());
        m_harness.Dispatch();
    }
    void LogOut() {
        Auth().Logout(Done("logged out"), FailedWithText());
        m_harness.Dispatch();
    }
    // Empty when the request is refused, and then the error text is in m_outcomes. The lambda
    // writes to a local by reference, so the answer has to arrive within this Dispatch.
    std::optional<backend::HomeViewDTO> HomeState() {
        std::optional<backend::HomeViewDTO> home;
        m_harness.Run().Tapper().GetCurrentTapperAndNextProgrammed(
            [&home](const backend::HomeViewDTO& a_home) { home = a_home; }, FailedWithText());
        m_harness.Dispatch();
        return home;
    }
    // Sends a request of the SDK as it is, and returns the answer or the errors text.
    std::string SendRaw(const platform::backendsdk::BackendRequest& a_request) {
        // Stays "nothing" if neither callback ran, which keeps a missing answer apart from an
        // empty one.
        std::string outcome = "nothing";
        m_harness.Run().Sdk().Send(
            a_request, [&outcome](const BackendAnswer& a_answer) { outcome = a_answer.JsonText(); },
            [&outcome](const BackendError& a_error) { outcome = "error " + a_error.ErrorsText(); });
        m_harness.Dispatch();
        return outcome;
    }
    // What a gateway's notification read hands its success callback; a_fetch starts the read.
    template <typename Record, typename Fetch> std::optional<Record> Fetched(Fetch a_fetch) {
        // Stays empty both when the read succeeds without a record and when it fails; only a
        // failure adds a line to m_outcomes.
        std::optional<Record> kept;
        // Callers pass lambdas with auto parameters, so the callback is wrapped in a std::function
        // here to give it the exact signature. Record must be named by the caller, while Fetch is
        // deduced.
        a_fetch(std::function<void(const std::optional<Record>&)>(
                    [&kept](const std::optional<Record>& a_data) { kept = a_data; }),
                FailedWithText());
        m_harness.Dispatch();
        return kept;
    }
    // An empty list can mean no retries or a failed read; the failed read also leaves a line in
    // m_outcomes.
    std::vector<services::ZVKRetryInvitationCodeData> RetryNotifications() {
        std::vector<services::ZVKRetryInvitationCodeData> retries;
        m_harness.Run().Notifications().GetRetriesNotifications(
            [&retries](const std::vector<services::ZVKRetryInvitationCodeData>& a_list) { retries = a_list; },
            Failed());
        m_harness.Dispatch();
        return retries;
    }
    // Asks the harness on each use instead of keeping a reference, so that a call after Restart
    // goes to whatever Run() returns then.
    backend::AuthenticationGateway& Auth() { return m_harness.Run().Authentication(); }
    // Empties the list as it returns it, so the next call shows only what came later. Tests use
    // this to check one phase at a time.
    std::vector<std::string> TakeOutcomes() { return std::exchange(m_outcomes, {}); }

    // GoogleTest builds a new fixture for each test, so each starts with its own harness and an
    // empty outcome list.
    EmbeddedBackendHarness m_harness;
    // Lines stand in the order the callbacks ran. Comparing the whole list therefore also catches
    // an extra, missing or misplaced callback.
    std::vector<std::string> m_outcomes;
};

TEST_F(EmbeddedBackendTest, RegistersLogsInAndLogsInSilentlyAfterARestart) {
    RegisterAndActivate("anna", "s3cret");
    EXPECT_EQ(TakeOutcomes(), (std::vector<std::string>{"logged anna", "activated"}));
    LogOut();
    LogIn("anna", "wrong1");
    LogIn("anna", "s3cret");
    // The refused attempt must not get in the way of the next one: the right password still signs
    // in straight after it.
    EXPECT_EQ(TakeOutcomes(), (std::vector<std::string>{
                                  "logged out", Failure(ZVKError::InvalidAuthenticationCredentials), "logged anna"}));

    m_harness.Restart();
    // Nobody is signed in right after the restart, so the login below is the work of TryAutoLogin,
    // which is given neither a name nor a password.
    EXPECT_FALSE(m_harness.Run().Backend().SessionPlayerId().has_value());
    Auth().TryAutoLogin(Logged(), Failed());
    m_harness.Dispatch();
    EXPECT_EQ(TakeOutcomes(), (std::vector<std::string>{"logged anna"}));
    // The home view is refused without a session, so getting one shows that the silent login
    // opened a session the backend accepts, beyond calling the callback.
    EXPECT_TRUE(HomeState().has_value());
}

TEST_F(EmbeddedBackendTest, LoginAnswerCarriesThePlayerWithoutAnyPassword) {
    RegisterAndActivate("anna", "s3cret");
    // The raw answer is searched because a gateway would hand over only the fields its DTO knows,
    // and a leaked one could go unnoticed.
    const std::string answer =
        SendRaw(platform::backendsdk::AuthenticationRequest().SetUserName("anna").SetPassword("s3cret"));
    EXPECT_NE(answer.find(R"("userName":"anna")"), std::string::npos) << answer;
    // The same number is expected from GetCompilationNumber in CustomEventsNeedASignedInSession,
    // so changing it touches both tests.
    EXPECT_NE(answer.find(R"("compilationNumber":29)"), std::string::npos) << answer;
    EXPECT_EQ(answer.find("s3cret"), std::string::npos);
    // PBKDF2 is a password-hashing function. This line looks for a stored hash, the one before for
    // the plain text and the next for a field of that name.
    EXPECT_EQ(answer.find("pbkdf2"), std::string::npos);
    EXPECT_EQ(answer.find("password"), std::string::npos);
}

TEST_F(EmbeddedBackendTest, ChangedPasswordReplacesTheOldOne) {
    RegisterAndActivate("anna", "s3cret");
    // A wrong current password has its own error, InvalidCurrentPassword, unlike the one for a
    // failed login. It changes nothing: the second call, with the right password, still succeeds.
    Auth().UpdatePlayerPassword("wrong1", "n3wpass", Done("changed"), Failed());
    m_harness.Dispatch();
    Auth().UpdatePlayerPassword("s3cret", "n3wpass", Done("changed"), Failed());
    m_harness.Dispatch();
    LogOut();
    LogIn("anna", "s3cret");
    LogIn("anna", "n3wpass");
    EXPECT_EQ(TakeOutcomes(), (std::vector<std::string>{
                                  "logged anna", "activated", Failure(ZVKError::InvalidCurrentPassword), "changed",
                                  "logged out", Failure(ZVKError::InvalidAuthenticationCredentials), "logged anna"}));
}

// After the first send the old password in the request is no longer the right one, so running the
// change again would be refused. An equal second answer shows that the request id "call-1" brought
// back the first result.
TEST_F(EmbeddedBackendTest, ResentChangeOfPasswordIsAnsweredAsTheFirst) {
    RegisterAndActivate("anna", "s3cret");
    platform::backendsdk::ChangeUserDetailsRequest change;
    change.SetOldPassword("s3cret").SetNewPassword("n3wpass").SetString("clientRequestId", "call-1");
    const std::string first = SendRaw(change);
    // rfind with position 0 matches only at the start, so the word "error" further inside an
    // answer would not count.
    EXPECT_EQ(first.rfind("error", 0), std::string::npos) << first;
    EXPECT_EQ(SendRaw(change), first);
    LogOut();
    LogIn("anna", "n3wpass");
    EXPECT_EQ(TakeOutcomes().back(), "logged anna");
}

TEST_F(EmbeddedBackendTest, AccountWhosePasswordStepNeverRanCannotBeSignedInTo) {
    Auth().Register("bob1", RegistrationMode::New, Logged(), Failed());
    m_harness.Dispatch();
    // Register left bob1 signed in. The restart ends that session, so the attempts below stand on
    // the credentials alone and the final check can expect nobody signed in.
    m_harness.Restart();
    // Both attempts are compared with this one text: an empty password is not accepted as a match
    // for an account that has none, and the refusal looks like that of any wrong credentials.
    const std::string refused = R"(error {"error":{"code":"InvalidAuthenticationCredentials","data":{}}})";
    EXPECT_EQ(SendRaw(platform::backendsdk::AuthenticationRequest().SetUserName("bob1").SetPassword("")), refused);
    EXPECT_EQ(SendRaw(platform::backendsdk::AuthenticationRequest().SetUserName("bob1").SetPassword("anything")),
              refused);
    EXPECT_FALSE(m_harness.Run().Backend().SessionPlayerId().has_value());
}

TEST_F(EmbeddedBackendTest, UnfinishedRegistrationResumesButAFinishedOneIsNotTakenOver) {
    Auth().Register("bob1", RegistrationMode::New, Logged(), Failed());
    m_harness.Dispatch();
    // A second New is refused even though the account has no password yet; only Recovery, below,
    // picks up the unfinished registration.
    Auth().Register("bob1", RegistrationMode::New, Logged(), Failed());
    m_harness.Dispatch();
    Auth().Register("bob1", RegistrationMode::Recovery, Logged(), Failed());
    m_harness.Dispatch();
    // No success callback is given, so a successful activation adds nothing to the list, while a
    // failure would show up as an extra line.
    Auth().ActivatePlayer("s3cret", {}, Failed());
    m_harness.Dispatch();
    // The same Recovery call that worked before is refused now: the password has been set, and
    // from then on the name counts as taken.
    Auth().Register("bob1", RegistrationMode::Recovery, Logged(), Failed());
    m_harness.Dispatch();
    EXPECT_EQ(TakeOutcomes(), (std::vector<std::string>{"logged bob1", Failure(ZVKError::FieldAlreadyExists),
                                                        "logged bob1", Failure(ZVKError::FieldAlreadyExists)}));
}

TEST_F(EmbeddedBackendTest, PasswordIsSetOnlyOnceByTheRegistrationStep) {
    RegisterAndActivate("anna", "s3cret");
    // The player is still signed in, so this is the same step run twice. It must not work as a
    // password change without the old password; the two logins below show which password is in
    // force.
    Auth().ActivatePlayer("0ther1", {}, Failed());
    m_harness.Dispatch();
    LogOut();
    LogIn("anna", "0ther1");
    LogIn("anna", "s3cret");
    EXPECT_EQ(TakeOutcomes(),
              (std::vector<std::string>{"logged anna", "activated", Failure(ZVKError::FieldAlreadyExists), "logged out",
                                        Failure(ZVKError::InvalidAuthenticationCredentials), "logged anna"}));
}

TEST_F(EmbeddedBackendTest, RefusedNamesGetTheFormsErrors) {
    // LengthExceeded also stands for a name that is too short, here two characters. "ab cd" is
    // long enough but has a space, which breaks the mask. The empty name gets EmptyField and not
    // the length error. All three are sent before one Dispatch, and the failures are expected in
    // the order of sending.
    Auth().Register("ab", RegistrationMode::New, Logged(), Failed());
    Auth().Register("ab cd", RegistrationMode::New, Logged(), Failed());
    Auth().Register("", RegistrationMode::New, Logged(), Failed());
    m_harness.Dispatch();
    EXPECT_EQ(TakeOutcomes(),
              (std::vector<std::string>{Failure(ZVKError::LengthExceeded), Failure(ZVKError::InvalidMask),
                                        Failure(ZVKError::EmptyField)}));
}

TEST_F(EmbeddedBackendTest, UserNamesAreOneAccountWhateverTheirCase) {
    RegisterAndActivate("ana1", "s3cret");
    // The name is taken in any case, and the account keeps the spelling of its registration: the
    // login as "Ana1" below is answered with "ana1".
    Auth().Register("ANA1", RegistrationMode::New, Logged(), Failed());
    m_harness.Dispatch();
    LogIn("Ana1", "s3cret");
    EXPECT_EQ(TakeOutcomes(), (std::vector<std::string>{"logged ana1", "activated",
                                                        Failure(ZVKError::FieldAlreadyExists), "logged ana1"}));
}

TEST_F(EmbeddedBackendTest, ForgotPasswordAnswersSuccessForKnownNamesOnly) {
    RegisterAndActivate("anna", "s3cret");
    // Success arrives through the failure callback, as the error ForgotPasswordSuccess. Done()
    // therefore leaves no line for either name, and the error code alone tells a known name from
    // an unknown one.
    Auth().ForgotPassword("anna", "sendPasswordRecovery", Done(), Failed());
    Auth().ForgotPassword("nobody", "sendPasswordRecovery", Done(), Failed());
    m_harness.Dispatch();
    EXPECT_EQ(TakeOutcomes(),
              (std::vector<std::string>{"logged anna", "activated", Failure(ZVKError::ForgotPasswordSuccess),
                                        Failure(ZVKError::UserDoesntExists)}));
    // A script action signs nobody in and out.
    EXPECT_TRUE(m_harness.Run().Backend().SessionPlayerId().has_value());
}

TEST_F(EmbeddedBackendTest, CustomEventsNeedASignedInSession) {
    // Created before the refused call so that it is there to count it; one refused request must
    // give one notification.
    const backend::NotAuthenticatedCounter notAuthenticated;
    EXPECT_FALSE(HomeState().has_value());
    EXPECT_EQ(notAuthenticated.Count(), 1);
    EXPECT_EQ(TakeOutcomes(), (std::vector<std::string>{R"(failed {"authentication":"NOTAUTHORIZED"})"}));

    int compilationNumber = 0;
    // This request is answered with nobody signed in, unlike the home view above.
    Auth().GetCompilationNumber([&compilationNumber](int a_number) { compilationNumber = a_number; }, FailedWithText());
    m_harness.Dispatch();
    EXPECT_EQ(compilationNumber, 29);
}

TEST_F(EmbeddedBackendTest, LogoutEndsTheSession) {
    RegisterAndActivate("anna", "s3cret");
    LogOut();
    EXPECT_FALSE(HomeState().has_value());
    // Only the last line matters here; the list also holds those of the registration and the
    // logout.
    EXPECT_EQ(TakeOutcomes().back(), R"(failed {"authentication":"NOTAUTHORIZED"})");
}

TEST_F(EmbeddedBackendTest, NewPlayerHasNoBirthdayUntilTheProfileGivesOne) {
    Auth().Register("anna", RegistrationMode::New, Logged(), Failed());
    m_harness.Dispatch();
    std::optional<backend::AuthenticatedPlayer> player;
    // The activation is done by hand instead of with RegisterAndActivate because the test needs
    // the player object that the callback receives.
    Auth().ActivatePlayer(
        "s3cret", [&player](const backend::AuthenticatedPlayer& a_player) { player = a_player; }, Failed());
    m_harness.Dispatch();
    ASSERT_TRUE(player.has_value());
    // The client reads a birthday at or below this as none given; 0 would be the first of January 1970.
    EXPECT_LE(player->Birthday(), -2208987916000.0);
}

TEST_F(EmbeddedBackendTest, HomeStateShowsTheOpenTournamentLivesAndRetries) {
    RegisterAndActivate("anna", "s3cret");
    const std::optional<backend::HomeViewDTO> home = HomeState();
    ASSERT_TRUE(home.has_value());
    EXPECT_EQ(home->Status(), home::ZVKGameState::ActiveUnplayed);
    EXPECT_EQ(home->CurrentTapper().TapperId(), "tapper-0");
    // On the harness clock this tournament closes at hour 20 and the next opens at hour 24, the
    // times that later tests set. With 18 hours left to the close and 22 to the release, the clock
    // stands at hour 2: 2 + 18 = 20 and 2 + 22 = 24.
    EXPECT_EQ(home->CurrentTapper().CountdownToFinish(), 18LL * 3600 * 1000);
    EXPECT_EQ(home->NextProgrammedTapper().TapperId(), "tapper-1");
    EXPECT_EQ(home->NextProgrammedTapper().CountdownToRelease(), 22LL * 3600 * 1000);
    EXPECT_EQ(home->TotalLives(), 3);
    // Zero means that no life is on its way back, which goes with the full count of 3.
    EXPECT_EQ(home->TimerLives(), 0.0);
    EXPECT_EQ(home->Dudid(), 3);
}

TEST_F(EmbeddedBackendTest, PlayingTakesALifeThatComesBackLater) {
    RegisterAndActivate("anna", "s3cret");
    m_harness.Run().Tapper().CanPlayToTapper(
        {}, {}, [this](bool a_can) { m_outcomes.push_back(a_can ? "play" : "no"); }, FailedWithText());
    m_harness.Dispatch();
    // Read after the Dispatch, so it is the clock's value once the game has been applied, the base
    // for the time expected below.
    const std::int64_t playedAt = m_harness.WallMs();
    std::optional<backend::HomeViewDTO> home = HomeState();
    ASSERT_TRUE(home.has_value());
    EXPECT_EQ(home->Status(), home::ZVKGameState::ActivePlayedWithRetries);
    EXPECT_EQ(home->Dudid(), 2);
    EXPECT_EQ(home->TotalLives(), 2);
    // The timer is a moment on the wall clock, not a remaining span: playedAt plus 30 minutes, or
    // 1,800,000 ms.
    EXPECT_EQ(home->TimerLives(), static_cast<double>(playedAt + 30LL * 60 * 1000));

    // WallMs returns a reference, so the assignment moves the clock. It lands exactly on the
    // announced moment, which pins the limit: the life is back at that millisecond, not after it.
    m_harness.WallMs() = playedAt + 30LL * 60 * 1000;
    home = HomeState();
    ASSERT_TRUE(home.has_value());
    EXPECT_EQ(home->TotalLives(), 3);
    EXPECT_EQ(home->TimerLives(), 0.0);
}

TEST_F(EmbeddedBackendTest, ClosedTournamentWaitsForResultsAndRefusesGames) {
    RegisterAndActivate("anna", "s3cret");
    // A minute after the close; the results are made a minute later.
    m_harness.WallMs() = 20LL * 3600 * 1000 + 60 * 1000;
    const std::optional<backend::HomeViewDTO> home = HomeState();
    ASSERT_TRUE(home.has_value());
    EXPECT_EQ(home->Status(), home::ZVKGameState::WaitingResults);
    // The callback ignores its bool, so an accepted call would leave "play" as the last line
    // whatever the value, and the check below would fail.
    m_harness.Run().Tapper().CanPlayToTapper(
        {}, {}, [this](bool) { m_outcomes.push_back("play"); }, FailedWithText());
    m_harness.Dispatch();
    EXPECT_EQ(TakeOutcomes().back(),
              R"(failed {"error":{"code":"PlayerCanNotPlayToTapperByInactiveTapper","data":{}}})");
}

TEST_F(EmbeddedBackendTest, ResentRequestIdIsAnsweredAsTheFirstAndAppliedOnce) {
    RegisterAndActivate("anna", "s3cret");
    platform::backendsdk::CustomEventRequest play("Tapper_CanPlayToTapper");
    play.SetJson("powerUps", {{"items", nlohmann::ordered_json::array()}}).SetString("clientRequestId", "call-1");
    // The first send takes lives from 3 to 2. The second has the same id and gets the stored
    // answer, so the count stays at 2.
    const std::string first = SendRaw(play);
    EXPECT_EQ(SendRaw(play), first);
    EXPECT_EQ(HomeState()->TotalLives(), 2);

    // Only the id changes, and the same event now counts as a new game, taking lives from 2 to 1.
    // The id, not the content, decides what is a repeat.
    play.SetString("clientRequestId", "call-2");
    SendRaw(play);
    EXPECT_EQ(HomeState()->TotalLives(), 1);
}

TEST_F(EmbeddedBackendTest, AnswerLostOnTheWayIsResentByTheClientAndAppliedOnce) {
    RegisterAndActivate("anna", "s3cret");
    // Has to be set before the call. The event is still applied and only its answer is dropped, so
    // the client cannot tell this from a request that never arrived.
    m_harness.Run().Service().LoseNextAnswer("Tapper_CanPlayToTapper");
    m_harness.Run().Tapper().CanPlayToTapper(
        {}, {}, [this](bool a_can) { m_outcomes.push_back(a_can ? "play" : "no"); }, FailedWithText());
    m_harness.Dispatch();
    m_harness.Dispatch(10.0); // the time limit runs out and the gateway sends again
    m_harness.Dispatch();
    EXPECT_EQ(TakeOutcomes().back(), "play");
    // Two lives left, not one, show that the gateway's second send was recognised as the same
    // game.
    EXPECT_EQ(HomeState()->TotalLives(), 2);
}

TEST_F(EmbeddedBackendTest, RequestIdsBelongToTheirPlayer) {
    RegisterAndActivate("anna", "s3cret");
    platform::backendsdk::CustomEventRequest play("Tapper_CanPlayToTapper");
    play.SetString("clientRequestId", "call-1");
    SendRaw(play);
    LogOut();
    RegisterAndActivate("bob1", "s3cret");
    // The very request that anna sent, id included. Bob's lives fall from 3 to 2, so the game was
    // applied to him; with ids shared between players he would get anna's answer and keep 3.
    SendRaw(play);
    EXPECT_EQ(HomeState()->TotalLives(), 2);
}

TEST_F(EmbeddedBackendTest, RefusedEventAppliesNothing) {
    RegisterAndActivate("anna", "s3cret");
    platform::backendsdk::CustomEventRequest email("Player_SetEmail");
    email.SetString("email", "not an e-mail").SetString("clientRequestId", "call-1");
    EXPECT_EQ(SendRaw(email), R"(error {"error":{"code":"InvalidMask","data":{"regex":"MailRegex"}}})");
    // The refusal was not kept as the answer of the request id: a corrected send goes through.
    email.SetString("email", "ana@example.org");
    // The request still carries id "call-1"; only its e-mail field was set again.
    EXPECT_NE(SendRaw(email).find(R"("email":"ana@example.org")"), std::string::npos);
}

TEST_F(EmbeddedBackendTest, ProfileEventsChangeThePlayer) {
    RegisterAndActivate("anna", "s3cret");
    // Starts as true so that a callback that never runs fails the check. The call itself takes no
    // value: the callback hands back the new state, which is off for a new player.
    bool enabled = true;
    m_harness.Run().Player().UpdatePlayerPushNotificationsEnabled([&enabled](bool a_on) { enabled = a_on; },
                                                                  FailedWithText());
    m_harness.Dispatch();
    EXPECT_FALSE(enabled);
    Auth().SetIsUpToDateTermsOfServiceToTrue(Done("terms"), Failed());
    m_harness.Dispatch();
    std::optional<backend::MyProfileDTO> profile;
    m_harness.Run().Player().GetMyProfile([&profile](const backend::MyProfileDTO& a_profile) { profile = a_profile; },
                                          FailedWithText());
    m_harness.Dispatch();
    EXPECT_TRUE(profile.has_value());

    // A fresh login shows the two settings as the account holds them, not as the client remembers
    // them.
    const std::string answer =
        SendRaw(platform::backendsdk::AuthenticationRequest().SetUserName("anna").SetPassword("s3cret"));
    EXPECT_NE(answer.find(R"("pushNotificationsEnabled":false)"), std::string::npos) << answer;
    EXPECT_NE(answer.find(R"("isUpToDateTermsOfService":true)"), std::string::npos) << answer;
}

TEST_F(EmbeddedBackendTest, BothAnswersOfTheRatePromptAreAcknowledged) {
    RegisterAndActivate("anna", "s3cret");
    std::vector<std::string> answered;
    // Both calls go out before the single Dispatch, and the answers are expected in the order of
    // sending.
    m_harness.Run().Player().RateUsYes([&answered] { answered.push_back("yes"); }, FailedWithText());
    m_harness.Run().Player().RateUsLater([&answered] { answered.push_back("later"); }, FailedWithText());
    m_harness.Dispatch();
    EXPECT_EQ(answered, (std::vector<std::string>{"yes", "later"}));
}

TEST_F(EmbeddedBackendTest, ProfileUpdateAndLanguageAreKept) {
    RegisterAndActivate("anna", "s3cret");
    // The birthday is in milliseconds from the start of 1970: 86,400,000 is one day later, far
    // above the limit under which the client reads none.
    backend::ProfilePlayerData profile(86400000.0, "up-main", "up-thumb");
    profile.SetGenre("f");
    std::optional<backend::AuthenticatedPlayer> updated;
    m_harness.Run().Player().UpdatePlayerProfile(
        profile, [&updated](const backend::AuthenticatedPlayer& a_player) { updated = a_player; }, FailedWithText(),
        backend::IPlayerGateway::CachedPhoto::Keep);
    m_harness.Run().Player().PlayerConfiguration_UpdateLanguage(backend::ZVKPlayerConfigurationLanguage::english,
                                                                Done("language"), FailedWithText());
    m_harness.Dispatch();
    ASSERT_TRUE(updated.has_value());
    EXPECT_EQ(updated->Birthday(), 86400000.0);
    EXPECT_EQ(updated->Genre(), "f");
    EXPECT_EQ(updated->UploadIdMain(), "up-main");
    EXPECT_EQ(TakeOutcomes().back(), "language");

    platform::backendsdk::CustomEventRequest language("Player_UpdateLanguage");
    // The gateway method takes an enum, so a number the backend does not know is sent as a raw
    // request. This refusal is a plain text, without the code and data of other errors.
    language.SetInteger("language", 7);
    EXPECT_EQ(SendRaw(language), R"(error {"error":"unknown language"})");
}

TEST_F(EmbeddedBackendTest, PushRegistrationKeepsItsIdForTheSameDevice) {
    RegisterAndActivate("anna", "s3cret");
    std::vector<std::string> ids;
    const auto registered = [&ids](const std::string& a_id) { ids.push_back(a_id); };
    m_harness.Run().Push().Register("push-1", "FCM", registered, FailedWithText());
    m_harness.Dispatch();
    // The same push id again must bring back the same registration id, while "push-2" below must
    // get another.
    m_harness.Run().Push().Register("push-1", "FCM", registered, FailedWithText());
    m_harness.Dispatch();
    m_harness.Run().Push().Register("push-2", "FCM", registered, FailedWithText());
    m_harness.Dispatch();
    // Stops the test here if an answer is missing, since the lines below index the list.
    ASSERT_EQ(ids.size(), 3U);
    EXPECT_FALSE(ids[0].empty());
    EXPECT_EQ(ids[1], ids[0]);
    EXPECT_NE(ids[2], ids[0]);
    // An empty push id is refused as a missing one.
    EXPECT_EQ(SendRaw(platform::backendsdk::PushRegistrationRequest().SetPushId("")), R"(error {"pushId":"missing"})");
}

TEST_F(EmbeddedBackendTest, OtherPlayerIsFoundByItsId) {
    RegisterAndActivate("bob1", "s3cret");
    // Copied while bob1 is signed in, because the logout on the next line ends the session it is
    // read from.
    const std::string bobId = *m_harness.Run().Backend().SessionPlayerId();
    LogOut();
    RegisterAndActivate("anna", "s3cret");
    std::string name;
    Auth().GetOtherPlayer(
        bobId, [&name](const backend::OtherPlayer& a_other) { name = a_other.UserName(); }, FailedWithText());
    m_harness.Dispatch();
    EXPECT_EQ(name, "bob1");
}

TEST_F(EmbeddedBackendTest, FiscalDataValidationIsPushedKeptAndReadOnce) {
    RegisterAndActivate("anna", "s3cret");
    std::vector<std::string> messages;
    // The listener refers to a local list, while the harness belongs to the fixture and outlives
    // the test body. It is therefore removed at the end of the test.
    const auto listener = m_harness.Run().Sdk().AddScriptMessageListener(
        [&messages](const platform::backendsdk::ScriptMessage& a_message) {
            messages.push_back(a_message.ExtCode() + " " + a_message.DataText());
        });
    // The verdict is given on the backend directly, by user name, not through a client request. An
    // unknown name returns false and pushes nothing, hence the single message below.
    ASSERT_TRUE(m_harness.Run().Backend().ValidateFiscalData("anna", FiscalCheck::Validated, ""));
    EXPECT_FALSE(m_harness.Run().Backend().ValidateFiscalData("nobody", FiscalCheck::Validated, ""));
    m_harness.Dispatch();
    ASSERT_EQ(messages.size(), 1U);
    // In the pushed text the marker @@@### stands wherever JSON has a double quote, so this start
    // reads {"fiscalDataId":"fd-. The next check makes sure that no real quote is left.
    EXPECT_EQ(messages[0].rfind("FiscalDataValidation {@@@###fiscalDataId@@@###:@@@###fd-", 0), 0U) << messages[0];
    EXPECT_EQ(messages[0].find('"'), std::string::npos);

    const auto fetch = [this] {
        return Fetched<services::ZVKFiscalDataValidationEventData>([this](auto a_success, auto a_failure) {
            m_harness.Run().FiscalData().GetFiscalDataNotification(a_success, a_failure);
        });
    };
    const std::optional<services::ZVKFiscalDataValidationEventData> kept = fetch();
    ASSERT_TRUE(kept.has_value());
    EXPECT_TRUE(kept->Validated());
    EXPECT_EQ(static_cast<int>(kept->FiscalDataStatus()), 2);

    // The id from the fetched record says which notification was read. After that the same fetch
    // comes back empty.
    m_harness.Run().FiscalData().FiscalDataNotificationRead(kept->FiscalDataId(), Done("read"), FailedWithText());
    m_harness.Dispatch();
    EXPECT_FALSE(fetch().has_value());
    EXPECT_TRUE(m_harness.Run().Sdk().RemoveScriptMessageListener(listener));
}

TEST_F(EmbeddedBackendTest, MoneyTransferIsKeptUntilRead) {
    RegisterAndActivate("anna", "s3cret");
    // The fiscal data are validated first, and the transfer record read below carries that status
    // along with its own success flag.
    ASSERT_TRUE(m_harness.Run().Backend().ValidateFiscalData("anna", FiscalCheck::Validated, ""));
    ASSERT_TRUE(m_harness.Run().Backend().CompleteMoneyTransfer("anna", TransferOutcome::Paid, ""));
    const auto fetch = [this] {
        return Fetched<services::ZVKTransferMoneyEventData>([this](auto a_success, auto a_failure) {
            m_harness.Run().Wallet().GetMoneyTransferNotification(a_success, a_failure);
        });
    };
    const std::optional<services::ZVKTransferMoneyEventData> kept = fetch();
    ASSERT_TRUE(kept.has_value());
    EXPECT_TRUE(kept->Success());
    EXPECT_EQ(static_cast<int>(kept->FiscalDataStatus()), 2);
    m_harness.Run().Wallet().MoneyTransferNotificationRead(kept->MoneyTransferId(), Done("read"), FailedWithText());
    m_harness.Dispatch();
    EXPECT_FALSE(fetch().has_value());
}

TEST_F(EmbeddedBackendTest, InvitationCodeOfAnotherPlayerValidatesOnceAndTellsTheInviter) {
    RegisterAndActivate("bob1", "s3cret");
    LogOut();
    RegisterAndActivate("anna", "s3cret");
    std::vector<std::string> codes;
    // In turn: a name without an account, the player's own, and bob1 in two spellings. A code is a
    // user name matched without regard to case, and the answer gives the registered spelling, so
    // both successes read "bob1".
    for (const char* code : {"nobody", "anna", "BOB1", "bob1"}) {
        m_harness.Run().Player().ValidateInvitation(
            code, [&codes](const backend::InvitationCodeDTO& a_dto) { codes.push_back(a_dto.InvitationCode()); },
            Failed());
        m_harness.Dispatch();
    }
    EXPECT_EQ(codes, (std::vector<std::string>{"bob1", "bob1"}));
    const std::vector<std::string> outcomes = TakeOutcomes();
    // Takes the last two lines, as the registrations and the logout come before them. Those
    // earlier lines also make sure that the list is long enough for end() - 2.
    EXPECT_EQ(std::vector<std::string>(outcomes.end() - 2, outcomes.end()),
              (std::vector<std::string>{Failure(ZVKError::ValidateWrongCode), Failure(ZVKError::ValidateOwnCode)}));

    LogOut();
    LogIn("bob1", "s3cret");
    const std::vector<services::ZVKRetryInvitationCodeData> retries = RetryNotifications();
    // One retry only, although anna validated the code twice.
    ASSERT_EQ(retries.size(), 1U);
    EXPECT_EQ(retries[0].GuestUserName(), "anna");
}

TEST_F(EmbeddedBackendTest, LoginTellsOfPendingNotifications) {
    RegisterAndActivate("anna", "s3cret");
    LogOut();
    // Added while anna is signed out, so it has to wait for her next login. The guest bob1 has no
    // account in this test and is still accepted as a name.
    ASSERT_TRUE(m_harness.Run().Backend().AddInvitationRetry("anna", "bob1", 2));
    const std::string answer =
        SendRaw(platform::backendsdk::AuthenticationRequest().SetUserName("anna").SetPassword("s3cret"));
    EXPECT_NE(answer.find(R"("hasPendingNotifications":true)"), std::string::npos) << answer;

    // The raw login above opened the session that this read uses.
    const std::vector<services::ZVKRetryInvitationCodeData> retries = RetryNotifications();
    ASSERT_EQ(retries.size(), 1U);
    EXPECT_EQ(retries[0].GuestUserName(), "bob1");
    EXPECT_EQ(retries[0].Retries(), 2);
}

TEST_F(EmbeddedBackendTest, TournamentChangesArePushedToTheSignedInPlayer) {
    RegisterAndActivate("anna", "s3cret");
    std::vector<std::string> codes;
    const auto listener = m_harness.Run().Sdk().AddScriptMessageListener(
        [&codes](const platform::backendsdk::ScriptMessage& a_message) { codes.push_back(a_message.ExtCode()); });
    m_harness.WallMs() = 20LL * 3600 * 1000;
    m_harness.Run().Backend().Advance();
    // A repeated Advance at the same time must not announce the close again: the list below holds
    // FinishedTapper once.
    m_harness.Run().Backend().Advance();
    // Hour 24 opens the next tournament. The pushes of all three calls are delivered by the one
    // Dispatch below, in the order they were made.
    m_harness.WallMs() = 24LL * 3600 * 1000;
    m_harness.Run().Backend().Advance();
    m_harness.Dispatch();
    EXPECT_EQ(codes, (std::vector<std::string>{"FinishedTapper", "ActivatedTapper"}));
    EXPECT_TRUE(m_harness.Run().Sdk().RemoveScriptMessageListener(listener));
}

TEST_F(EmbeddedBackendTest, RemovedAccountIsGone) {
    RegisterAndActivate("anna", "s3cret");
    m_harness.Run().Player().RemoveAccount([this] { m_outcomes.push_back("removed"); }, FailedWithText());
    m_harness.Dispatch();
    // A removed account is refused like wrong credentials, with no error of its own.
    LogIn("anna", "s3cret");
    EXPECT_EQ(TakeOutcomes(), (std::vector<std::string>{"logged anna", "activated", "removed",
                                                        Failure(ZVKError::InvalidAuthenticationCredentials)}));
}

TEST(EmbeddedBackendStorageTest, AccountsLiveInTheDataFolderWithoutTheirPassword) {
    EmbeddedBackendHarness harness;
    bool logged = false;
    harness.Run().Authentication().Register("anna", RegistrationMode::New,
                                            [&logged](const backend::ApplicationDTO&) { logged = true; }, {});
    harness.Dispatch();
    harness.Run().Authentication().ActivatePlayer("pa55word-x", {}, {});
    harness.Dispatch();
    ASSERT_TRUE(logged);
    std::string bytes;
    for (const auto& entry : std::filesystem::directory_iterator(harness.BackendFolder())) {
        // Binary mode keeps the bytes as stored, with no line-end conversion that could hide a
        // match.
        std::ifstream file(entry.path(), std::ios::binary);
        bytes.append(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }
    // Finding the name first proves that the account's data were read. Without it, an empty or
    // wrong folder would pass the password check too.
    EXPECT_NE(bytes.find("anna"), std::string::npos);
    EXPECT_EQ(bytes.find("pa55word-x"), std::string::npos);
}

} // namespace
} // namespace localbackend
