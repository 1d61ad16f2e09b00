// The older home's tutorial steps over the home's shipped template: the opening dialogue's answers, the
// look-and-return animation's times and its marker, and the counters' blinking marker.
#include "home/legacy/TutorialHomeBehaviour.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/math/Quaternion.h"
#include "home/legacy/OldZVKHomeView.h"
#include "home/tutorial/AppTutorialEnviroment.h"
#include "home/tutorial/TutorialMarker.h"
#include "home/tutorial/TutorialScript.h"
#include "home/widgets/ZVKLuxMoneyViewpart.h"
#include "tests/home/legacy/LegacyHomeScene.h"
#include "tests/store/lives/RecordingStoreManager.h"

namespace home {
namespace {

using engine::Vector3;

class TutorialHomeBehaviourTest : public test::LegacyHomeScene {
protected:
    TutorialHomeBehaviourTest() {
        // This has to be in the store before OpenScreen, because the view and its model start from
        // the preferences as they are then.
        m_preferences.Store().SetString(OldZVKHomeViewModel::GAME_INTRODUCTION_KEY, "true");
        m_runtime.SetFrameDelta(0.05);
        m_view = &OpenScreen<OldZVKHomeView>(
            "Presentation/Views/OldHomeUIView",
            std::make_unique<OldZVKHomeViewModel>(
                m_session, m_navigator, m_listener, NewARManager(), std::make_unique<test::RecordingPlayerManager>(),
                std::make_unique<store::test::RecordingStoreManager>(),
                std::make_unique<frame::test::Inert<tapgame::IDressingManager>>(), frame::NavigateFrom::Undefined));
        m_runtime.Step();
        m_overlay = m_view->AppTutorialEnviroment();
    }

    [[nodiscard]] TutorialHomeBehaviour& Behaviour() const { return *m_view->GetTutorialHomeBehaviour(); }
    void Answer(const char* a_button) {
        // The first wait lets the question fade in before the tap, and the second lets the
        // answer's own fade finish, so a caller can check the next text at once. The extra 0.1 s
        // is two frames of margin.
        m_runtime.AdvanceSeconds(TutorialScript::TIME_FADE + 0.1);
        Click(FindIn(m_overlay->Object(), a_button));
        m_runtime.AdvanceSeconds(TutorialScript::TIME_FADE + 0.1);
    }
    [[nodiscard]] bool Sent(std::string_view a_action) const {
        // The whole line is compared, category and value included, so an action whose name merely
        // begins with the one asked for does not match: BotonSkipTutorialCancelar does not count
        // as BotonSkipTutorial.
        const std::string line =
            "analytics: event category=\"Tutorial\" action=\"" + std::string(a_action) + "\" value=0";
        return std::find(m_analytics.Lines().begin(), m_analytics.Lines().end(), line) != m_analytics.Lines().end();
    }

