// End-to-end: a new player registers through the account screens, on their own controls, against the
// local backend: the age question, the four steps with the stored registration, the invitation code,
// the congratulations and the home; and a restart resumes the registration at the step it stored.

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/e2e/PlayerProcess.h"
#include "tests/support/TemporaryFolder.h"

namespace tests {
namespace {

std::string Stored(std::string_view a_registerFrom, std::string_view a_mail = "") {
    return std::string(R"(pref: PENDING_REGISTER = {"MinizeType":2,"RegisterFrom":)") + std::string(a_registerFrom) +
           R"(,"name":"pimbofan","mail":")" + std::string(a_mail) + R"("})";
}

// RunScript uses a new data folder, so no registration is pending at the start and the road can
// begin with PENDING_REGISTER absent.
TEST(PlayerRegistrationScreensTest, ANewPlayerRegistersStepByStepAndLandsHome) {
    const PlayerRun run = PlayerProcess::RunScript("registration_screens.pimbo");

    EXPECT_EQ(run.m_exitCode, 0) << run.Text();
    const std::vector<std::string> road{
        "screen: Welcome",
        "pref: PENDING_REGISTER absent",
        R"(analytics: event category="Register" action="VistaPantallaMenor14años" value=0)",
        R"(analytics: event category="Register" action="BotonNOtengo14años" value=0)",
        R"(analytics: event category="Register" action="VistaPantallaMenor14años" value=0)",
        R"(analytics: event category="Wellcome" action="RegistroWelcome" value=0)",
        R"(analytics: event category="Register" action="BotonSitengo14años" value=0)",
        "screen: RegisterName",
        "pref: PENDING_REGISTER absent",
        "pref: PendingRegisterStep absent",
        R"(analytics: event category="Register" action="BotonEnterUsuario" value=0)",
        "screen: RegisterPasswordConfirm",
        Stored("1"),
        R"(pref: PendingRegisterStep = "CODE")",
        R"(intent: android.intent.action.SENDTO mailto:contact@pimbo.example android.intent.extra.SUBJECT=" " android.intent.extra.TEXT=" ")",
        R"(analytics: event category="Register" action="BotonEnterPass" value=0)",
        "screen: RegisterEmail",
        Stored("2"),
        R"(analytics: event category="Register" action="BotonEnterEmail" value=0)",
        R"(analytics: event category="Register" action="RevisaEmailEditar" value=0)",
        R"(analytics: event category="Register" action="BotonEnterEmail" value=0)",
        "screen: RegisterTermsAndConditions",
        R"(analytics: event category="Register" action="RevisaEmailEstoySeguro" value=0)",
        Stored("3", "pimbo.fan@example.com"),
        R"(analytics: event category="Register" action="CheckMostrarDineroMarcado" value=0)",
        R"(analytics: event category="Register" action="CheckTCmarcado" value=0)",
        R"(analytics: event category="Register" action="BotonOKT&C" value=0)",
        "screen: CodeInvitation",
        Stored("4", "pimbo.fan@example.com"),
        R"(analytics: event category="Register" action="BotonSaltarRegistro" value=0)",
        "screen: Congratulations",
        "pref: PENDING_REGISTER absent",
        R"(analytics: event category="Register" action="Register Complete" label="12-13h" value=0)",
        R"(analytics: event category="General" action="IdiomaTeléfonoRegistro" label="English" value=0)",
        R"(analytics: event category="Register" action="RegisterGiro" label="True" value=0)",
        "screen: Home"};
    // Comparing with an empty vector, rather than testing for emptiness, makes a failure print the
    // missing lines themselves.
    EXPECT_EQ(run.MissingInOrder(road), std::vector<std::string>{}) << run.Text();
    // The address as typed on the panel, corrected once.
    EXPECT_TRUE(run.Contains(
        R"(expect: ok text RegisterEmailUIView(Clone)/EmailPanel/Window/Info "Is ( Pimbo.Fan@Example.com ) your address?")"))
        << run.Text();
}

TEST(PlayerRegistrationScreensTest, AFriendsCodeIsAcceptedAfterAWrongOneAndEndsTheRegistration) {
    const PlayerRun run = PlayerProcess::RunScript("registration_invitation.pimbo");

    EXPECT_EQ(run.m_exitCode, 0) << run.Text();
    // The error text of the wrong code has to come before BotonCodigoAceptado, and the pending
    // registration has to be reported absent before Congratulations opens.
    const std::vector<std::string> road{
        "screen: CodeInvitation",
        R"(analytics: event category="Register" action="BotonIntroCódigoRegistro" value=0)",
        R"(expect: ok text CodeInvitationUIView(Clone)/Body/Code/Errors/Text "That code does not exist.")",
        R"(analytics: event category="Register" action="BotonVerificarIntroCodigo" value=0)",
        "pref: PENDING_REGISTER absent",
        R"(analytics: event category="Register" action="BotonCodigoAceptado" value=0)",
        "screen: Congratulations",
        "screen: Home"};
    EXPECT_EQ(run.MissingInOrder(road), std::vector<std::string>{}) << run.Text();
}

TEST(PlayerRegistrationScreensTest, ARestartResumesAtTheStoredStep) {
    // Shared by the three runs and declared before them, so the folder outlasts them all and each
    // run starts on what the one before it stored.
    const TemporaryFolder data;
    const PlayerRun first = PlayerProcess::RunScriptIn(data.Path(), "registration_resume_start.pimbo");
    ASSERT_EQ(first.m_exitCode, 0) << first.Text();
    // The later runs mean something only if this one left RegisterFrom at 2 with an empty mail, so
    // a failure here ends the test. The line is written out because Stored would put in another
    // name.
    ASSERT_TRUE(
        first.Contains(R"(pref: PENDING_REGISTER = {"MinizeType":2,"RegisterFrom":2,"name":"resumer","mail":""})"))
        << first.Text();

    const PlayerRun second = PlayerProcess::RunScriptIn(data.Path(), "registration_resume_email.pimbo");
    EXPECT_EQ(second.m_exitCode, 0) << second.Text();
    // Opening RegisterEmail shows that a stored RegisterFrom of 2 resumes at the mail step; going
    // on to the terms prepares the data for the third run.
    EXPECT_EQ(second.MissingInOrder({"screen: RegisterEmail", "screen: RegisterTermsAndConditions"}),
              std::vector<std::string>{})
        << second.Text();

    // Starts on the second run's data: RegisterFrom has gone from 2 to 3 and the mail is filled
    // in, while the name is still the one from the first run.
    const PlayerRun third = PlayerProcess::RunScriptIn(data.Path(), "registration_resume_terms.pimbo");
    EXPECT_EQ(third.m_exitCode, 0) << third.Text();
    EXPECT_TRUE(third.Contains(
        R"(pref: PENDING_REGISTER = {"MinizeType":2,"RegisterFrom":3,"name":"resumer","mail":"resumer@example.com"})"))
        << third.Text();
}

} // namespace
} // namespace tests
