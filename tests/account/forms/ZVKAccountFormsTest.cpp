// The account forms' backend-error tables: which fields each error code marks and which text it shows.

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "account/forms/ZVKForgotPasswordForm.h"
#include "account/forms/ZVKLoginForm.h"
#include "account/forms/ZVKSetEmailForm.h"
#include "account/forms/ZVKSetNameForm.h"
#include "account/forms/ZVKSetPasswordForm.h"
#include "account/forms/ZVKTermsConditionsForm.h"
#include "account/forms/ZVKUpdateEmailForm.h"
#include "account/forms/ZVKUpdatePasswordForm.h"
#include "backend/errors/ZVKException.h"
#include "backend/errors/ZVKExceptionData.h"
#include "tests/account/forms/FormScene.h"

namespace account {
namespace {

using backend::ZVKError;

// Gathers what the makers below hand to a form's constructor. The widgets are references, so a
// form acts on the fixture's own widgets and must not outlive them. The text widgets go by
// position rather than purpose: m_first is the user name for the login form and the current
// address for the update-email form.
struct FormParts {
    ZVKFormButtonUI& m_button;
    ZVKFormPasswordFieldUI& m_first;
    ZVKFormPasswordFieldUI& m_second;
    ZVKFormPasswordFieldUI& m_third;
    ZVKFormToggleUI& m_conditions;
    ZVKFormToggleUI& m_sharing;
    services::IAuthenticationManager& m_session;
    ZVKFormBase::FailureCallback m_onFailure;
};

using FormMaker = std::function<std::unique_ptr<ZVKFormBase>(FormParts&)>;

// The argument order decides which widget becomes which field index, and the expected indices in
// the table rest on that order. The success callback is empty because the table looks at marked
// fields and failure texts alone.
const FormMaker LOGIN = [](FormParts& a_parts) -> std::unique_ptr<ZVKFormBase> {
    return std::make_unique<ZVKLoginForm>(
        a_parts.m_button, a_parts.m_first, a_parts.m_second, a_parts.m_session, [] {}, a_parts.m_onFailure);
};
// A new train is made each time the maker runs, so no registration data passes from one row to the
// next.
const FormMaker SET_NAME = [](FormParts& a_parts) -> std::unique_ptr<ZVKFormBase> {
    return std::make_unique<ZVKSetNameForm>(
        a_parts.m_button, a_parts.m_first, a_parts.m_session,
        ZVKRegisterDataTrain(MinizeAppFlowType::RegistrationNative), [] {}, a_parts.m_onFailure);
};
const FormMaker SET_PASSWORD = [](FormParts& a_parts) -> std::unique_ptr<ZVKFormBase> {
    return std::make_unique<ZVKSetPasswordForm>(
        a_parts.m_button, a_parts.m_first, a_parts.m_session, [] {}, a_parts.m_onFailure);
};
// Fixed to the registration use. The other use is built directly in its own test further down,
// because it leads to a different backend call.
const FormMaker SET_EMAIL = [](FormParts& a_parts) -> std::unique_ptr<ZVKFormBase> {
    return std::make_unique<ZVKSetEmailForm>(
        a_parts.m_button, a_parts.m_first, a_parts.m_session, ZVKSetEmailForm::EmailUse::Registration, [] {},
        a_parts.m_onFailure);
};
// The one maker that hands over toggles instead of text widgets, which is why its rows expect no
// marked field.
const FormMaker TERMS = [](FormParts& a_parts) -> std::unique_ptr<ZVKFormBase> {
    return std::make_unique<ZVKTermsConditionsForm>(
        a_parts.m_button, a_parts.m_conditions, a_parts.m_sharing, a_parts.m_session,
        ZVKRegisterDataTrain(MinizeAppFlowType::RegistrationNative), [] {}, a_parts.m_onFailure);
};
const FormMaker FORGOT_PASSWORD = [](FormParts& a_parts) -> std::unique_ptr<ZVKFormBase> {
    return std::make_unique<ZVKForgotPasswordForm>(
        a_parts.m_button, a_parts.m_first, a_parts.m_session, [] {}, a_parts.m_onFailure);
};
const FormMaker UPDATE_EMAIL = [](FormParts& a_parts) -> std::unique_ptr<ZVKFormBase> {
    return std::make_unique<ZVKUpdateEmailForm>(
        a_parts.m_button, a_parts.m_first, a_parts.m_second, a_parts.m_session, [] {}, a_parts.m_onFailure);
};
const FormMaker UPDATE_PASSWORD = [](FormParts& a_parts) -> std::unique_ptr<ZVKFormBase> {
    return std::make_unique<ZVKUpdatePasswordForm>(
        a_parts.m_button, a_parts.m_first, a_parts.m_second, a_parts.m_third, a_parts.m_session, [] {},
        a_parts.m_onFailure);
};

// One row of the error table: a form, the code fed to it, and the marks and text that must follow.
struct ErrorCase {
    std::string_view m_name;
    // Points at one of the makers above, so copying a row does not copy a std::function.
    const FormMaker* m_form;
    ZVKError m_code;
    // Field indices in ascending order, because MarkedFields counts upwards and the two vectors
    // are compared element by element. An empty list means that the code marks nothing.
    std::vector<std::size_t> m_marked;
    std::string_view m_text;
};

// Rows print by name, so that test names stay the same from run to run.
void PrintTo(const ErrorCase& a_row, std::ostream* a_out) {
    *a_out << a_row.m_name;
}

class ZVKAccountFormsErrorTest : public test::FormScene, public testing::WithParamInterface<ErrorCase> {
protected:
    // Reads the marks back from the form's fields rather than from the widgets' colours, so a row
    // states indices and stays independent of the palette.
    [[nodiscard]] std::vector<std::size_t> MarkedFields(const ZVKFormBase& a_form) const {
        std::vector<std::size_t> marked;
        for (std::size_t index = 0; index < a_form.FieldCount(); ++index) {
            // The pointer cast gives null for a field that is not a text field, and such a field
            // is passed over instead of failing the test.
            const auto* text = dynamic_cast<const ZVKFormTextfield*>(&a_form.FieldAt(index));
            if (text != nullptr && text->ActualStyle() == ZVKFormStateStyle::Error) marked.push_back(index);
        }
        return marked;
    }

