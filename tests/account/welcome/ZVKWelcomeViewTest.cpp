// The welcome screen over its shipped template: the age question, the gyroscope gate on both buttons and
// the back key that does nothing.
#include "account/welcome/ZVKWelcomeView.h"

#include <memory>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/input/KeyCode.h"
#include "tests/account/AccountScreenScene.h"

namespace account {
namespace {

using engine::SceneObject;
using testing::ElementsAre;
using testing::IsEmpty;

// Clicks through the welcome screen and checks the age question, the gyroscope gate and the back
// key by three outcomes: the screens opened, the analytics lines and the objects present. The
// fixture opens the view and runs a frame before the test body starts. Clicks go by object path,
// and the question's parts are addressed under this one path, so a renamed object in the template
// breaks the tests here.
constexpr const char* QUESTION = "GameStatePanel/Canvas/PreRegisterAgeValidationViewpart(Clone)";

// Builds the full line of an event without a label and with value 0, so that the tests can compare
// whole lines and their order.
std::string Hit(std::string_view a_category, std::string_view a_action) {
    return "analytics: event category=\"" + std::string(a_category) + "\" action=\"" + std::string(a_action) +
           "\" value=0";
}

class ZVKWelcomeViewTest : public test::AccountScreenScene {
protected:
    ZVKWelcomeViewTest() {
        m_view = &OpenScreen<ZVKWelcomeView>("Presentation/Views/WelcomeUIView",
                                             std::make_unique<ZVKWelcomeViewModel>(m_navigator, nullptr));
        m_runtime.Step();
    }
    [[nodiscard]] SceneObject& At(std::string_view a_path) { return FindIn(m_view->Object(), a_path); }
    // Returns a pointer where At returns a reference, because the tests also need to ask whether
    // the question is absent; null means that none is on the screen.
    [[nodiscard]] SceneObject* Question() { return m_view->Object().Find(QUESTION); }
    void ClickAt(std::string_view a_path) { Click(At(a_path)); }

    ZVKWelcomeView* m_view{};
};

TEST_F(ZVKWelcomeViewTest, AYesToTheAgeQuestionStartsTheRegistration) {
    ClickAt("GameStatePanel/Subview/Register");
    // The question has to exist before its buttons are looked up by path.
    ASSERT_NE(Question(), nullptr);
    ClickAt(std::string(QUESTION) + "/Window/Yes");
    EXPECT_THAT(m_navigator.Opened(), ElementsAre("RegisterName"));
    // The press on Register reports only that the question is shown. The "RegistroWelcome" line
    // comes with the yes, which is why the test for a no has no such line.
    EXPECT_THAT(m_analytics.Lines(),
                ElementsAre(Hit("Register", "VistaPantallaMenor14años"), Hit("Wellcome", "RegistroWelcome"),
                            Hit("Register", "BotonSitengo14años")));
}

TEST_F(ZVKWelcomeViewTest, UnderFourteenIsToldWhyAndOkRemovesTheQuestionUntilTheNextPress) {
    ClickAt("GameStatePanel/Subview/Register");
    ClickAt(std::string(QUESTION) + "/Window/No");
    EXPECT_TRUE(At(std::string(QUESTION) + "/Under14Body").ActiveSelf());
    ClickAt(std::string(QUESTION) + "/Under14Body/Ok");
    // Ok takes the question out of the tree and does not just hide it, so the next press must make
    // a new one, with its explanation closed again.
    EXPECT_EQ(Question(), nullptr);

    ClickAt("GameStatePanel/Subview/Register");
    ASSERT_NE(Question(), nullptr);
    EXPECT_FALSE(At(std::string(QUESTION) + "/Under14Body").ActiveSelf()) << "a fresh question";
    EXPECT_THAT(m_navigator.Opened(), IsEmpty());
    EXPECT_THAT(m_analytics.Lines(),
                ElementsAre(Hit("Register", "VistaPantallaMenor14años"), Hit("Register", "BotonNOtengo14años"),
                            Hit("Register", "VistaPantallaMenor14años")));
}

TEST_F(ZVKWelcomeViewTest, WithoutAGyroscopeTheButtonReportsThenTheGateBlocks) {
    // The gyroscope is removed after the screen has opened, so the gate has to look at it when the
    // button is pressed.
    m_systems.m_input.State().Gyro().SetPresent(false);
    ClickAt("GameStatePanel/Subview/Login");
    // The blocking notice lies over the screen: the register button below it is not reached.
    ClickAt("GameStatePanel/Subview/Register");

    EXPECT_THAT(m_navigator.Opened(), IsEmpty());
    // The login press is reported although the gate then stops it, and the second click adds no
    // line because it never reaches its button.
    EXPECT_THAT(m_analytics.Lines(), ElementsAre(Hit("Wellcome", "IniciaSesiónWelcome")));
    EXPECT_EQ(m_popUpCanvas->ChildCount(), 1u) << "one blocking notice";
}

TEST_F(ZVKWelcomeViewTest, TheBackKeyDoesNothing) {
    m_systems.m_input.State().Script().PressKey(engine::KeyCode::Escape);
    // Several frames run so that the key press is seen and a late reaction would show as well.
    m_runtime.RunFrames(3);
    EXPECT_THAT(m_navigator.Opened(), IsEmpty());
    EXPECT_TRUE(m_view->Object().ActiveSelf());
}

} // namespace
} // namespace account
