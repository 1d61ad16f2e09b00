// The registration steps' models: the stored train at each step, the flow-type guard and where each
// step leads, with the session and the navigator faked.
#include "account/registration/ZVKRegisterStepViewModel.h"

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "account/registration/ZVKCodeInvitationViewModel.h"
#include "account/registration/ZVKRegisterEmailViewModel.h"
#include "account/registration/ZVKRegisterNameViewModel.h"
#include "account/registration/ZVKRegisterPasswordConfirmViewModel.h"
#include "account/registration/ZVKRegisterTermsConditionsViewModel.h"
#include "engine/json/Json.h"
#include "frame/storage/ComplexLocalStorage.h"
#include "frame/ui/ZVKPopUpCodeAceptedModel.h"
#include "tests/support/InstalledPreferences.h"
#include "tests/frame/analytics/InstalledAnalytics.h"
#include "tests/frame/application/FakeApplicationServices.h"
#include "tests/frame/navigation/NavigatorStub.h"
#include "tests/home/widgets/RecordingPlayerManager.h"

namespace account {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Drives the registration step models directly, without their views, and checks what each leaves
// in local storage, in the session and in the navigator. Train makes the data a step starts from,
// and Stored and StoredStep read back what the models have written. Opening a step and moving on
// from it are separate events here: the constructor may store the train, while the Go, Back and
// Skip calls navigate, and some of them clear the store. The fixture's members are shared by the
// models of one test, so the order in which models are built decides which step is stored last.
class ZVKRegisterStepViewModelTest : public testing::Test {
protected:
    // The name is set so that a train read back from storage can be recognised by it; a test of
    // the flow guard passes another flow type.
    [[nodiscard]] static ZVKRegisterDataTrain Train(MinizeAppFlowType a_flow = MinizeAppFlowType::RegistrationNative) {
        ZVKRegisterDataTrain train(a_flow);
        train.SetName("pimbofan");
        return train;
    }
    // A new storage object is made at each call, so the answer comes from what the models saved
    // under the key and not from a copy held by the test. A missing key gives nullopt.
    [[nodiscard]] std::optional<ZVKRegisterDataTrain> Stored() const {
        frame::ComplexLocalStorage<ZVKRegisterDataTrain> storage;
        if (!storage.Contains(ZVKRegisterDataTrain::PendingRegisterKey)) return std::nullopt;
        return storage.Get(ZVKRegisterDataTrain::PendingRegisterKey);
    }
    // Nothing stored also gives nullopt, so one comparison with a step checks both that a train
    // exists and where it stands.
    [[nodiscard]] std::optional<RegisterFromFlowType> StoredStep() const {
        const std::optional<ZVKRegisterDataTrain> train = Stored();
        return train ? std::optional(train->RegisterFrom()) : std::nullopt;
    }

