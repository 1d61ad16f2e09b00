/*
 * Drives forms through typed text, the Return key, Submit and backend answers, and reads the
 * outcome from the widgets, the field styles and the fixture's counters. Most tests use a login
 * form built by MakeLogin, whose callbacks write to the fixture. Where an answer matters, the mock
 * session stores the form's callback and the test calls it later, which makes the waiting state
 * visible. Expectations on the session must be in place before Submit, and simulated time moves
 * only when a test advances the runtime.
 */
#include "account/forms/ZVKFormBase.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "account/forms/ZVKLoginForm.h"
#include "account/forms/ZVKUpdatePasswordForm.h"
#include "backend/dto/player/ApplicationDTO.h"
#include "backend/errors/ZVKException.h"
#include "backend/errors/ZVKExceptionData.h"
#include "engine/ui/Image.h"
#include "tests/account/forms/FormScene.h"

namespace account {
namespace {

using testing::_;
using testing::SaveArg;

// Builds the error a backend call would hand to the failure callback: a_code decides which fields
// are marked and a_key which text is shown.
backend::ZVKException Failure(backend::ZVKError a_code, std::string a_key) {
    return backend::ZVKException("code", a_code, std::make_shared<backend::ZVKGenericExceptionData>(std::move(a_key)));
}

class ZVKFormBaseTest : public test::FormScene {
protected:
    ZVKFormBaseTest() { m_runtime.Step(); }

    // The callbacks hold the fixture's address, so the form must not outlive the fixture; the
    // caller owns the form and keeps it in a local. The field order is name at index 0 and
    // password at index 1.
    [[nodiscard]] std::unique_ptr<ZVKLoginForm> MakeLogin() {
        auto form = std::make_unique<ZVKLoginForm>(
            m_button, m_first, m_second, m_session, [this] { ++m_successes; },
            [this](const std::string& a_text) { m_failures.push_back(a_text); });
        form->OnRemoveErrorStyle().Add(engine::Delegate<>::Bind<&ZVKFormBaseTest::OnErrorsCleared>(*this));
        return form;
    }