    // Collects each text given to the failure callback, so a test can check how often it ran as
    // well as what it said.
    std::vector<std::string> m_failures;
    // The braces follow the member order of FormParts. The rectangles do not overlap, so a tap at
    // one point reaches a single widget: x 50 falls in the conditions toggle and x 250 in the
    // sharing one, both at y 450.
    FormParts m_parts{MakeSubmitButton({0, 0, 1080, 100}),
                      MakeTextWidget("First", {0, 1600, 1080, 200}),
                      MakeTextWidget("Second", {0, 1200, 1080, 200}),
                      MakeTextWidget("Third", {0, 800, 1080, 200}),
                      MakeToggleWidget("Conditions", {0, 400, 100, 100}),
                      MakeToggleWidget("Sharing", {200, 400, 100, 100}),
                      m_session,
                      [this](const std::string& a_text) { m_failures.push_back(a_text); }};
};

// Calls ProcessError directly, without typing or submitting, so the result depends on the error
// code and its text key alone. For example, LoginCredentials must mark fields 0 and 1, while
// LoginOtherCode shows the same text and marks none.
TEST_P(ZVKAccountFormsErrorTest, MarksTheFieldsOfTheCodeAndShowsItsText) {
    const ErrorCase& row = GetParam();
    const std::unique_ptr<ZVKFormBase> form = (*row.m_form)(m_parts);
    // The text key is the same for all rows. A row that expects something other than PRINTED
    // therefore shows that the form chose its own text from the code.
    form->ProcessError(backend::ZVKException("code", row.m_code,
                                             std::make_shared<backend::ZVKGenericExceptionData>("Error_Credentials")));
    EXPECT_EQ(MarkedFields(*form), row.m_marked);
    // Comparing the whole vector also proves that the callback ran exactly once.
    EXPECT_EQ(m_failures, (std::vector<std::string>{std::string(row.m_text)}));
}

// What the key Error_Credentials reads as on screen when a form has no text of its own for the
// code.
constexpr std::string_view PRINTED{"Wrong name or password"};

// The same code can differ by form: FieldAlreadyExists marks the field of the name and email forms
// but none in the password and terms forms. For update-email, index 0 is the current address and 1
// the new one. The last argument turns m_name into the test name, so names must be unique and made
// of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, ZVKAccountFormsErrorTest,
    testing::Values(
        ErrorCase{"LoginCredentials", &LOGIN, ZVKError::InvalidAuthenticationCredentials, {0, 1}, PRINTED},
        ErrorCase{"LoginOtherCode", &LOGIN, ZVKError::InvalidMask, {}, PRINTED},
        ErrorCase{"SetNameMask", &SET_NAME, ZVKError::InvalidMask, {0}, PRINTED},
        ErrorCase{"SetNameLength", &SET_NAME, ZVKError::LengthExceeded, {0}, PRINTED},
        ErrorCase{"SetNameTaken", &SET_NAME, ZVKError::FieldAlreadyExists, {0}, "That name is taken"},
        ErrorCase{"SetPasswordAttempt", &SET_PASSWORD, ZVKError::ActivateAccountFailureAttempt, {0}, PRINTED},
        ErrorCase{"SetPasswordExceeded", &SET_PASSWORD, ZVKError::ActivateAccountExceededAttempts, {0}, PRINTED},
        ErrorCase{"SetPasswordMask", &SET_PASSWORD, ZVKError::InvalidMask, {0}, PRINTED},
        ErrorCase{"SetPasswordTaken", &SET_PASSWORD, ZVKError::FieldAlreadyExists, {}, PRINTED},
        ErrorCase{"SetEmailLength", &SET_EMAIL, ZVKError::LengthExceeded, {0}, PRINTED},
        ErrorCase{"SetEmailTaken", &SET_EMAIL, ZVKError::FieldAlreadyExists, {0}, "That address is taken"},
        ErrorCase{"TermsTaken", &TERMS, ZVKError::FieldAlreadyExists, {}, "That name is taken"},
        ErrorCase{"TermsOther", &TERMS, ZVKError::Generic, {}, PRINTED},
        ErrorCase{"ForgotPassword", &FORGOT_PASSWORD, ZVKError::UserDoesntExists, {}, PRINTED},
        ErrorCase{"UpdateEmailMask", &UPDATE_EMAIL, ZVKError::InvalidMask, {1}, PRINTED},
        ErrorCase{
            "UpdateEmailCurrent", &UPDATE_EMAIL, ZVKError::InvalidCurrentPassword, {0}, "Not the account's address"},
        ErrorCase{"UpdatePasswordLength", &UPDATE_PASSWORD, ZVKError::LengthExceeded, {1}, PRINTED},
        ErrorCase{"UpdatePasswordCurrent", &UPDATE_PASSWORD, ZVKError::InvalidCurrentPassword, {0}, PRINTED}),
    [](const auto& a_info) { return std::string(a_info.param.m_name); });

// Each form's backend step, reached with valid values.
class ZVKAccountFormsStepTest : public ZVKAccountFormsErrorTest {
protected:
    // The base class has already built the widgets, so this frame runs with them in the scene and
    // before a test makes its form. The tests of this fixture use TEST_F and have no row, so they
    // must not call GetParam.
    ZVKAccountFormsStepTest() { m_runtime.Step(); }
};

TEST_F(ZVKAccountFormsStepTest, TheEmailFormWithoutRegistrationSendsTheDeviceModel) {
    ZVKSetEmailForm form(
        m_parts.m_button, m_parts.m_first, m_session, ZVKSetEmailForm::EmailUse::WithoutRegistration, [] {},
        m_parts.m_onFailure);
    TypeInto(m_parts.m_first, "ana@example.com");
    // The expectation has to be set before Submit, since gMock matches calls as they arrive. The
    // two wildcards take the callbacks, which this test never runs, so it ends at the request.
    EXPECT_CALL(m_session, SendDeviceModel(std::string_view("Pimbo Headless Player"),
                                           std::string_view("ana@example.com"), testing::_, testing::_));
    form.Submit();
}

TEST_F(ZVKAccountFormsStepTest, ForgotPasswordAsksForTheRecoveryMail) {
    ZVKForgotPasswordForm form(
        m_parts.m_button, m_parts.m_first, m_session, [] {}, m_parts.m_onFailure);
    TypeInto(m_parts.m_first, "ana");
    // The second argument is a fixed word that the form supplies itself; only the first comes from
    // the typed text.
    EXPECT_CALL(m_session, ForgotPassword(std::string_view("ana"), std::string_view("sendPasswordRecovery"), testing::_,
                                          testing::_));
    form.Submit();
}

// The button is read after each tap, so the test shows which toggle opens it and not just the
// final state.
TEST_F(ZVKAccountFormsStepTest, TheTermsNeedTheConditionsAccepted) {
    ZVKTermsConditionsForm form(
        m_parts.m_button, m_parts.m_conditions, m_parts.m_sharing, m_session,
        ZVKRegisterDataTrain(MinizeAppFlowType::RegistrationNative), [] {}, m_parts.m_onFailure);
    EXPECT_FALSE(m_parts.m_button.Button()->Interactable());
    // Lands on the sharing toggle, whose rectangle spans x 200 to 300 and y 400 to 500.
    Tap({250, 450});
    EXPECT_FALSE(m_parts.m_button.Button()->Interactable()) << "money sharing alone";
    // Lands on the conditions toggle. Sharing was tapped before and is not tapped again, so the
    // button opens with both toggles tapped.
    Tap({50, 450});
    EXPECT_TRUE(m_parts.m_button.Button()->Interactable());
    EXPECT_CALL(m_session, SetIsUpToDateTermsOfServiceToTrue(testing::_, testing::_));
    form.Submit();
}

// The current address is the account's, whatever the case of its letters; another one goes nowhere.
struct CurrentEmailCase {
    std::string_view m_name;
    std::string_view m_stored;
    std::string_view m_typed;
    // Drives all three checks of the test: the number of backend calls, the style of the current
    // field and the failure text.
    bool m_sent;
};

// Keeps its own three widgets under names that tell their use, since one form is built here and
// the positional parts are not needed.
class ZVKUpdateEmailCurrentTest : public test::FormScene, public testing::WithParamInterface<CurrentEmailCase> {
protected:
    ZVKUpdateEmailCurrentTest() { m_runtime.Step(); }

