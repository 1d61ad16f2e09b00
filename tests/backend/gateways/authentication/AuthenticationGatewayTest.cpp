/*
 * Drives the authentication gateway against a scripted backend and checks the requests it sends,
 * the callbacks it runs and what it leaves in storage. A typical test queues an answer under a
 * request key, calls the gateway, inspects the request, and then calls Dispatch, which delivers
 * the answer and runs the callback. Callbacks append text to m_outcomes, so one vector comparison
 * shows which ran, in what order and with what. Preferences and the credential store live in
 * test-owned storage shared by the gateway and the checks, so a test can plant an entry beforehand
 * or read the result directly.
 */
#include "backend/gateways/authentication/AuthenticationGateway.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/backend/BackendHarness.h"
#include "tests/backend/pipeline/NotAuthenticatedCounter.h"
#include "tests/backend/fixtures/BackendLocalization.h"
#include "engine/core/Log.h"
#include "engine/storage/Preferences.h"
#include "platform/credentials/CredentialStore.h"
#include "tests/platform/localization/ScopedLocalization.h"
#include "tests/support/InstalledPreferences.h"
#include "tests/support/TemporaryFolder.h"

namespace backend {
namespace {

using platform::backendsdk::ScriptedAnswer;
using platform::backendsdk::WireRequest;

// The answer used wherever a player signs in. Its password differs from the ones the tests type,
// so a search for "echoed" shows whether the gateway stored the answer's copy, while "s3cret"
// would show the typed one.
const nlohmann::ordered_json SIGNED_IN{
    {"player", {{"playerId", "p-1"}, {"userName", "ana"}, {"password", "echoed"}, {"compilationNumber", 29}}}};

// Members are initialised in declaration order, so the harness and the credential store exist
// before the gateway built from them, and they are destroyed after it.
class AuthenticationGatewayTest : public testing::Test {
protected:
    // Callbacks that write what they got into m_outcomes.
    IAuthenticationGateway::Logged LoggedAs() {
        return [this](const ApplicationDTO& a_dto) { m_outcomes.push_back("logged " + a_dto.Player().UserName()); };
    }
    // The label lets a test with two successful calls tell them apart, as with "set" and
    // "updated". It is captured by value because the callback runs after this function has
    // returned.
    IAuthenticationGateway::Done Done(std::string a_what = "done") {
        return [this, a_what] { m_outcomes.push_back(a_what); };
    }
    // Records both the code and the printed text, so "failed ConnectionTimeOut No connection"
    // checks the mapping of the error and its message together.
    IAuthenticationGateway::ExceptionFailure Failed() {
        return [this](const ZVKException& a_error) {
            m_outcomes.push_back("failed " + a_error.Code() + " " + a_error.Print());
        };
    }
    // For the operations that report the errors as raw text: an error of "gone" becomes failed
    // {"error":"gone"}, with no code mapping.
    IAuthenticationGateway::TextFailure FailedWithText() {
        return [this](const std::string& a_errors) { m_outcomes.push_back("failed " + a_errors); };
    }

    // Runs a complete successful sign-in. It leaves one "logged ana" in m_outcomes and one
    // AuthenticationRequest in the record, so later checks clear the outcomes first, look at
    // back(), or count from two.
    void LogIn(std::string_view a_password = "s3cret") {
        m_harness.Backend().QueueAnswer("AuthenticationRequest", ScriptedAnswer::WithScriptData(SIGNED_IN));
        m_gateway->Login(UnauthenticatedPlayer("ana", std::string(a_password)), LoggedAs(), Failed());
        m_harness.Dispatch();
    }

