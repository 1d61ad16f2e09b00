// The tutorial overlay over its shipped template and the script's step language on it: what each step fades
// and when, what a press of continue, yes or no starts, and how endings hang on the last step.
#include "home/tutorial/TutorialScript.h"

#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Objects.h"
#include "engine/core/Ref.h"
#include "engine/device/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Label.h"
#include "home/tutorial/AppTutorialEnviroment.h"
#include "tests/home/widgets/HomeWidgetScene.h"

namespace home {
namespace {

// Drives a TutorialScript over a real overlay by running time forward and pressing its buttons.
// Steps wait in line: each fades in, arms its buttons, and on a press fades out before the next
// begins. Callbacks append to m_calls, so a test can tell what ran, in which order and whether it
// ran twice. As fades need frames, checks made right after a press see only what the press did at
// once.
constexpr const char* OVERLAY_PATH{"Presentation/Components/AppTutorialEnviroment"};
// A little more than one fade, so that a fade begun on the frame of a press has surely ended.
constexpr double FADE_AND_A_FRAME{TutorialScript::TIME_FADE + 0.1};

class TutorialScriptTest : public test::HomeWidgetScene {
protected:
    // The frame length is set before the overlay exists, so all its fades run in the same small
    // steps.
    TutorialScriptTest() {
        m_runtime.SetFrameDelta(0.05);
        m_overlayObject = &InstantiatePopUp(OVERLAY_PATH);
        m_overlay = m_overlayObject->GetComponent<AppTutorialEnviroment>();
    }

    [[nodiscard]] engine::ui::Label& Up() const { return *m_overlay->TextUp(); }
    [[nodiscard]] engine::ui::Label& Down() const { return *m_overlay->TextDown(); }
    // Clicks whether or not the script is listening, which lets tests press too early or too late
    // on purpose.
    void Continue() { Click(FindIn(*m_overlayObject, "Continue")); }
    void Yes() { Click(FindIn(*m_overlayObject, "Questions/Yes")); }
    void No() { Click(FindIn(*m_overlayObject, "Questions/No")); }
    [[nodiscard]] bool QuestionsShown() const { return m_overlay->QuestionButtons()->Object().ActiveSelf(); }