    [[nodiscard]] ZVKFormStateStyle StyleOf(const ZVKFormBase& a_form, std::size_t a_index) const {
        // Throws std::bad_cast when the field at that index is not a text field, which fails the
        // test at once.
        return dynamic_cast<const ZVKFormTextfield&>(a_form.FieldAt(a_index)).ActualStyle();
    }

public:
    void OnErrorsCleared() { ++m_errorsCleared; }

protected:
    ZVKFormButtonUI& m_button{MakeSubmitButton({0, 0, 1080, 100})};
    ZVKFormPasswordFieldUI& m_first{MakeTextWidget("First", {0, 1600, 1080, 200})};
    ZVKFormPasswordFieldUI& m_second{MakeTextWidget("Second", {0, 1200, 1080, 200})};
    ZVKFormPasswordFieldUI& m_third{MakeTextWidget("Third", {0, 800, 1080, 200})};
    int m_successes{};
    // Counts the form's remove-error-style events. Tests compare it with an earlier reading,
    // because typing before the error may raise it too.
    int m_errorsCleared{};
    std::vector<std::string> m_failures;
};

TEST_F(ZVKFormBaseTest, ConstructionSetsTheTextsTheFirstFieldAndTheButton) {
    const auto form = MakeLogin();
    EXPECT_EQ(m_button.Text(), "Enter");
    EXPECT_FALSE(m_button.Button()->Interactable());
    const auto* placeholder = dynamic_cast<const engine::ui::TextGraphic*>(
        m_first.Object().FindChild("Placeholder")->GetComponent<engine::ui::Label>());
    EXPECT_EQ(placeholder->Text(), "User name");
    // Exactly one of the two boxes may open by itself, and it has to be the first.
    EXPECT_TRUE(m_first.Object().GetComponent<ZVKNativeInputFieldBus>()->ActiveOnStart());
    EXPECT_FALSE(m_second.Object().GetComponent<ZVKNativeInputFieldBus>()->ActiveOnStart());
}

// One filled field is not enough. The button is read after each entry to show that the form checks
// its condition again on each change.
TEST_F(ZVKFormBaseTest, TheButtonFollowsTheFormsConditionOnEveryChange) {
    const auto form = MakeLogin();
    TypeInto(m_first, "ana1");
    EXPECT_FALSE(m_button.Button()->Interactable());
    TypeInto(m_second, "s3cret");
    EXPECT_TRUE(m_button.Button()->Interactable());
}

TEST_F(ZVKFormBaseTest, ReturnInTheFirstFieldMovesTheBoxToTheSecond) {
    const auto form = MakeLogin();
    TypeInto(m_first, "ana1");
    Touches().PressKey(engine::KeyCode::Return);
    // Gives the key press a few frames to be handled before the boxes are read.
    m_runtime.RunFrames(3);
    EXPECT_FALSE(m_first.IsNativeFieldActive());
    EXPECT_TRUE(m_second.IsNativeFieldActive());
}

TEST_F(ZVKFormBaseTest, ReturnInTheLastFieldWhileTheButtonIsDisabledDoesNothing) {
    const auto form = MakeLogin();
    // The name is left out, so the button stays disabled, and Return in the last field must not
    // submit past it.
    TypeInto(m_second, "s3cret");
    Touches().PressKey(engine::KeyCode::Return);
    m_runtime.RunFrames(3);
    EXPECT_TRUE(m_failures.empty());
    EXPECT_EQ(m_successes, 0);
}

TEST_F(ZVKFormBaseTest, OnlyTheFirstInvalidFieldIsMarkedAndItsTextShown) {
    const auto form = MakeLogin();
    // Both texts are wrong: 1an starts with a digit and s_ holds an underscore. Submit is called
    // directly, so the check of the fields is what stops it here.
    TypeInto(m_first, "1an");
    TypeInto(m_second, "s_");
    form->Submit();
    EXPECT_EQ(m_failures, (std::vector<std::string>{"Names take 4 to 20 letters or digits"}));
    EXPECT_EQ(StyleOf(*form, 0), ZVKFormStateStyle::Error);
    EXPECT_EQ(StyleOf(*form, 1), ZVKFormStateStyle::Idle);
    EXPECT_FALSE(m_second.IsNativeFieldActive()) << "the selected field was unselected";
    EXPECT_FALSE(m_button.Button()->Interactable());
}

TEST_F(ZVKFormBaseTest, TypingAfterAnErrorClearsEveryStyleAndTheErrorText) {
    const auto form = MakeLogin();
    TypeInto(m_first, "1an");
    TypeInto(m_second, "pw12");
    form->Submit();
    // Read after Submit, so the difference of one below belongs to the single typed letter alone.
    const int clearedBefore = m_errorsCleared;
    TypeInto(m_first, "x");
    EXPECT_EQ(m_errorsCleared, clearedBefore + 1);
    EXPECT_EQ(StyleOf(*form, 0), ZVKFormStateStyle::Selected);
    EXPECT_EQ(StyleOf(*form, 1), ZVKFormStateStyle::Idle);
    EXPECT_TRUE(m_button.Button()->Interactable());
}

TEST_F(ZVKFormBaseTest, AValidSubmitWaitsForTheBackendWithDotsAndRestoresTheButton) {
    const auto form = MakeLogin();
    TypeInto(m_first, "ana1");
    TypeInto(m_second, "s3cret");
    services::IAuthenticationManager::Logged answer;
    EXPECT_CALL(m_session, Login(std::string_view("ana1"), std::string_view("s3cret"), _, _))
        .WillOnce(SaveArg<2>(&answer));
    form->Submit();
    EXPECT_TRUE(form->IsWaitingForBackend());
    EXPECT_FALSE(m_button.Button()->Interactable());
    EXPECT_EQ(m_button.Text(), "");
    // At 0.7 seconds two dots are shown. Another 0.4 makes 1.1, which is 0.1 into the next round,
    // so the text is empty again.
    m_runtime.AdvanceSeconds(0.7);
    EXPECT_EQ(m_button.Text(), "..");
    m_runtime.AdvanceSeconds(0.4);
    EXPECT_EQ(m_button.Text(), "") << "the dots start again every second";
    answer(backend::ApplicationDTO{});
    EXPECT_FALSE(form->IsWaitingForBackend());
    EXPECT_EQ(m_button.Text(), "Enter");
    EXPECT_EQ(m_successes, 1);
    // Time goes on after the answer to show that the dots have stopped and do not overwrite the
    // restored text.
    m_runtime.AdvanceSeconds(0.5);
    EXPECT_EQ(m_button.Text(), "Enter");
}

TEST_F(ZVKFormBaseTest, ABackendFailureMarksItsFieldsAndShowsTheErrorsText) {
    const auto form = MakeLogin();
    TypeInto(m_first, "ana1");
    TypeInto(m_second, "s3cret");
    services::IAuthenticationManager::ExceptionFailure failure;
    // Argument 3 is the failure callback, the one after the success callback.
    EXPECT_CALL(m_session, Login(_, _, _, _)).WillOnce(SaveArg<3>(&failure));
    form->Submit();
    failure(Failure(backend::ZVKError::InvalidAuthenticationCredentials, "Error_Credentials"));
    EXPECT_EQ(m_failures, (std::vector<std::string>{"Wrong name or password"}));
    EXPECT_EQ(StyleOf(*form, 0), ZVKFormStateStyle::Error);
    EXPECT_EQ(StyleOf(*form, 1), ZVKFormStateStyle::Error);
    EXPECT_EQ(m_button.Text(), "Enter");
    // The text comes back as after a success, but the button stays disabled while the fields are
    // in error.
    EXPECT_FALSE(m_button.Button()->Interactable());
}

TEST_F(ZVKFormBaseTest, AnAnswerAfterTheFormIsGoneIsDropped) {
    auto form = MakeLogin();
    TypeInto(m_first, "ana1");
    TypeInto(m_second, "s3cret");
    services::IAuthenticationManager::Logged answer;
    EXPECT_CALL(m_session, Login(_, _, _, _)).WillOnce(SaveArg<2>(&answer));
    form->Submit();
    // The test still holds a copy of the callback, so the answer arrives after its form was
    // destroyed. It must neither touch the form nor count a success, and the second that follows
    // gives leftover dots a chance to run.
    form.reset();
    answer(backend::ApplicationDTO{});
    m_runtime.AdvanceSeconds(1.0);
    EXPECT_EQ(m_successes, 0);
}

TEST_F(ZVKFormBaseTest, DifferingNewPasswordsMarkTheNewAndRepeatedFieldsWithoutTheBackend) {
    ZVKUpdatePasswordForm form(
        m_button, m_first, m_second, m_third, m_session, [this] { ++m_successes; },
        [this](const std::string& a_text) { m_failures.push_back(a_text); });
    // Each text would pass the password rule by itself. The new ones differ in the last character
    // alone, so the comparison between fields 1 and 2 is what fails, and the old password in field
    // 0 stays unmarked.
    TypeInto(m_first, "old1");
    TypeInto(m_second, "new12");
    TypeInto(m_third, "new13");
    form.Submit();
    EXPECT_EQ(m_failures, (std::vector<std::string>{"The passwords differ"}));
    EXPECT_EQ(StyleOf(form, 0), ZVKFormStateStyle::Idle);
    EXPECT_EQ(StyleOf(form, 1), ZVKFormStateStyle::Error);
    EXPECT_EQ(StyleOf(form, 2), ZVKFormStateStyle::Error);
}

} // namespace
} // namespace account
