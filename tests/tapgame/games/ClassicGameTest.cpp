/*
 * Drives the classic one-minute game through its screen on a clock the tests control, from the
 * intro to the opening of the result. Each test opens "Game-Classic", runs to a chosen moment,
 * taps the character where needed and then reads the model, the view or the navigator stub. The
 * order matters: a tap counts once the intro has given way to WaitingForStart, between 4.35 s and
 * 4.45 s, so the tests of play run to 4.5 s first. The first tap that counts both scores and
 * starts the timer.
 */
#include "tapgame/games/ClassicGame.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tapgame/frame/GameCommonGUI.h"
#include "tapgame/pimbo/PimboConst.h"
#include "tapgame/pimbo/RegularBehaviour.h"
#include "tests/tapgame/games/TapGameScreenFixture.h"

namespace tapgame {
namespace {

class ClassicGameTest : public test::TapGameScreenFixture<ClassicGame, ClassicGameModel> {};

TEST_F(ClassicGameTest, TheIntroFliesTheCharacterInOnItsTimelineAndWaitsForTheFirstTap) {
    (void)Open("Game-Classic");
    ASSERT_EQ(m_model->PimboList().GetList().Count(), 1u);
    EXPECT_EQ(PimboTransform().Parent(), &CameraTransform()) << "carried by the camera until the intro starts";
    EXPECT_FALSE(Pimbo().CanTap());

    // The sample times lie 0.05 s past the event they check, so a step that lands on the boundary
    // itself cannot decide the outcome.
    RunUntil(1.55);
    EXPECT_EQ(PimboTransform().Parent(), CameraTransform().Parent()) << "under the rig's root from 1.5 s";
    EXPECT_NEAR(engine::Vector3::Distance(PimboTransform().LocalPosition(), RigPlace({0.0f, -3.0f, 2.0f})), 0.0f,
                1e-3f);
    RunUntil(2.05);
    EXPECT_NEAR(engine::Vector3::Distance(PimboTransform().LocalPosition(), RigPlace({0.0f, -1.4f, 2.0f})), 0.0f, 1e-3f)
        << "risen in 0.25 s from 1.75 s";
    // 4.35 s and 4.45 s bracket the end of the intro: the intro camera must be absent at the first
    // and present at the second, together with the change of state.
    RunUntil(4.35);
    EXPECT_EQ(m_model->GameState().Value(), MainGameState::Intro);
    EXPECT_EQ(m_view->IntroCamera(), nullptr);
    RunUntil(4.45);
    EXPECT_NEAR(PimboTransform().Position().Magnitude(), 6.0f, 1e-3f) << "at distance 6 ahead";
    EXPECT_EQ(m_model->GameState().Value(), MainGameState::WaitingForStart);
    ASSERT_NE(m_view->IntroCamera(), nullptr);
    EXPECT_EQ(m_view->IntroCamera()->Depth(), 20.0f);
    EXPECT_EQ(m_view->IntroCamera()->ClearFlags(), engine::CameraClearFlags::Depth);
    EXPECT_EQ(m_view->GetGameCommonGUI()->MainCanvas()->GetRenderMode(), engine::ui::RenderMode::ScreenSpaceCamera);
    ASSERT_NE(m_view->WaitingCanvas(), nullptr);
    EXPECT_EQ(m_view->WaitingCanvas()->Canvas()->WorldCamera(), m_view->IntroCamera());
    EXPECT_TRUE(Pimbo().CanTap());
}

TEST_F(ClassicGameTest, TapsDuringTheIntroChangeNothing) {
    (void)Open("Game-Classic");
    // Late in the intro, which the test above still finds running at 4.35 s.
    RunUntil(4.0);
    TapPimbo();
    EXPECT_EQ(m_model->Score().Value(), 0);
    EXPECT_EQ(m_model->GameState().Value(), MainGameState::Intro);
}

TEST_F(ClassicGameTest, TheFirstTapStartsTheMinuteEveryTapScoresAndTheEndOpensTheResultAtOnce) {
    (void)Open("Game-Classic");
    RunUntil(4.5);
    TapPimbo();
    EXPECT_EQ(m_model->Score().Value(), 1);
    EXPECT_EQ(m_model->GameState().Value(), MainGameState::Game);
    EXPECT_TRUE(m_model->Timer().Started());
    EXPECT_EQ(PimboTransform().Parent(), &m_view->GetTransform()) << "handed back to the world";
    EXPECT_EQ(m_view->GetGameCommonGUI()->MainCanvas()->GetRenderMode(), engine::ui::RenderMode::ScreenSpaceOverlay);
    // One more step before looking: the state and the parent change within the tap, while the
    // camera and the waiting canvas are checked a frame later.
    RunUntil(m_opened + STEP);
    EXPECT_EQ(m_view->IntroCamera(), nullptr) << "the intro camera goes at the start of play";
    EXPECT_EQ(m_view->WaitingCanvas(), nullptr);

    // The starting tap counted as 1, so four more give the 5 that the result call must carry
    // below.
    for (int tap = 0; tap < 4; ++tap)
        TapPimbo();
    EXPECT_EQ(m_model->Score().Value(), 5);
    EXPECT_TRUE(m_navigator.Opened().empty());
    // Copied because m_opened moves on as the clock runs; both limits below must count from the
    // same moment, at most a step after the first tap.
    const double start = m_opened;
    RunUntil(start + 59.0);
    EXPECT_EQ(m_model->GameState().Value(), MainGameState::Game);
    RunUntil(start + 60.5);
    EXPECT_EQ(m_model->GameState().Value(), MainGameState::End);
    EXPECT_EQ(m_navigator.Opened(), std::vector<std::string>{"MinigameEnd"});
    EXPECT_EQ(m_navigator.LastMinigameEnd(),
              (frame::test::NavigatorStub::MinigameEndCall{1, ZVKMiniGames::Classic, 5}));
}

TEST_F(ClassicGameTest, ATapInPlayMakesTheCharacterJumpOnTheSphereOnceItsReactionIsOver) {
    (void)Open("Game-Classic");
    RunUntil(4.5);
    // The cast to a reference throws if the first behaviour is of another type, so the test fails
    // here and does not go on with a null pointer.
    const auto& regular = dynamic_cast<const RegularBehaviour&>(*Pimbo().BehaviourManager().Behaviours().front());
    const engine::Vector3 before = PimboTransform().Position();
    TapPimbo();
    ASSERT_EQ(m_model->Score().Value(), 1);
    EXPECT_TRUE(regular.MovePending()) << "the shipped character's tap reaction plays";
    EXPECT_EQ(PimboTransform().Position(), before);

    RunUntil(m_opened + 0.6);
    EXPECT_FALSE(regular.MovePending()) << "the reaction ended";
    ASSERT_TRUE(regular.Movement().IsPlaying()) << "and the jump began";
    // Counts a full duration from now although the jump is already under way, so it must be over
    // by then.
    RunUntil(m_opened + regular.Movement().Duration());
    EXPECT_FALSE(regular.Movement().IsActive());
    const engine::Vector3 after = PimboTransform().Position();
    EXPECT_GT(engine::Vector3::Distance(after, before), 0.01f);
    EXPECT_NEAR(after.Magnitude(), PimboConst::PIMBO_DISTANCE, 1e-3f) << "on the sphere around the player";
    TapPimbo();
    EXPECT_EQ(m_model->Score().Value(), 2) << "a tap finds it where it landed";
}

} // namespace
} // namespace tapgame