    // Includes requests that were already answered, so sizes and indexes count from the start of
    // the test, not from the last Dispatch.
    [[nodiscard]] std::vector<WireRequest> Sent(std::string_view a_key) {
        return m_harness.Backend().RequestsFor(a_key);
    }
    [[nodiscard]] platform::credentials::CredentialLookup ProtectedEntry() {
        return m_credentials.Get(SavedSignIn::s_protectedEntry);
    }
    // Every byte the app keeps on disk: the preference store's files and the protected store's.
    [[nodiscard]] std::string EverythingOnDisk() {
        std::string bytes;
        // Scans the folder around the preference file rather than that file alone, so text left in
        // a neighbouring file is found too.
        for (const auto& folder : {m_preferences.Store().File().parent_path(), m_credentialFolder.Path()})
            for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
                if (entry.is_regular_file()) {
                    // Binary mode keeps the bytes as they are on disk, without newline
                    // translation, so the plain-text searches see the real content.
                    std::ifstream file(entry.path(), std::ios::binary);
                    bytes.append(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
                }
        return bytes;
    }

    // The tests compare message texts such as "Wrong user or password", so the language is fixed
    // to English.
    platform::ScopedLocalization m_localization{s_backendFixtureTables, "English"};
    tests::InstalledPreferences m_preferences;
    tests::TemporaryFolder m_credentialFolder;
    // Rooted in the same temporary folder that EverythingOnDisk scans, so the check for leaked
    // passwords covers the protected store as well as the preferences.
    platform::credentials::CredentialStore m_credentials{m_credentialFolder.Path()};
    BackendHarness m_harness;
    std::unique_ptr<AuthenticationGateway> m_gateway{
        std::make_unique<AuthenticationGateway>(m_harness.Context(), m_credentials)};
    std::vector<std::string> m_outcomes;
    NotAuthenticatedCounter m_notAuthenticated;
    engine::LogCapture m_log;
};

// Nothing is queued or dispatched here: the checks concern the request as it leaves, before any
// answer.
TEST_F(AuthenticationGatewayTest, LoginSendsTheSignInOnceWithItsTimeLimitAndNoQueue) {
    m_gateway->Login(UnauthenticatedPlayer("ana", "s3cret"), LoggedAs(), Failed());
    ASSERT_EQ(Sent("AuthenticationRequest").size(), 1u);
    const WireRequest sent = Sent("AuthenticationRequest")[0];
    EXPECT_EQ(sent.AttributesText(), R"({"userName":"ana","password":"s3cret"})");
    // The attributes carry the real password, and the redacted form masks it without dropping the
    // key.
    EXPECT_EQ(sent.RedactedAttributes().dump(), R"({"userName":"ana","password":"***"})");
    EXPECT_EQ(sent.m_timeLimitMs, 10000);
    // A login is not listed among the manager's pending requests, whereas a logout or a password
    // reset is listed until it is answered or dropped.
    EXPECT_TRUE(m_gateway->Manager().Requests().empty());
}

TEST_F(AuthenticationGatewayTest, ALoginKeepsTheUserNameInThePreferencesAndThePasswordOnlyInTheProtectedStore) {
    // Plants a social sign-in marker, so that its absence after the login proves the login removed
    // it.
    engine::Preferences::SetString(AuthenticationGateway::LAST_SOCIAL_CREDENTIALS_KEY, "1");
    LogIn("s3cret");

    EXPECT_EQ(m_outcomes, std::vector<std::string>{"logged ana"});
    // The entry keeps its password key with an empty value, so its shape matches the older form
    // that held the password itself.
    EXPECT_EQ(engine::Preferences::GetString(AuthenticationGateway::LAST_CREDENTIALS_KEY),
              R"({"userName":"ana","password":""})");
    EXPECT_EQ(ProtectedEntry().m_status, platform::credentials::CredentialStatus::Ok);
    EXPECT_FALSE(engine::Preferences::HasKey(AuthenticationGateway::LAST_SOCIAL_CREDENTIALS_KEY));
    ASSERT_TRUE(m_gateway->WhoIsLogged().has_value());
    EXPECT_EQ(m_gateway->WhoIsLogged()->PlayerId(), "p-1");

    // The stored player never holds a password either, not even one the answer echoed.
    EXPECT_NE(
        engine::Preferences::GetString(AuthenticationGateway::LAST_AUTHENTICATED_PLAYER_KEY).find(R"("password":"")"),
        std::string::npos);
    // The password must not appear as plain text even in the protected store's own files, although
    // GetLastCredentials reads it back below.
    const std::string disk = EverythingOnDisk();
    EXPECT_EQ(disk.find("s3cret"), std::string::npos);
    EXPECT_EQ(disk.find("echoed"), std::string::npos);
    EXPECT_TRUE(m_preferences.MainFileHolds(R"({"userName":"ana","password":""})"));

    const std::optional<Credentials> saved = m_gateway->GetLastCredentials();
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->UserName(), "ana");
    EXPECT_EQ(saved->Password(), "s3cret");
}

// A second login made while the first is pending is dropped silently: it sends nothing and runs
// neither of its callbacks. Once the first is answered, a new login goes out.
TEST_F(AuthenticationGatewayTest, OneLoginAtATime) {
    m_harness.Backend().QueueAnswer("AuthenticationRequest", ScriptedAnswer::WithScriptData(SIGNED_IN));
    m_gateway->Login(UnauthenticatedPlayer("ana", "s3cret"), LoggedAs(), Failed());
    // A different user and a different outcome text make it visible if this call were ever served
    // in place of the first.
    m_gateway->Login(
        UnauthenticatedPlayer("bo", "other"), [this](const ApplicationDTO&) { m_outcomes.push_back("second logged"); },
        Failed());
    EXPECT_EQ(Sent("AuthenticationRequest").size(), 1u);

    m_harness.Dispatch();
    EXPECT_EQ(m_outcomes, std::vector<std::string>{"logged ana"});

    // The first answer was used up by the first login, so another is queued for this one.
    m_harness.Backend().QueueAnswer("AuthenticationRequest", ScriptedAnswer::WithScriptData(SIGNED_IN));
    m_gateway->Login(UnauthenticatedPlayer("ana", "s3cret"), LoggedAs(), Failed());
    EXPECT_EQ(Sent("AuthenticationRequest").size(), 2u);
}

TEST_F(AuthenticationGatewayTest, TheLoginIsInFlightUntilItsCallbackHasRun) {
    // A handler answers every such request, unlike a queued answer that is used once. A nested
    // login that slipped through would therefore be answered too and would show up in m_outcomes.
    m_harness.Backend().SetHandler("AuthenticationRequest",
                                   [](const WireRequest&) { return ScriptedAnswer::WithScriptData(SIGNED_IN); });
    m_gateway->Login(
        UnauthenticatedPlayer("ana", "s3cret"),
        [this](const ApplicationDTO&) {
            m_outcomes.push_back("logged");
            // The outer login still counts as pending while its own callback runs, so this call is
            // dropped. A screen that wants to retry has to do so after the callback has returned.
            m_gateway->Login(UnauthenticatedPlayer("ana", "s3cret"), LoggedAs(), Failed());
        },
        Failed());
    m_harness.Dispatch();
    EXPECT_EQ(m_outcomes, std::vector<std::string>{"logged"});
    EXPECT_EQ(Sent("AuthenticationRequest").size(), 1u) << "asked for from inside the callback: dropped";

    // After Dispatch has returned the gateway accepts a login again, which brings the count from
    // one to two.
    m_gateway->Login(UnauthenticatedPlayer("ana", "s3cret"), LoggedAs(), Failed());
    EXPECT_EQ(Sent("AuthenticationRequest").size(), 2u);
}

// An exception from the success callback does not escape Dispatch: it is logged as an error, and
// the pending state is still cleared. Otherwise one broken screen would block every later login.
TEST_F(AuthenticationGatewayTest, ALoginWhoseCallbackThrowsStillFreesTheNextOne) {
    m_harness.Backend().QueueAnswer("AuthenticationRequest", ScriptedAnswer::WithScriptData(SIGNED_IN));
    m_gateway->Login(
        UnauthenticatedPlayer("ana", "s3cret"), [](const ApplicationDTO&) { throw std::runtime_error("screen broke"); },
        Failed());
    m_harness.Dispatch();
    EXPECT_TRUE(m_log.Contains(engine::LogLevel::Error, "screen broke"));

    // No answer is queued, because it is enough to see that the request went out.
    m_gateway->Login(UnauthenticatedPlayer("ana", "s3cret"), LoggedAs(), Failed());
    EXPECT_EQ(Sent("AuthenticationRequest").size(), 2u);
}

// An error answer reaches the failure callback as a mapped code with its message. The rejected
// sign-in is not saved, so a later automatic login cannot pick up the wrong password.
TEST_F(AuthenticationGatewayTest, AFailedLoginFreesTheNextOneAndMapsTheError) {
    m_harness.Backend().QueueAnswer(
        "AuthenticationRequest",
        ScriptedAnswer::WithErrors({{"error", {{"code", "InvalidAuthenticationCredentials"}}}}));
    m_gateway->Login(UnauthenticatedPlayer("ana", "wrong"), LoggedAs(), Failed());
    m_harness.Dispatch();
    EXPECT_EQ(m_outcomes, std::vector<std::string>{"failed InvalidAuthenticationCredentials Wrong user or password"});
    EXPECT_FALSE(engine::Preferences::HasKey(AuthenticationGateway::LAST_CREDENTIALS_KEY));

    // A full login, answered this time, shows that the failure cleared the pending state.
    LogIn();
    EXPECT_EQ(m_outcomes.back(), "logged ana");
}

TEST_F(AuthenticationGatewayTest, ALoginThatTimesOutFreesTheNextOneAndSaysSo) {
    m_harness.Backend().QueueAnswer("AuthenticationRequest", ScriptedAnswer::NoAnswer());
    m_gateway->Login(UnauthenticatedPlayer("ana", "s3cret"), LoggedAs(), Failed());
    // Ten seconds is exactly the login's limit of 10000 ms, so the time-out is due within this one
    // Dispatch.
    m_harness.Dispatch(10.0);
    EXPECT_EQ(m_outcomes, std::vector<std::string>{"failed ConnectionTimeOut No connection"});
    // A timed-out login is not sent again by itself, unlike the password reset tested further
    // down.
    EXPECT_EQ(Sent("AuthenticationRequest").size(), 1u);

    LogIn();
    EXPECT_EQ(m_outcomes.back(), "logged ana");
}

// An answer without errors is still a failure when it lacks the player: it is reported as
// Unexpected, and neither the sign-in nor a player is stored.
TEST_F(AuthenticationGatewayTest, ALoginAnswerWithoutAPlayerFailsAndStoresNothing) {
    m_harness.Backend().QueueAnswer("AuthenticationRequest", ScriptedAnswer::WithScriptData({{"other", 1}}));
    m_gateway->Login(UnauthenticatedPlayer("ana", "s3cret"), LoggedAs(), Failed());
    m_harness.Dispatch();
    EXPECT_EQ(m_outcomes, std::vector<std::string>{"failed Unexpected Something went wrong"});
    EXPECT_FALSE(engine::Preferences::HasKey(AuthenticationGateway::LAST_CREDENTIALS_KEY));
    EXPECT_FALSE(m_gateway->WhoIsLogged().has_value());

    LogIn();
    EXPECT_EQ(m_outcomes.back(), "logged ana");
}

// For a login, a not-authorised answer does two things: it raises the event once and still runs
// the caller's failure callback, which accounts for the single outcome.
TEST_F(AuthenticationGatewayTest, ANotAuthorisedLoginRaisesTheEvent) {
    m_harness.Backend().QueueAnswer("AuthenticationRequest", ScriptedAnswer::NotAuthorized());
    m_gateway->Login(UnauthenticatedPlayer("ana", "s3cret"), LoggedAs(), Failed());
    m_harness.Dispatch();
    EXPECT_EQ(m_notAuthenticated.Count(), 1);
    EXPECT_EQ(m_outcomes.size(), 1u);
}

// Checked with no sign-in saved and again with one saved. In both cases the failure callback stays
// silent too.
TEST_F(AuthenticationGatewayTest, TryAutoLoginWithoutASuccessCallbackDoesNothing) {
    m_gateway->TryAutoLogin({}, Failed());
    LogIn();
    m_outcomes.clear();
    m_gateway->TryAutoLogin({}, Failed());
    EXPECT_TRUE(m_outcomes.empty());
    // The one request is LogIn's own, so neither automatic login sent anything.
    EXPECT_EQ(Sent("AuthenticationRequest").size(), 1u);
}

// The failure arrives during the call itself, without a Dispatch, because there is nothing to
// send. Callers must be ready for the callback to run before TryAutoLogin returns.
TEST_F(AuthenticationGatewayTest, TryAutoLoginWithoutASavedSignInFailsWithTheGenericError) {
    m_gateway->TryAutoLogin(LoggedAs(), Failed());
    EXPECT_EQ(m_outcomes, std::vector<std::string>{"failed Generic Something went wrong"});
    EXPECT_TRUE(m_log.Contains(engine::LogLevel::Error, "invalid credentials or not found"));
    EXPECT_TRUE(Sent("AuthenticationRequest").empty());
}

TEST_F(AuthenticationGatewayTest, TryAutoLoginSignsInWithTheSavedSignIn) {
    LogIn("s3cret");
    m_outcomes.clear();
    m_harness.Backend().QueueAnswer("AuthenticationRequest", ScriptedAnswer::WithScriptData(SIGNED_IN));
    m_gateway->TryAutoLogin(LoggedAs(), Failed());
    ASSERT_EQ(Sent("AuthenticationRequest").size(), 2u);
    // Index 0 is LogIn's request, index 1 the automatic one. Its password can only come from
    // storage, as the call passes none.
    EXPECT_EQ(Sent("AuthenticationRequest")[1].AttributesText(), R"({"userName":"ana","password":"s3cret"})");
    m_harness.Dispatch();
    EXPECT_EQ(m_outcomes, std::vector<std::string>{"logged ana"});
}

// The sign-in is kept in two halves. Deleting the protected half leaves the user name in the
// preferences, and that alone must be treated as if nothing were saved.
TEST_F(AuthenticationGatewayTest, AUserNameWithoutItsProtectedPasswordIsNoSavedSignIn) {
    LogIn();
    ASSERT_EQ(m_credentials.Delete(SavedSignIn::s_protectedEntry), platform::credentials::CredentialStatus::Ok);
    m_outcomes.clear();
    m_gateway->TryAutoLogin(LoggedAs(), Failed());
    EXPECT_EQ(m_outcomes, std::vector<std::string>{"failed Generic Something went wrong"});
}

// An entry that still holds its password is usable at once and is converted while it is being
// read. No answer is dispatched here, so the move does not depend on the login succeeding.
TEST_F(AuthenticationGatewayTest, TheOlderFormIsReadWithItsPasswordAndMovedIntoTheProtectedStore) {
    engine::Preferences::SetString(AuthenticationGateway::LAST_CREDENTIALS_KEY,
                                   R"({"userName":"ana","password":"old"})");
    m_gateway->TryAutoLogin(LoggedAs(), Failed());
    ASSERT_EQ(Sent("AuthenticationRequest").size(), 1u);
    EXPECT_EQ(Sent("AuthenticationRequest")[0].AttributesText(), R"({"userName":"ana","password":"old"})");
    // The preferences lose the password, and the two checks after this one confirm it is now held
    // by the protected store and still readable.
    EXPECT_EQ(engine::Preferences::GetString(AuthenticationGateway::LAST_CREDENTIALS_KEY),
              R"({"userName":"ana","password":""})");
    EXPECT_EQ(ProtectedEntry().m_status, platform::credentials::CredentialStatus::Ok);
    EXPECT_EQ(m_gateway->GetLastCredentials()->Password(), "old");
}

// The planted entry has an empty user name and the password "old". The exception leaves
// TryAutoLogin directly instead of reaching the failure callback, so a caller has to handle both
// paths.
TEST_F(AuthenticationGatewayTest, AnEmptySavedPasswordRaisesTheLoginInputsError) {
    engine::Preferences::SetString(AuthenticationGateway::LAST_CREDENTIALS_KEY, R"({"userName":"","password":"old"})");
    EXPECT_THROW(m_gateway->TryAutoLogin(LoggedAs(), Failed()), std::invalid_argument);
}

// One row of the logout table: the suffix of the test's name, the answer the backend gives, and
// the outcomes expected from the callbacks.
struct LogoutCase {
    std::string_view m_name;
    ScriptedAnswer m_answer;
    std::vector<std::string> m_outcomes;
};

class AuthenticationGatewayLogoutTest : public AuthenticationGatewayTest,
                                        public testing::WithParamInterface<LogoutCase> {};

// The answer decides which callback runs, but the local state is cleared in each case: a refused
// logout must not leave the device signed in.
TEST_P(AuthenticationGatewayLogoutTest, SignsTheDeviceOutWhateverTheAnswer) {
    LogIn();
    // Set after LogIn because a login removes this key; set earlier, it would be gone before the
    // logout could be tested.
    engine::Preferences::SetString(AuthenticationGateway::LAST_SOCIAL_CREDENTIALS_KEY, "1");
    m_outcomes.clear();
    m_harness.Backend().QueueAnswer("Player_Logout", GetParam().m_answer);
    m_gateway->Logout(Done(), FailedWithText());
    EXPECT_EQ(Sent("Player_Logout")[0].m_timeLimitMs, 10000);
    m_harness.Dispatch();

    EXPECT_EQ(m_outcomes, GetParam().m_outcomes);
    EXPECT_FALSE(engine::Preferences::HasKey(AuthenticationGateway::LAST_CREDENTIALS_KEY));
    EXPECT_EQ(ProtectedEntry().m_status, platform::credentials::CredentialStatus::Missing);
    EXPECT_FALSE(engine::Preferences::HasKey(AuthenticationGateway::LAST_AUTHENTICATED_PLAYER_KEY));
    EXPECT_FALSE(engine::Preferences::HasKey(AuthenticationGateway::LAST_SOCIAL_CREDENTIALS_KEY));
    EXPECT_FALSE(m_gateway->WhoIsLogged().has_value());
}

// The three rows cover an answer, an error and a missing authorisation. The failure texts are the
// answer's errors as compact JSON, since Logout takes the text form of failure. The last argument
// names each case, so a failing row shows as "Refused" rather than as an index.
INSTANTIATE_TEST_SUITE_P(Table, AuthenticationGatewayLogoutTest,
                         testing::Values(LogoutCase{"Answered", ScriptedAnswer::WithScriptData({}), {"done"}},
                                         LogoutCase{"Refused",
                                                    ScriptedAnswer::WithErrors({{"error", {{"code", "GameEnded"}}}}),
                                                    {R"(failed {"error":{"code":"GameEnded"}})"}},
                                         LogoutCase{"NotAuthorised",
                                                    ScriptedAnswer::NotAuthorized(),
                                                    {R"(failed {"authentication":"NOTAUTHORIZED"})"}}),
                         [](const auto& a_info) { return std::string(a_info.param.m_name); });

// The call passes a password and no user name, so the name comes from the answer's player. The
// saved password is the typed "n3w", not the "echoed" one that the answer carries.
TEST_F(AuthenticationGatewayTest, ActivationSignsThePlayerIn) {
    m_harness.Backend().QueueAnswer("Player_SetPassword", ScriptedAnswer::WithScriptData(SIGNED_IN));
    m_gateway->ActivatePlayer(
        "n3w",
        [this](const AuthenticatedPlayer& a_player) { m_outcomes.push_back("activated " + a_player.UserName()); },
        Failed());
    ASSERT_EQ(Sent("Player_SetPassword").size(), 1u);
    // Marks the password as secret in the request, alongside the check below that it never reaches
    // the disk as plain text.
    EXPECT_EQ(Sent("Player_SetPassword")[0].m_secretAttributes, std::vector<std::string>{"password"});
    m_harness.Dispatch();

    EXPECT_EQ(m_outcomes, std::vector<std::string>{"activated ana"});
    ASSERT_TRUE(m_gateway->GetLastCredentials().has_value());
    EXPECT_EQ(m_gateway->GetLastCredentials()->Password(), "n3w");
    EXPECT_EQ(m_gateway->WhoIsLogged()->PlayerId(), "p-1");
    EXPECT_EQ(EverythingOnDisk().find("n3w"), std::string::npos);
}

// The same answer that raises the event for a login does not raise it here: the counter stays at
// zero, and the error is mapped to Unexpected like an unknown one. The empty success callback is
// accepted.
TEST_F(AuthenticationGatewayTest, AnActivationErrorIsMappedWithoutTheNotAuthorisedTest) {
    m_harness.Backend().QueueAnswer("Player_SetPassword", ScriptedAnswer::NotAuthorized());
    m_gateway->ActivatePlayer("n3w", {}, Failed());
    m_harness.Dispatch();
    EXPECT_EQ(m_notAuthenticated.Count(), 0);
    EXPECT_EQ(m_outcomes, std::vector<std::string>{"failed Unexpected Something went wrong"});
    EXPECT_FALSE(engine::Preferences::HasKey(AuthenticationGateway::LAST_CREDENTIALS_KEY));
}

// The device model travels inside an AuthenticationRequest with the email as user name and an
// empty password; the action in scriptData tells it from a login.
TEST_F(AuthenticationGatewayTest, SendDeviceModelReportsAnErrorAsAFailure) {
    m_harness.Backend().QueueAnswer("AuthenticationRequest",
                                    ScriptedAnswer::WithErrors({{"error", {{"code", "EmptyField"}}}}));
    m_gateway->SendDeviceModel("Phone 9", "ana@example.com", Done(), Failed());
    ASSERT_EQ(Sent("AuthenticationRequest").size(), 1u);
    // The comparison is on exact text, so the order of the keys matters too. This request carries
    // a clientRequestId, which a plain login does not.
    EXPECT_EQ(
        Sent("AuthenticationRequest")[0].AttributesText(),
        R"({"userName":"ana@example.com","password":"","scriptData":{"action":"sendDeviceModel","deviceModel":"Phone 9","email":"ana@example.com"},"clientRequestId":"id-1"})");
    m_harness.Dispatch();
    EXPECT_EQ(m_outcomes, std::vector<std::string>{"failed EmptyField Fill in the field"});
    // An error answer also ends the request, so it does not linger in the manager's list.
    EXPECT_TRUE(m_gateway->Manager().Requests().empty());
}

TEST_F(AuthenticationGatewayTest, SendDeviceModelSucceedsOnAnAnswer) {
    m_harness.Backend().QueueAnswer("AuthenticationRequest", ScriptedAnswer::WithScriptData({}));
    m_gateway->SendDeviceModel("Phone 9", "ana@example.com", Done(), Failed());
    m_harness.Dispatch();
    EXPECT_EQ(m_outcomes, std::vector<std::string>{"done"});
}

// Two registrations may be pending together, unlike two logins, and both are answered by the one
// handler.
TEST_F(AuthenticationGatewayTest, RegistrationSendsTheNameWithAnEmptyPasswordAndStoresNothing) {
    m_harness.Backend().SetHandler("RegistrationRequest",
                                   [](const WireRequest&) { return ScriptedAnswer::WithScriptData(SIGNED_IN); });
    m_gateway->Register("ana", RegistrationMode::New, LoggedAs(), Failed());
    m_gateway->Register("ana", RegistrationMode::Recovery, LoggedAs(), Failed());
    ASSERT_EQ(Sent("RegistrationRequest").size(), 2u);
    EXPECT_EQ(Sent("RegistrationRequest")[0].AttributesText(),
              R"({"userName":"ana","password":"","displayName":"ana"})");
    // Recovery differs from New by the added scriptData action; the name and the empty password
    // stay the same.
    EXPECT_EQ(Sent("RegistrationRequest")[1].AttributesText(),
              R"({"userName":"ana","password":"","displayName":"ana","scriptData":{"action":"registrationRecovery"}})");
    EXPECT_EQ(Sent("RegistrationRequest")[0].m_timeLimitMs, 10000);
    m_harness.Dispatch();
    EXPECT_EQ(m_outcomes, (std::vector<std::string>{"logged ana", "logged ana"}));
    // Although the success callback has the same type as a login's, registering does not sign the
    // device in: neither a sign-in nor a player is stored.
    EXPECT_FALSE(engine::Preferences::HasKey(AuthenticationGateway::LAST_CREDENTIALS_KEY));
    EXPECT_FALSE(engine::Preferences::HasKey(AuthenticationGateway::LAST_AUTHENTICATED_PLAYER_KEY));
}

// Accepting works without a stored player and must not create one. With a player stored, the flag
// on that copy turns from false to true after the answer.
TEST_F(AuthenticationGatewayTest, AcceptingTheTermsMarksTheStoredPlayerWhenThereIsOne) {
    m_harness.Backend().SetHandler("Player_SetIsUpToDateTermsOfServiceToTrue",
                                   [](const WireRequest&) { return ScriptedAnswer::WithScriptData({}); });
    m_gateway->SetIsUpToDateTermsOfServiceToTrue(Done(), Failed());
    m_harness.Dispatch();
    EXPECT_EQ(m_outcomes, std::vector<std::string>{"done"});
    EXPECT_FALSE(engine::Preferences::HasKey(AuthenticationGateway::LAST_AUTHENTICATED_PLAYER_KEY));

    LogIn();
    // Guards the check at the end: the answer's player does not have the flag set, so a later true
    // can only come from the acceptance.
    ASSERT_FALSE(m_gateway->WhoIsLogged()->IsUpToDateTermsOfService());
    m_gateway->SetIsUpToDateTermsOfServiceToTrue(Done(), Failed());
    m_harness.Dispatch();
    EXPECT_TRUE(m_gateway->WhoIsLogged()->IsUpToDateTermsOfService());
}

TEST_F(AuthenticationGatewayTest, TheLoggedPlayerIsWhateverWasStoredLast) {
    LogIn();
    // Replaces the stored player without any request. WhoIsLogged then returns the changed email,
    // with the player id carried over from the old copy.
    m_gateway->UpdateAuthenticatedPlayer(m_gateway->WhoIsLogged()->UpdateEmail("new@example.com"));
    EXPECT_EQ(m_gateway->WhoIsLogged()->Email(), "new@example.com");
    EXPECT_EQ(m_gateway->WhoIsLogged()->PlayerId(), "p-1");
}

// Broken JSON in the preferences gives an empty result and a logged error instead of an exception,
// so a damaged entry leaves the player signed out rather than stopping the app.
TEST_F(AuthenticationGatewayTest, AStoredPlayerThatCannotBeReadCountsAsNone) {
    engine::Preferences::SetString(AuthenticationGateway::LAST_AUTHENTICATED_PLAYER_KEY, "{broken");
    EXPECT_FALSE(m_gateway->WhoIsLogged().has_value());
    EXPECT_TRUE(m_log.Contains(engine::LogLevel::Error, "the stored player cannot be read"));
}

TEST_F(AuthenticationGatewayTest, APasswordChangeUpdatesTheSavedSignIn) {
    LogIn("s3cret");
    // The answer is an empty object, so the new password saved afterwards has to come from the
    // call's own argument.
    m_harness.Backend().QueueAnswer("ChangeUserDetailsRequest",
                                    ScriptedAnswer::WithJson(nlohmann::ordered_json::object()));
    m_gateway->UpdatePlayerPassword("s3cret", "n3w", Done(), Failed());
    // Both the old and the new password are masked. The id is still "id-1" after a login because
    // the login did not take one.
    EXPECT_EQ(Sent("ChangeUserDetailsRequest")[0].RedactedAttributes().dump(),
              R"({"oldPassword":"***","newPassword":"***","clientRequestId":"id-1"})");
    m_harness.Dispatch();
    EXPECT_EQ(m_outcomes.back(), "done");
    EXPECT_EQ(m_gateway->GetLastCredentials()->Password(), "n3w");
}

// Both calls send the same Player_SetEmail request and get the same answer; UpdateEmail alone
// stores the player it contains.
TEST_F(AuthenticationGatewayTest, UpdateEmailStoresTheAnswersPlayerAndSetEmailDoesNot) {
    m_harness.Backend().SetHandler("Player_SetEmail",
                                   [](const WireRequest&) { return ScriptedAnswer::WithScriptData(SIGNED_IN); });
    m_gateway->SetEmail("ana@example.com", Done("set"), Failed());
    m_harness.Dispatch();
    EXPECT_FALSE(m_gateway->WhoIsLogged().has_value());

    m_gateway->UpdateEmail("ana@example.com", Done("updated"), Failed());
    m_harness.Dispatch();
    EXPECT_EQ(m_outcomes, (std::vector<std::string>{"set", "updated"}));
    EXPECT_EQ(m_gateway->WhoIsLogged()->PlayerId(), "p-1");
    // Index 1 is UpdateEmail's request, which has no time limit of its own, in contrast to the
    // 10000 ms of a login.
    EXPECT_EQ(Sent("Player_SetEmail")[1].m_timeLimitMs, std::nullopt);
}

// The screen that asked for the change is gone before the answer: the player is still stored.
TEST_F(AuthenticationGatewayTest, ASharedGatewayStoresTheAnswersPlayerAfterItsOwnerLetItGo) {
    m_harness.Backend().QueueAnswer("Player_SetEmail", ScriptedAnswer::WithScriptData(SIGNED_IN));
    // Uses the same context and credential store as m_gateway, so m_gateway can be asked
    // afterwards what this one stored.
    auto shared = std::make_shared<AuthenticationGateway>(m_harness.Context(), m_credentials);
    shared->UpdateEmail("ana@example.com", Done("updated"), Failed());
    // Gives up the test's only handle while the request is still pending, so the answer arrives
    // with no outside owner left.
    shared.reset();

    m_harness.Dispatch();
    EXPECT_EQ(m_outcomes, std::vector<std::string>{"updated"});
    ASSERT_TRUE(m_gateway->WhoIsLogged().has_value());
    EXPECT_EQ(m_gateway->WhoIsLogged()->PlayerId(), "p-1");
    // No answer is still awaited, so the abandoned gateway leaves nothing behind in the context.
    EXPECT_EQ(m_harness.Context().AwaitedAnswers(), 0u);
}

// The backend confirms the mail with an error code, so the confirmation reaches the failure
// callback and Done is not called. A caller has to recognise ForgotPasswordSuccess there. The
// action name is passed through into scriptData unchanged.
TEST_F(AuthenticationGatewayTest, TheRecoveryMailIsReportedAsTheSuccessError) {
    m_harness.Backend().QueueAnswer("AuthenticationRequest",
                                    ScriptedAnswer::WithErrors({{"error", {{"code", "ForgotPasswordSuccess"}}}}));
    m_gateway->ForgotPassword("ana", "sendPasswordRecovery", Done(), Failed());
    EXPECT_EQ(
        Sent("AuthenticationRequest")[0].AttributesText(),
        R"({"userName":"ana","password":"","scriptData":{"action":"sendPasswordRecovery"},"clientRequestId":"id-1"})");
    m_harness.Dispatch();
    EXPECT_EQ(m_outcomes, std::vector<std::string>{"failed ForgotPasswordSuccess Success"});
}

TEST_F(AuthenticationGatewayTest, AResetPasswordSendsTheCodeAndTheNewPasswordMasked) {
    m_harness.Backend().QueueAnswer("AuthenticationRequest",
                                    ScriptedAnswer::WithJson(nlohmann::ordered_json::object()));
    m_gateway->ResetPassword("ana", "resetPassword", "K-42", "n3w", Done("reset"), FailedWithText());

    ASSERT_EQ(Sent("AuthenticationRequest").size(), 1u);
    const WireRequest sent = Sent("AuthenticationRequest")[0];
    // The expected text is two adjacent literals that the compiler joins; the split is not part of
    // the JSON.
    EXPECT_EQ(sent.AttributesText(),
              R"({"userName":"ana","password":"","scriptData":{"action":"resetPassword","passwordRecoveryCode":"K-42",)"
              R"("newPassword":"n3w"},"clientRequestId":"id-1"})");
    // The whole scriptData is masked because the recovery code and the new password both sit
    // inside it.
    EXPECT_EQ(sent.RedactedAttributes().dump(),
              R"({"userName":"ana","password":"***","scriptData":"***","clientRequestId":"id-1"})");
    EXPECT_EQ(sent.m_timeLimitMs, 10000);
    // While pending, the reset is listed under its own name, although the key it is sent under is
    // AuthenticationRequest.
    ASSERT_EQ(m_gateway->Manager().Requests().size(), 1u);
    EXPECT_EQ(m_gateway->Manager().Requests()[0]->NameOrder(), "Player_ResetPassword_Request");

    m_harness.Dispatch();
    EXPECT_EQ(m_outcomes, std::vector<std::string>{"reset"});
    EXPECT_TRUE(m_gateway->Manager().Requests().empty());
}

// A time-out runs the failure callback and also sends the request again, so one call can fail more
// than once. The first Dispatch gives the time-out and a second request; the next gives "wrong
// code", which ends it and empties the list.
TEST_F(AuthenticationGatewayTest, AResetPasswordTimeOutTakesTheTextFormAndIsSentAgain) {
    m_harness.Backend().QueueAnswer("AuthenticationRequest", ScriptedAnswer::WithErrors({{"error", "timeout"}}));
    m_harness.Backend().QueueAnswer("AuthenticationRequest", ScriptedAnswer::WithErrors({{"error", "wrong code"}}));
    m_gateway->ResetPassword("ana", "resetPassword", "K-42", "n3w", Done("reset"), FailedWithText());

    m_harness.Dispatch();
    EXPECT_EQ(m_outcomes, std::vector<std::string>{R"(failed {"error":"timeout"})"});
    EXPECT_EQ(Sent("AuthenticationRequest").size(), 2u);
    m_harness.Dispatch();
    EXPECT_EQ(m_outcomes.back(), R"(failed {"error":"wrong code"})");
    EXPECT_TRUE(m_gateway->Manager().Requests().empty());
}

// The two answers queued for Player_GetOtherPlayer are used in order: the first call gets the
// rival, the second gets the error. The second call has no success callback, which does not stop
// its failure from being reported.
TEST_F(AuthenticationGatewayTest, TheTextFormOperationsGiveTheirValuesOrTheErrorsText) {
    m_harness.Backend().QueueAnswer("Project_GetCompilationNumber",
                                    ScriptedAnswer::WithScriptData({{"compilationNumber", 30}}));
    m_harness.Backend().QueueAnswer("Player_GetOtherPlayer",
                                    ScriptedAnswer::WithScriptData({{"otherPlayer", {{"userName", "rival"}}}}));
    m_harness.Backend().QueueAnswer("Player_GetOtherPlayer", ScriptedAnswer::WithErrors({{"error", "gone"}}));
    m_gateway->GetCompilationNumber(
        [this](int a_number) { m_outcomes.push_back("number " + std::to_string(a_number)); }, FailedWithText());
    m_gateway->GetOtherPlayer(
        "p-9", [this](const OtherPlayer& a_player) { m_outcomes.push_back("other " + a_player.UserName()); },
        FailedWithText());
    m_gateway->GetOtherPlayer("p-9", {}, FailedWithText());
    m_harness.Dispatch();
    EXPECT_EQ(m_outcomes, (std::vector<std::string>{"number 30", "other rival", R"(failed {"error":"gone"})"}));
    // The id is "id-2" because the compilation number request went out first.
    EXPECT_EQ(Sent("Player_GetOtherPlayer")[0].AttributesText(),
              R"({"eventKey":"Player_GetOtherPlayer","otherPlayerId":"p-9","clientRequestId":"id-2"})");
}

// The request is scripted to stay unanswered, so it would remain in the list; Unsubscribe empties
// it at once, without a Dispatch.
TEST_F(AuthenticationGatewayTest, UnsubscribingDropsThePendingRequests) {
    m_harness.Backend().QueueAnswer("Player_Logout", ScriptedAnswer::NoAnswer());
    m_gateway->Logout(Done(), FailedWithText());
    EXPECT_EQ(m_gateway->Manager().Requests().size(), 1u);
    m_gateway->Unsubscribe();
    EXPECT_TRUE(m_gateway->Manager().Requests().empty());
}

} // namespace
} // namespace backend