    engine::SceneObject* m_overlayObject{};
    AppTutorialEnviroment* m_overlay{};
    // Callbacks reach this through a captured this, so they must not run after the fixture has
    // gone.
    std::vector<std::string> m_calls;
};

TEST_F(TutorialScriptTest, OverlayRendersItsCameraOnTheScreenAndStartsEmptyWithTheQuestionsHidden) {
    const std::shared_ptr<engine::RenderTexture>& picture = m_overlay->RenderTexture();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->Width(), engine::Screen::Width());
    EXPECT_EQ(picture->Height(), engine::Screen::Height());
    EXPECT_EQ(picture->Depth(), 24);
    // The camera has to draw into the very texture that the picture below shows. An equal but
    // separate one would stay blank.
    EXPECT_EQ(FindIn(*m_overlayObject, "TutorialCamera").GetComponent<engine::Camera>()->TargetTexture(),
              picture.get());
    const auto* raw = FindIn(*m_overlayObject, "CameraPicture").GetComponent<engine::ui::RawImage>();
    EXPECT_TRUE(raw->Texture() == engine::ui::RawImage::TextureSource(picture));
    EXPECT_EQ(Up().Text(), "");
    EXPECT_EQ(Down().Text(), "");
    EXPECT_FALSE(QuestionsShown());
    EXPECT_FLOAT_EQ(m_overlay->QuestionButtons()->Alpha(), 0.0f);
    m_overlay->BlockRaycast(false);
    EXPECT_FALSE(m_overlay->CanvasGroup()->BlocksRaycasts());
}

TEST_F(TutorialScriptTest, TwoTextStepsFadeInTurnOnEachPressAndTheEndRunsWhenTheLastFadeOutCompletes) {
    TutorialScript script(*m_overlay);
    // Both steps are queued at once, yet B has to wait until a press has closed A.
    script.ShowTextUp("A").ShowTextUp("B");
    // Attached to the last step queued so far, which is B, so closing A must not run it.
    script.OnEnd([this] { m_calls.push_back("end"); });
    EXPECT_EQ(Up().Text(), "") << "nothing plays before the next frame";

    m_runtime.Step();
    EXPECT_EQ(Up().Text(), "A");
    EXPECT_LT(Up().GetColor().a, 0.5f) << "the fade-in starts from transparent";
    EXPECT_FLOAT_EQ(Down().GetColor().a, 0.0f) << "the lower text is made transparent at the start";
    // Stops in the middle of the fade-in, so that the next press comes too early. If it counted, A
    // would be gone by the check after the next wait.
    m_runtime.AdvanceSeconds(0.2);
    Continue(); // before the fade-in ended the button is not armed yet
    m_runtime.AdvanceSeconds(FADE_AND_A_FRAME);
    EXPECT_EQ(Up().Text(), "A");
    EXPECT_FLOAT_EQ(Up().GetColor().a, 1.0f);

    Continue();
    // Exactly one fade long: enough for A to leave and for B's text to be set, but not for B to
    // appear fully.
    m_runtime.AdvanceSeconds(FADE_AND_A_FRAME - 0.1);
    EXPECT_EQ(Up().Text(), "B") << "A faded out and B begins";
    m_runtime.AdvanceSeconds(FADE_AND_A_FRAME);
    EXPECT_FLOAT_EQ(Up().GetColor().a, 1.0f);
    EXPECT_TRUE(m_calls.empty());

    Continue();
    // Stops 0.2 s short of the fade's end, and the 0.3 s below then go 0.1 s past it. The end must
    // fall between the two.
    m_runtime.AdvanceSeconds(TutorialScript::TIME_FADE - 0.2);
    EXPECT_TRUE(m_calls.empty()) << "the end waits for the fade-out";
    m_runtime.AdvanceSeconds(0.3);
    EXPECT_EQ(m_calls, std::vector<std::string>{"end"});
    EXPECT_FLOAT_EQ(Up().GetColor().a, 0.0f);
    Continue();
    m_runtime.AdvanceSeconds(FADE_AND_A_FRAME);
    EXPECT_EQ(m_calls, std::vector<std::string>{"end"}) << "a finished script ignores further presses";
}

TEST_F(TutorialScriptTest, DuringEndRunsOnThePressHalfASecondBeforeTheEnd) {
    TutorialScript script(*m_overlay);
    script.ShowText("Up", "Down");
    script.DuringEnd([this] { m_calls.push_back("during"); });
    script.OnEnd([this] { m_calls.push_back("end"); });
    m_runtime.AdvanceSeconds(FADE_AND_A_FRAME);
    EXPECT_EQ(Up().Text(), "Up");
    EXPECT_EQ(Down().Text(), "Down");
    EXPECT_FLOAT_EQ(Down().GetColor().a, 1.0f) << "both texts fade in together";
    EXPECT_TRUE(m_calls.empty());

    Continue();
    // No frame has run since the press, so this callback is called by the press itself, while the
    // end still waits for the fade-out.
    EXPECT_EQ(m_calls, std::vector<std::string>{"during"});
    m_runtime.AdvanceSeconds(FADE_AND_A_FRAME);
    EXPECT_EQ(m_calls, (std::vector<std::string>{"during", "end"}));
    EXPECT_FLOAT_EQ(Up().GetColor().a, 0.0f);
    EXPECT_FLOAT_EQ(Down().GetColor().a, 0.0f);
}

TEST_F(TutorialScriptTest, ASecondEndReplacesTheFirst) {
    TutorialScript script(*m_overlay);
    script.ShowTextDown("Only");
    script.OnEnd([this] { m_calls.push_back("first"); });
    // Both calls address the same last step. The later one takes the place of the earlier and does
    // not add to it.
    script.OnEnd([this] { m_calls.push_back("second"); });
    m_runtime.AdvanceSeconds(FADE_AND_A_FRAME);
    EXPECT_EQ(Down().Text(), "Only");
    Continue();
    m_runtime.AdvanceSeconds(FADE_AND_A_FRAME);
    EXPECT_EQ(m_calls, std::vector<std::string>{"second"});
}

TEST_F(TutorialScriptTest, StopLetsTheNextStepBeginAtOnce) {
    TutorialScript script(*m_overlay);
    script.ShowTextUp("Waiting");
    // Ends the wait for a press without closing the step: its text stays on screen while the next
    // step starts.
    script.Stop();
    script.ShowTextDown("Now");
    m_runtime.AdvanceSeconds(FADE_AND_A_FRAME);
    EXPECT_EQ(Up().Text(), "Waiting");
    EXPECT_EQ(Down().Text(), "Now");
    EXPECT_FLOAT_EQ(Down().GetColor().a, 1.0f);
}

TEST_F(TutorialScriptTest, AQuestionWithoutLowerTextLeavesItButFadesItOutOnTheAnswer) {
    TutorialScript script(*m_overlay);
    script.ShowTextDown("Shown below");
    // Leaves the lower text visible and frees the queue, so the question finds something below
    // that it did not put there.
    script.Stop();
    script.AskQuestion(
        "Again?", [this](TutorialScript&) { m_calls.push_back("yes"); },
        [this](TutorialScript&) { m_calls.push_back("no"); }, "");
    m_runtime.AdvanceSeconds(FADE_AND_A_FRAME);
    EXPECT_EQ(Up().Text(), "Again?");
    EXPECT_EQ(Down().Text(), "Shown below") << "an empty lower text is not faded in";
    EXPECT_FLOAT_EQ(Down().GetColor().a, 1.0f);
    EXPECT_TRUE(QuestionsShown());
    EXPECT_FLOAT_EQ(m_overlay->QuestionButtons()->Alpha(), 1.0f);

    No();
    // The answer is recorded on the click itself, before the question has begun to fade.
    EXPECT_EQ(m_calls, std::vector<std::string>{"no"});
    m_runtime.AdvanceSeconds(FADE_AND_A_FRAME);
    EXPECT_FLOAT_EQ(Down().GetColor().a, 0.0f) << "the closing fades the lower text out all the same";
    EXPECT_FLOAT_EQ(Up().GetColor().a, 0.0f);
    EXPECT_FALSE(QuestionsShown()) << "the buttons hide when their fade-out completes";
}

TEST_F(TutorialScriptTest, AQuestionTakesOneAnswerWhoseActionGoesOnWithTheScript) {
    TutorialScript script(*m_overlay);
    // An action is given the script, so it can append steps that run once the question has closed.
    script.AskQuestion(
        "Ready?",
        [this](TutorialScript& a_script) {
            m_calls.push_back("yes");
            a_script.ShowTextUp("Then go");
        },
        [this](TutorialScript&) { m_calls.push_back("no"); }, "Pick one");
    Yes(); // the buttons are not armed until the question has faded in
    EXPECT_TRUE(m_calls.empty());
    m_runtime.AdvanceSeconds(FADE_AND_A_FRAME);
    EXPECT_EQ(Down().Text(), "Pick one");

    Yes();
    EXPECT_EQ(m_calls, std::vector<std::string>{"yes"});
    // Still 0.3 s before the closing is over, so the old text must stand although the new step is
    // already queued.
    m_runtime.AdvanceSeconds(TutorialScript::TIME_FADE - 0.3);
    EXPECT_EQ(Up().Text(), "Ready?") << "the answer's step waits behind the question's closing";
    Yes();
    No();
    EXPECT_EQ(m_calls, std::vector<std::string>{"yes"}) << "one answer per question";
    // Room for two fades: the rest of the question's closing and then the fade-in of the new step.
    m_runtime.AdvanceSeconds(2 * FADE_AND_A_FRAME);
    EXPECT_EQ(Up().Text(), "Then go");
    EXPECT_FLOAT_EQ(Up().GetColor().a, 1.0f);
}

TEST_F(TutorialScriptTest, ANewQuestionAnswersOnlyItsOwnAction) {
    TutorialScript script(*m_overlay);
    // Both questions use the same two buttons, so the first one's actions have to be off them when
    // the second is armed.
    script.AskQuestion(
        "First?",
        [this](TutorialScript& a_script) {
            m_calls.push_back("first yes");
            a_script.AskQuestion(
                "Second?", [this](TutorialScript&) { m_calls.push_back("second yes"); },
                [this](TutorialScript&) { m_calls.push_back("second no"); }, "");
        },
        [this](TutorialScript&) { m_calls.push_back("first no"); }, "");
    m_runtime.AdvanceSeconds(FADE_AND_A_FRAME);
    Yes();
    // One fade closes the first question and another brings in the second. Only after both are the
    // buttons armed again.
    m_runtime.AdvanceSeconds(2 * FADE_AND_A_FRAME);
    EXPECT_EQ(Up().Text(), "Second?");
    EXPECT_TRUE(QuestionsShown());
    No();
    // Had the first question's action stayed on the button, this No would also have recorded
    // "first no".
    EXPECT_EQ(m_calls, (std::vector<std::string>{"first yes", "second no"}));
}

TEST_F(TutorialScriptTest, DestroyingTheOverlayDropsTheStepsStillWaiting) {
    TutorialScript script(*m_overlay);
    script.ShowTextUp("Bye");
    script.OnEnd([this] { m_calls.push_back("end"); });
    m_runtime.AdvanceSeconds(FADE_AND_A_FRAME);
    Continue();
    // Taken before the destruction so that the test can ask afterwards whether the object is gone.
    // The plain pointer could not tell.
    const engine::Ref<engine::SceneObject> overlay(*m_overlayObject);
    // Happens during the last fade-out, when only the end is pending. The script is a local and
    // outlives its overlay here, so it must not reach for it any more.
    engine::Destroy(*m_overlayObject);
    m_runtime.AdvanceSeconds(FADE_AND_A_FRAME);
    EXPECT_FALSE(overlay);
    EXPECT_TRUE(m_calls.empty());
}

TEST_F(TutorialScriptTest, AnOverlayWithoutItsTextsIsRefused) {
    engine::SceneObject& bare = engine::ui::CreateUiObject("BareOverlay", m_popUpCanvas);
    AppTutorialEnviroment& empty = bare.AddComponent<AppTutorialEnviroment>();
    // A component added by hand has no labels wired. The constructor has to refuse it at once,
    // before any step could use a missing text.
    EXPECT_THROW(TutorialScript{empty}, std::invalid_argument);
}

} // namespace
} // namespace home
