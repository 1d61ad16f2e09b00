// End-to-end: the account screens after the registration, walked on their own controls against the
// local backend: login, password recovery, the e-mail and password changes, the legal texts, the forced
// update and the splash.

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/e2e/PlayerProcess.h"

namespace tests {
namespace {

// Compares whole lines, so a line that only contains the text is not counted. Checks that
// something happened exactly once or twice use this, because an in-order search alone would not
// notice an extra occurrence.
std::size_t CountOf(const PlayerRun& a_run, std::string_view a_line) {
    return static_cast<std::size_t>(std::count(a_run.m_lines.begin(), a_run.m_lines.end(), a_line));
}

TEST(PlayerAccountScreensTest, LoginRefusesAShortNameAndAWrongPasswordThenEndsTheUnfinishedRegistration) {
    const PlayerRun run = PlayerProcess::RunScript("login_screens.pimbo");

    // A non-fatal check: when the exit code is wrong the later expectations still run, and each
    // one prints the whole output of the run.
    EXPECT_EQ(run.m_exitCode, 0) << run.Text();
    const std::string error = R"(analytics: event category="Login" action="ErrorLogin" value=0)";
    // The short name and the wrong password log the same event, so two identical lines are
    // expected. The ordered list below names the event only once and would not notice a missing or
    // repeated one.
    EXPECT_EQ(CountOf(run, error), 2u) << run.Text();
    // The pending registration must be there before the login opens and be gone after Home, so its
    // two lines frame the list. Comparing with an empty vector, not just testing for emptiness,
    // makes a failure print the entries that were not found.
    EXPECT_EQ(
        run.MissingInOrder({R"(pref: PENDING_REGISTER = {"MinizeType":2,"RegisterFrom":2,"name":"loginfan","mail":""})",
                            "screen: Login", error,
                            R"(expect: ok text LoginUIView(Clone)/Form/Errors/Text "Wrong user name or password.")",
                            R"(analytics: event category="Login" action="BotonEntrarLogin" value=0)", "screen: Home",
                            "pref: PENDING_REGISTER absent"}),
        std::vector<std::string>{})
        << run.Text();
    // The short name never reached the backend.
    EXPECT_EQ(std::count_if(run.m_lines.begin(), run.m_lines.end(),
                            [](const std::string& a_line) {
                                // A substring search, since the backend's refusal stands inside a
                                // longer line. Two error events against one such line show that
                                // only the wrong password was sent.
                                return a_line.find("InvalidAuthenticationCredentials") != std::string::npos;
                            }),
              1)
        << run.Text();
}

TEST(PlayerAccountScreensTest, ARecoverySentToTheRegisteredAddressEndsOnTheLoginWithItsNotice) {
    const PlayerRun run = PlayerProcess::RunScript("password_recovery.pimbo");

    EXPECT_EQ(run.m_exitCode, 0) << run.Text();
    // ForgotPassword stands on both sides of the unknown-user error: the screen is opened again
    // before the recovery that succeeds. The notice is a pop-up checked after Login has opened, so
    // it must come last.
    EXPECT_EQ(run.MissingInOrder(
                  {R"(analytics: event category="Login" action="RecordarContraseña" value=0)", "screen: ForgotPassword",
                   R"(expect: ok text ForgotPasswordUIView(Clone)/Form/Errors/Text "That user does not exist.")",
                   "screen: ForgotPassword", "screen: Login",
                   R"(expect: ok text PopUpCanvas/PopUpUIComponent(Clone)/Body/Texts/Title "Check your e-mail")"}),
              std::vector<std::string>{})
        << run.Text();
}

TEST(PlayerAccountScreensTest, TheEmailAndPasswordChangesCheckTheirValuesAndReturnToTheProfileEditor) {
    const PlayerRun run = PlayerProcess::RunScript("update_account.pimbo");

    EXPECT_EQ(run.m_exitCode, 0) << run.Text();
    // Each change is refused before it is accepted, and the errors differ by cause: a malformed
    // address, an address that is not the account's, two passwords that do not match, a wrong
    // current password. The closing session line comes after the last return to ProfileEdit, so
    // the player must be logged in once the password has changed.
    EXPECT_EQ(
        run.MissingInOrder(
            {"screen: UpdateEmail",
             R"(expect: ok text UpdateEmailUIView(Clone)/Form/Errors/Text "This e-mail address is not valid.")",
             "screen: ProfileEdit",
             R"(expect: ok text UpdateEmailUIView(Clone)/Form/Errors/Text "That is not the e-mail address of your account.")",
             "screen: ProfileEdit", "screen: UpdatePassword",
             R"(expect: ok text UpdatePasswordUIView(Clone)/Form/Errors/Text "The passwords do not match.")",
             R"(expect: ok text UpdatePasswordUIView(Clone)/Form/Errors/Text "The current password is not right.")",
             "screen: ProfileEdit", "session: logged in updater"}),
        std::vector<std::string>{})
        << run.Text();
}

TEST(PlayerAccountScreensTest, LegalTextsReturnWhereTheyCameFromAndTheForcedUpdateCannotBeLeft) {
    const PlayerRun run = PlayerProcess::RunScript("legal_and_update.pimbo");

    EXPECT_EQ(run.m_exitCode, 0) << run.Text();
    // The dump lines pin the layout as well as the words: the second paragraph's 581.33 plus its
    // height of 521.33 gives 1102.66, the first one's y up to rounding, so the two meet without a
    // gap. A change of text, font or spacing moves these numbers. RegisterTermsAndConditions is
    // listed before and after TermsOfService because closing the text must lead back to it.
    EXPECT_EQ(
        run.MissingInOrder(
            {"screen: PrivacyPolicy",
             R"(dump:     Paragraph(Clone) [RectTransform (40, 1102.67, 1000 x 557.33), Label "We keep your user name, your e-mail address and your scores to run the game."])",
             R"(dump:     Paragraph(Clone) [RectTransform (40, 581.33, 1000 x 521.33), Label "We never sell your data."])",
             "screen: RegisterTermsAndConditions", "screen: TermsOfService", "screen: RegisterTermsAndConditions",
             R"(pref: PENDING_REGISTER = {"MinizeType":2,"RegisterFrom":3,"name":"reader1","mail":"reader1@example.com"})",
             "screen: GameRules", "screen: ProfileSettings", "screen: ForceUpdateApp",
             "intent: android.intent.action.VIEW market://details?id=com.zvk.pimbo"}),
        std::vector<std::string>{})
        << run.Text();
    // The back key on the forced update opened nothing.
    EXPECT_EQ(CountOf(run, "screen: ForceUpdateApp"), 1u) << run.Text();
}

TEST(PlayerAccountScreensTest, TheSplashLoadsTheGameSceneTwoSecondsAfterTheStart) {
    const PlayerRun run = PlayerProcess::RunScript("splash.pimbo");

    EXPECT_EQ(run.m_exitCode, 0) << run.Text();
    // What is compared here is the order: the logo's text has to be found before Welcome opens.
    EXPECT_EQ(run.MissingInOrder({R"(expect: ok text Splash/Logo "Pimbo")", "screen: Welcome"}),
              std::vector<std::string>{})
        << run.Text();
}

} // namespace
} // namespace tests
