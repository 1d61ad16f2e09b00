// Where the back of each legal screen leads.
#include <stdexcept>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "account/legal/ZVKGameRulesViewModel.h"
#include "account/legal/ZVKPPandTOSViewModel.h"
#include "tests/frame/navigation/NavigatorStub.h"

namespace account {
namespace {

using frame::ZVKPrivacyPolicyAndTermsComingFrom;
using testing::ElementsAre;
using testing::IsEmpty;

// The stub records the opened screens in call order, so a single list checks all three models. The
// origin passed to the first two picks the screen; the game rules model takes no origin and goes
// back to the settings.
TEST(ZVKLegalTextViewModelTest, TheRegistrationsLegalTextsGoBackToTheTermsStepAndTheProfilesToTheSettings) {
    frame::test::NavigatorStub navigator;
    const ZVKRegisterDataTrain train(MinizeAppFlowType::RegistrationNative);
    ZVKPPandTOSViewModel(ZVKPrivacyPolicyAndTermsComingFrom::Register, train, navigator).GoBack();
    ZVKPPandTOSViewModel(ZVKPrivacyPolicyAndTermsComingFrom::Profile, train, navigator).GoBack();
    ZVKGameRulesViewModel(navigator).GoBack();
    EXPECT_THAT(navigator.Opened(), ElementsAre("RegisterTermsConditions", "ProfileSettings", "ProfileSettings"));
}

TEST(ZVKLegalTextViewModelTest, AnotherOriginFailsAndOpensNothing) {
    frame::test::NavigatorStub navigator;
    // Building the model with an origin outside the handled ones is accepted. The failure comes
    // from GoBack, and the empty list below shows that it throws before any screen is opened.
    ZVKPPandTOSViewModel model(static_cast<ZVKPrivacyPolicyAndTermsComingFrom>(7),
                               ZVKRegisterDataTrain(MinizeAppFlowType::RegistrationNative), navigator);
    EXPECT_THROW(model.GoBack(), std::out_of_range);
    EXPECT_THAT(navigator.Opened(), IsEmpty());
}

} // namespace
} // namespace account
