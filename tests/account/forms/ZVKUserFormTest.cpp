/*
 * Runs a registration step with a login form inside it, from typed text to the error box or the
 * next step. The fixture builds the widgets, hands them to the step, constructs and shows it; the
 * tests then type, call the step's click handlers and read the error objects and the step's own
 * counters. The session is a mock, so a test decides itself how a login ends.
 */
#include "account/forms/ZVKUserForm.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "account/forms/ZVKLoginForm.h"
#include "account/forms/ZVKRegisterView.h"
#include "frame/mvvm/ZVKViewModelBase.h"
#include "tests/account/forms/FormScene.h"
#include "tests/frame/navigation/NavigatorStub.h"

namespace account {
namespace {

class LoginModel final : public frame::ZVKViewModelBase {
public:
    using ZVKViewModelBase::ZVKViewModelBase;
};

// A registration step as the account screens build one: its form made when it is constructed.
class LoginStep final : public engine::CopyableComponent<LoginStep, ZVKRegisterView<LoginModel>> {
public:
    // Keeps addresses only. OnConstruct dereferences them unchecked, so this call has to come
    // before Construct.
    void Wire(ZVKFormFieldUI& a_name, ZVKFormPasswordFieldUI& a_password, services::IAuthenticationManager& a_session) {
        m_name = &a_name;
        m_password = &a_password;
        m_session = &a_session;
    }
    void BackButtonAction() override { ++m_backs; }

    int m_backs{};
    int m_continued{};

protected:
    void OnConstruct() override {
        // The success callback leads through ContinueSucess to AfterAnimation, which is why
        // m_continued tells how often a submit went through.
        SetForm(std::make_unique<ZVKLoginForm>(
            FormButton(), *m_name, *m_password, *m_session, [this] { ContinueSucess(); }, ErrorHandler()));
    }
    void AfterAnimation() override { ++m_continued; }

private:
    ZVKFormFieldUI* m_name{};
    ZVKFormPasswordFieldUI* m_password{};
    services::IAuthenticationManager* m_session{};
};

class ZVKUserFormTest : public test::FormScene {
protected:
    ZVKUserFormTest() {
        // Parts and wiring are set before Construct because the form is built there from the
        // button, the fields and the error handler. Show follows, and one frame runs before a test
        // body starts.
        m_step.SetFormParts(&m_errorLayout, &m_errorText, &m_button);
        m_step.Wire(m_name, m_password, m_session);
        m_step.Construct(std::make_unique<LoginModel>(m_navigator));
        m_step.Show();
        m_runtime.Step();
    }

    // Both objects must be active; switching off either the layout or the text is enough for the
    // error to count as hidden.
    [[nodiscard]] bool ErrorShown() const { return m_errorLayout.ActiveSelf() && m_errorText.Object().ActiveSelf(); }

    frame::test::NavigatorStub m_navigator;
    ZVKFormButtonUI& m_button{MakeSubmitButton({0, 0, 1080, 100})};
    ZVKFormPasswordFieldUI& m_name{MakeTextWidget("Name", {0, 1600, 1080, 200})};
    ZVKFormPasswordFieldUI& m_password{MakeTextWidget("Password", {0, 1200, 1080, 200})};
    engine::SceneObject& m_errorLayout{MakeBox(m_canvas, "Errors", {0, 400, 1080, 200})};
    // Made as a child of m_errorLayout, so it must be declared after it.
    engine::ui::Label& m_errorText{
        MakeBox(m_errorLayout, "Text", {0, 400, 1080, 200}).AddComponent<engine::ui::Label>()};
    LoginStep& m_step{MakeBox(m_canvas, "Step", {0, 0, 1080, 1920}).AddComponent<LoginStep>()};
};

TEST_F(ZVKUserFormTest, ShowingHidesTheErrorsAndAFailedSubmitShowsItsText) {
    EXPECT_FALSE(ErrorShown());
    // Four letters and digits, so the length is fine; the leading digit is what gets it refused,
    // as "ana1" passes with the same password in the success test.
    TypeInto(m_name, "1ana");
    TypeInto(m_password, "pw12");
    m_step.BtnRegisterOnClick();
    EXPECT_TRUE(ErrorShown());
    EXPECT_EQ(m_errorText.Text(), "Names take 4 to 20 letters or digits");
}

TEST_F(ZVKUserFormTest, TypingAfterAnErrorHidesIt) {
    TypeInto(m_name, "1ana");
    TypeInto(m_password, "pw12");
    m_step.BtnRegisterOnClick();
    // One more character is enough to hide the error, with no new submit.
    TypeInto(m_password, "3");
    EXPECT_FALSE(ErrorShown());
}

TEST_F(ZVKUserFormTest, ASuccessClearsTheStylesAndMovesOn) {
    TypeInto(m_name, "ana1");
    TypeInto(m_password, "pw12");
    // InvokeArgument counts from zero, so this calls the third argument, the success callback,
    // while Login is still running. That is why m_continued can be checked right after the click
    // without stepping a frame.
    EXPECT_CALL(m_session, Login(testing::_, testing::_, testing::_, testing::_))
        .WillOnce(testing::InvokeArgument<2>(backend::ApplicationDTO{}));
    m_step.BtnRegisterOnClick();
    EXPECT_EQ(m_step.m_continued, 1);
    EXPECT_FALSE(ErrorShown());
}

TEST_F(ZVKUserFormTest, TheBackButtonRunsTheScreensBackAction) {
    m_step.BtnBackOnClick();
    EXPECT_EQ(m_step.m_backs, 1);
}

} // namespace
} // namespace account