    OldZVKHomeView* m_view{};
    AppTutorialEnviroment* m_overlay{};
};

TEST_F(TutorialHomeBehaviourTest, NoThenNoAsksTheStartQuestionAgainAndNoThenYesEndsIt) {
    // The script is a local passed by reference, so it has to stay in scope while the answers
    // below are played.
    TutorialScript script(*m_overlay);
    Behaviour().AskStartTutorial(script);
    Answer("Questions/No");
    EXPECT_TRUE(Sent("BotonSkipTutorial"));
    EXPECT_EQ(m_overlay->TextUp()->Text(), "Are you sure you want to skip it?");
    Answer("Questions/No");
    EXPECT_TRUE(Sent("BotonSkipTutorialCancelar"));
    EXPECT_EQ(m_overlay->TextUp()->Text(), "Do you want to take the tutorial?") << "back at the start question";
    // The same button now answers the start question again, which leads to the skip question that
    // Yes then confirms.
    Answer("Questions/No");
    Answer("Questions/Yes");
    EXPECT_TRUE(Sent("BotonSkipTutorialConfirma"));
    EXPECT_FALSE(m_overlay->QuestionButtons()->Object().ActiveSelf()) << "the tutorial ended";
}

TEST_F(TutorialHomeBehaviourTest, TheLookAndReturnTurnsArrivesMarksAndReleasesOnTime) {
    std::vector<std::string> calls;
    // The point lies on the positive x axis, so looking at it means a heading of 90 degrees from
    // the forward z axis.
    const Vector3 direction{1800.0f, 0.0f, 0.0f};
    m_view->SetAbleToMoveView(false);
    // The callbacks append to one list, so each later comparison checks their order and that none
    // ran twice, as well as the time.
    Behaviour().LookAtAndReturnAnimation(
        direction, [&] { calls.push_back("arrive"); }, [&] { calls.push_back("marker"); },
        [&] { calls.push_back("complete"); });
    const engine::Transform& rig = m_cameraParent.GetTransform();
    // The advances add up: 2.05, 2.55, 5.55, 8.05 and 8.65 s. Each one lands just past a moment of
    // interest, so changing one moves every check after it.
    m_runtime.AdvanceSeconds(2.05);
    EXPECT_NEAR(rig.EulerAngles().y, 90.0f, 0.5f) << "turned to the item in 2 s";
    EXPECT_TRUE(calls.empty());
    m_runtime.AdvanceSeconds(0.5);
    EXPECT_EQ(calls, std::vector<std::string>{"arrive"}) << "at 2.5 s";
    m_runtime.AdvanceSeconds(3.0);
    EXPECT_EQ(calls, (std::vector<std::string>{"arrive", "marker"})) << "at 5.5 s";
    m_runtime.AdvanceSeconds(2.5);
    // The remainder folds the angle into -180..180, so a rig resting at 359.8 reads as -0.2 and
    // can be compared with zero. At 8.05 s the glide is about halfway, hence the wide bounds of 5
    // and 85.
    const float gliding = std::remainder(rig.EulerAngles().y, 360.0f);
    EXPECT_GT(gliding, 5.0f) << "gliding back to where the phone points from 7.5 s";
    EXPECT_LT(gliding, 85.0f);
    m_runtime.AdvanceSeconds(0.6);
    EXPECT_EQ(calls, (std::vector<std::string>{"arrive", "marker", "complete"})) << "at 8.5 s";
    EXPECT_NEAR(std::remainder(rig.EulerAngles().y, 360.0f), 0.0f, 0.5f) << "back where the phone points";
}

TEST_F(TutorialHomeBehaviourTest, TheThreeDMarkerStandsAtEightTenthsOfTheWayTwoAndAHalfTimesItsSize) {
    Behaviour().PutTutorial3DMarker({0.0f, 0.0f, 1000.0f});
    Tutorial3DMarker* marker = m_view->Object().GetComponentInChildren<Tutorial3DMarker>();
    ASSERT_NE(marker, nullptr);
    const engine::Transform& transform = marker->Object().GetTransform();
    // Eight tenths of 1000 is 800 along z.
    EXPECT_NEAR(transform.Position().z, 800.0f, 0.01f);
    EXPECT_NEAR(transform.LocalScale().x, 2.5f, 1e-4f);
}

TEST_F(TutorialHomeBehaviourTest, TheTwoDMarkerBlinksTheDisplayFourTimes) {
    ZVKLuxMoneyViewpart* display = m_view->LuxMoneyView();
    ASSERT_NE(display, nullptr);
    Behaviour().PutTutorial2DMarkerOn(*display->DudidIcon());
    // The call is given the icon, yet it is the whole display that moves under the overlay's
    // canvas group and blinks.
    EXPECT_EQ(display->Object().GetTransform().Parent(), &m_overlay->CanvasGroup()->GetTransform());
    int hides = 0;
    bool shown = true;
    // Sixty frames of 0.05 s cover 3 s, long enough for the blinking to end with the display
    // shown.
    for (int frame = 0; frame < 60; ++frame) {
        m_runtime.Step();
        const bool now = display->Object().ActiveSelf();
        // Counts the change from shown to hidden, so a hide that lasts several frames adds one and
        // not one per frame.
        if (shown && !now) ++hides;
        shown = now;
    }
    EXPECT_EQ(hides, 4);
    EXPECT_TRUE(shown);
    EXPECT_NE(m_overlay->CanvasGroup()->Object().GetComponentInChildren<Tutorial2DMarker>(), nullptr);
}

} // namespace
} // namespace home