    std::vector<std::string> m_failures;
    ZVKFormButtonUI& m_button{MakeSubmitButton({0, 0, 1080, 100})};
    ZVKFormPasswordFieldUI& m_current{MakeTextWidget("Current", {0, 1600, 1080, 200})};
    ZVKFormPasswordFieldUI& m_new{MakeTextWidget("New", {0, 1200, 1080, 200})};
};

TEST_P(ZVKUpdateEmailCurrentTest, SendsTheNewAddressOnlyForTheAccountsOwn) {
    const CurrentEmailCase& row = GetParam();
    backend::AuthenticatedPlayer player;
    player.SetEmail(std::string(row.m_stored));
    // The form reaches the account's address through the session, so the player has to be in place
    // before the form can compare the typed address with it.
    m_session.m_player = player;
    ZVKUpdateEmailForm form(
        m_button, m_current, m_new, m_session, [] {},
        [this](const std::string& a_text) { m_failures.push_back(a_text); });
    TypeInto(m_current, row.m_typed);
    TypeInto(m_new, "new@example.com");
    // Zero times is a real check: a call to UpdateEmail in a refused row fails the test.
    EXPECT_CALL(m_session, UpdateEmail(std::string_view("new@example.com"), testing::_, testing::_))
        .Times(row.m_sent ? 1 : 0);
    form.Submit();

    // A reference cast throws if field 0 is not a text field, so a changed field order cannot pass
    // unnoticed as a missing mark.
    const auto& current = dynamic_cast<const ZVKFormTextfield&>(form.FieldAt(0));
    EXPECT_EQ(current.ActualStyle() == ZVKFormStateStyle::Error, !row.m_sent);
    EXPECT_EQ(m_failures,
              row.m_sent ? std::vector<std::string>{} : std::vector<std::string>{"Not the account's address"});
}

// OtherCase has capitals on both sides, so lowering just one of them would not make them match.
// LongerAddress has the 15 characters of the stored address plus one more, so a comparison that
// stopped at the stored length would wrongly accept it.
INSTANTIATE_TEST_SUITE_P(Table, ZVKUpdateEmailCurrentTest,
                         testing::Values(CurrentEmailCase{"SameAddress", "ana@example.com", "ana@example.com", true},
                                         CurrentEmailCase{"OtherCase", "Ana@Example.com", "ana@EXAMPLE.com", true},
                                         CurrentEmailCase{"NoneKnown", "", "any@example.com", true},
                                         CurrentEmailCase{"OtherAddress", "ana@example.com", "eva@example.com", false},
                                         CurrentEmailCase{"LongerAddress", "ana@example.com", "ana@example.comx",
                                                          false}),
                         [](const auto& a_info) { return std::string(a_info.param.m_name); });

// For a native registration the answer turns from false to true once the train has a name. A train
// for the forgotten-password flow gets true without one, so the flow type counts as well as the
// name.
TEST_F(ZVKAccountFormsStepTest, TheNameFieldOpensAtOnceForATrainWithAName) {
    ZVKRegisterDataTrain named(MinizeAppFlowType::RegistrationNative);
    EXPECT_FALSE(ZVKSetNameForm::SelectFirstFieldFor(named));
    named.SetName("ana1");
    EXPECT_TRUE(ZVKSetNameForm::SelectFirstFieldFor(named));
    EXPECT_TRUE(ZVKSetNameForm::SelectFirstFieldFor(ZVKRegisterDataTrain(MinizeAppFlowType::ForgotPassword)));
}

} // namespace
} // namespace account