    // Members are built in this order and destroyed in reverse, so the preferences are in place
    // before the analytics and the session, and outlast them.
    tests::InstalledPreferences m_preferences;
    frame::test::InstalledAnalytics m_analytics;
    frame::test::NavigatorStub m_navigator;
    frame::test::Record m_record;
    // The session takes m_record at once, so that must be declared above it. The navigator is
    // reached through a callback that returns the fixture's own stub, so whatever the session
    // opens would land in the same list as the models' calls.
    frame::test::FakeAuthenticationManager m_session{m_record, [this]() -> frame::INavigator& { return m_navigator; }};
};

TEST_F(ZVKRegisterStepViewModelTest, EachStepAfterTheNameStoresTheTrainAtItselfWhenItOpens) {
    ZVKRegisterNameViewModel name(m_session, Train(), m_navigator);
    // The name step is the exception: its constructor leaves the store empty.
    EXPECT_EQ(StoredStep(), std::nullopt);
    ZVKRegisterPasswordConfirmViewModel password(m_session, Train(), m_navigator);
    EXPECT_EQ(StoredStep(), RegisterFromFlowType::Pass);
    ZVKRegisterEmailViewModel email(m_session, Train(), m_navigator);
    EXPECT_EQ(StoredStep(), RegisterFromFlowType::Mail);
    ZVKRegisterTermsConditionsViewModel terms(m_session, Train(), m_navigator);
    EXPECT_EQ(StoredStep(), RegisterFromFlowType::Terms);
    ZVKCodeInvitationViewModel invitation(m_session, std::make_unique<home::test::RecordingPlayerManager>(),
                                          m_navigator, Train());
    EXPECT_EQ(StoredStep(), RegisterFromFlowType::UserInvitation);
    // Each constructor was given a new train with the same name, so this shows that the whole
    // train is stored and not only its step.
    EXPECT_EQ(Stored()->Name(), "pimbofan");
}

TEST_F(ZVKRegisterStepViewModelTest, BackFromTheNameForgetsTheRegistrationEvenWhenNothingWasStored) {
    ZVKRegisterNameViewModel name(m_session, Train(), m_navigator);
    name.GoBack();
    EXPECT_EQ(Stored(), std::nullopt);

    // Opening the password step puts a train in the store, so that the second GoBack has something
    // to remove; the first ran on an empty store.
    ZVKRegisterPasswordConfirmViewModel password(m_session, Train(), m_navigator);
    ASSERT_TRUE(Stored().has_value());
    name.GoBack();
    EXPECT_EQ(Stored(), std::nullopt);
    // Both calls lead to the welcome screen, with or without a stored train.
    EXPECT_THAT(m_navigator.Opened(), ElementsAre("Welcome", "Welcome"));
}

TEST_F(ZVKRegisterStepViewModelTest, AnotherFlowThanTheNativeRegistrationDoesNotMoveOn) {
    ZVKRegisterNameViewModel name(m_session, Train(MinizeAppFlowType::ForgotPassword), m_navigator);
    EXPECT_THROW(name.GoToPassword("pimbofan"), std::out_of_range);
    // Building a model with the other flow does not throw; the guard acts only when a step is
    // asked to move, backwards as well as forwards.
    ZVKRegisterPasswordConfirmViewModel password(m_session, Train(MinizeAppFlowType::ForgotPassword), m_navigator);
    EXPECT_THROW(password.GoToEmail(), std::out_of_range);
    EXPECT_THROW(password.GoBack(), std::out_of_range);
    ZVKRegisterTermsConditionsViewModel terms(m_session, Train(MinizeAppFlowType::ForgotPassword), m_navigator);
    EXPECT_THROW(terms.GoToInvitationCode(), std::out_of_range);
    // The exception leaves before any screen is opened, so a refused move has no navigation to
    // undo.
    EXPECT_THAT(m_navigator.Opened(), IsEmpty());
}

TEST_F(ZVKRegisterStepViewModelTest, TheConfirmedAddressTravelsInLowerCaseAndTheStoredPlayerCarriesIt) {
    backend::AuthenticatedPlayer player;
    player.SetUserName("pimbofan");
    // The player must be in the session before KeepEmailOfLoggedPlayer runs, since that call
    // writes the address into it.
    m_session.m_logged = player;
    ZVKRegisterEmailViewModel email(m_session, Train(), m_navigator);

    email.KeepEmailOfLoggedPlayer("Pimbo.Fan@Example.com");
    email.GoToTerms("Pimbo.Fan@Example.com");

    EXPECT_EQ(m_session.m_logged->Email(), "Pimbo.Fan@Example.com");
    EXPECT_EQ(email.Train().Mail(), "pimbo.fan@example.com");
    EXPECT_THAT(m_navigator.Opened(), ElementsAre("RegisterTermsConditions"));
}

TEST_F(ZVKRegisterStepViewModelTest, SkippingTheCodeEndsTheRegistrationAndBackToTheTermsKeepsIt) {
    ZVKCodeInvitationViewModel invitation(m_session, std::make_unique<home::test::RecordingPlayerManager>(),
                                          m_navigator, Train());
    invitation.BackToTerms();
    // Going back leaves the train at the invitation step, so the same model can still skip
    // afterwards and clear it.
    EXPECT_EQ(StoredStep(), RegisterFromFlowType::UserInvitation);
    invitation.Skip();
    EXPECT_EQ(Stored(), std::nullopt);
    EXPECT_THAT(m_navigator.Opened(), ElementsAre("RegisterTermsConditions", "Congratulations"));
    // There is one line for two moves: the skip is reported and the way back to the terms is not.
    EXPECT_THAT(m_analytics.Lines(),
                ElementsAre(R"(analytics: event category="Register" action="BotonSaltarRegistro" value=0)"));
}

TEST_F(ZVKRegisterStepViewModelTest, AnAcceptedCodeEndsTheRegistrationAndMarksThePlayerInvited) {
    // A player is needed in the session, because accepting the code marks that player and the
    // check below dereferences it.
    m_session.m_logged = backend::AuthenticatedPlayer();
    ZVKCodeInvitationViewModel invitation(m_session, std::make_unique<home::test::RecordingPlayerManager>(),
                                          m_navigator, Train());
    const auto answer = engine::json::FromJson<backend::InvitationCodeDTO>(
        engine::json::Parse(R"({"retries": 0, "maxRetries": 3, "invitationCode": "friend1"})"));

    const auto popUp = invitation.AcceptInvitation(answer);
    // Accepting ends the registration at once, before the pop-up is closed; only the navigation
    // waits for Close.
    EXPECT_EQ(Stored(), std::nullopt);
    EXPECT_TRUE(m_session.m_logged->InvitationValidated());
    EXPECT_TRUE(popUp->InvitationValidated());
    EXPECT_EQ(popUp->UserName(), "Friend1"); // as the pop-up writes a name
    EXPECT_THAT(m_navigator.Opened(), IsEmpty());

    popUp->Close();
    EXPECT_THAT(m_navigator.Opened(), ElementsAre("Congratulations"));
}

} // namespace
} // namespace account
