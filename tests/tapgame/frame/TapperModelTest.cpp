/*
 * Follows a tap game from preloading to its end through the model alone. A test sets the early
 * states by hand. The first scoring hit in WaitingForStart then moves the model to Game, starts
 * the countdown and stores the camera's heading, and each update after that compares the time left
 * with the warning limits. Runtime steps advance the time but the model reacts only when it is
 * updated, so the helper does both for each frame. Warnings and state changes go into one record,
 * which makes their order testable.
 */
#include "tapgame/frame/TapperModel.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Delegate.h"
#include "engine/render/Camera.h"
#include "frame/reactive/Listener.h"
#include "tests/tapgame/frame/TapGameTestSupport.h"

namespace tapgame {
namespace {

using State = MainGameState;

class TapperModelTest : public test::TapGameFixture {
protected:
    // Writes the warnings and the states into one record, in the order they come.
    void Watch(TapperModel& a_model) {
        a_model.TimerTenSecondsLeft().Add(engine::Delegate<>::Bind<&TapperModelTest::Ten>(*this));
        a_model.TimerThreeSecondsLeft().Add(engine::Delegate<>::Bind<&TapperModelTest::Three>(*this));
        // The subscription is kept in the fixture so that it stays alive for the rest of the test.
        m_subscriptions.push_back(
            a_model.GameState().Subscribe(frame::Listener<State>::Bind<&TapperModelTest::OnState>(*this)));
    }
    // Quarter-second frames, each driving the model as its view does.
    void Play(TapperModel& a_model, float a_seconds) {
        // A quarter is exact in binary, so the count of frames is too: 30 seconds give 120
        // updates.
        for (float left = a_seconds; left > 0.0f; left -= 0.25f) {
            m_runtime.Step(0.25);
            a_model.Update();
        }
    }
    // Returns the events and clears them, so each expectation covers just the stretch since the
    // last call.
    std::vector<std::string> Take() { return std::exchange(m_events, {}); }

private:
    void Ten() { m_events.emplace_back("ten seconds"); }
    void Three() { m_events.emplace_back("three seconds"); }
    void OnState(const State& a_state) { m_events.push_back("state " + std::to_string(static_cast<int>(a_state))); }

    std::vector<std::string> m_events;
    std::vector<std::shared_ptr<frame::IDisposable>> m_subscriptions;
};

TEST_F(TapperModelTest, StartsInPreloadingWithTheGamesLengthOnAStoppedTimer) {
    const auto model = NewModel(60000);
    EXPECT_EQ(model->GameState().Value(), State::Preloading);
    EXPECT_EQ(model->GameTime(), 60000);
    EXPECT_EQ(model->Timer().DurationInMiliseconds(), 60000);
    EXPECT_FALSE(model->Timer().Started());
    EXPECT_EQ(model->Score().Value(), 0);
    EXPECT_EQ(model->UserName(), "Ada");
    EXPECT_TRUE(model->PimboList().GetList().Empty());
    EXPECT_TRUE(model->InteractuablesList()->GetList().Empty());
    EXPECT_EQ(model->ViewTransform(), nullptr);
}

TEST_F(TapperModelTest, RunsItsOwnStepInEveryStateAndTheCountdownOnlyInGame) {
    const auto model = NewModel(20000);
    model->Update();
    model->GameState().SetValue(State::Intro);
    model->Update();
    model->GameState().SetValue(State::WaitingForStart);
    // Longer than the 20-second game, so a countdown running here would already have ended it.
    Play(*model, 30.0f);
    EXPECT_FALSE(model->Timer().Started()) << "waiting for the first hit does not count down";
    EXPECT_EQ(model->GameState().Value(), State::WaitingForStart);
    model->GameState().SetValue(State::End);
    model->Update();

    const std::vector<State>& steps = model->Steps();
    // One update each in Preloading, Intro and End, plus 120 while waiting, makes 123.
    ASSERT_EQ(steps.size(), 123u);
    EXPECT_EQ(steps.front(), State::Preloading);
    EXPECT_EQ(steps[1], State::Intro);
    EXPECT_EQ(steps.back(), State::End);
}

TEST_F(TapperModelTest, TheFirstScoringHitCountsAPointStartsTheCountdownAndTakesTheCameraHeading) {
    const auto model = NewModel(90000);
    Watch(*model);
    // The player turns to the right and looks down a little.
    TurnPhone(60.0f);
    engine::Camera& camera = *model->ARManager().GetCamera();
    // Replaces only the camera's local rotation. The turn of 60 degrees survives, as the heading
    // checked below shows.
    camera.GetTransform().SetLocalRotation(engine::Quaternion::Euler(25.0f, 0.0f, 0.0f));
    // The sine of 25 degrees is about 0.42, so the view drops by slightly more than the limit
    // asks.
    ASSERT_LT(camera.GetTransform().Forward().y, -0.4f) << "the camera is pitched down";

    // Scoring does not depend on WaitingForStart, but starting the game does: in Preloading the
    // point counts and the state stays.
    model->OnScore();
    EXPECT_EQ(model->Score().Value(), 1) << "a hit before the game is ready still counts";
    EXPECT_EQ(model->GameState().Value(), State::Preloading);
    model->GameState().SetValue(State::WaitingForStart);
    (void)Take();

    model->OnScore();
    EXPECT_EQ(model->Score().Value(), 2);
    EXPECT_EQ(Take(), (std::vector<std::string>{"state 3"}));
    EXPECT_TRUE(model->Timer().Started());
    const engine::Quaternion heading = TapperModel::InitGamePoint();
    EXPECT_NEAR(engine::Quaternion::Angle(heading, engine::Quaternion::Euler(0.0f, 60.0f, 0.0f)), 0.0f, 0.1f)
        << "the heading of the turned phone";
    // A heading that had kept the pitch would send the forward vector below the horizon.
    EXPECT_NEAR((heading * engine::Vector3::Forward()).y, 0.0f, 1e-5f) << "the heading keeps the yaw only";

    model->OnScore();
    EXPECT_EQ(model->Score().Value(), 3) << "+1 per accepted hit during the game";
}

TEST_F(TapperModelTest, WarnsOnceAtTenAndThreeSecondsAndEndsWhenTheCountdownDoes) {
    const auto model = NewModel(20000);
    model->GameState().SetValue(State::WaitingForStart);
    Watch(*model);
    model->OnScore();
    EXPECT_EQ(Take(), (std::vector<std::string>{"state 3"}));

    // The game lasts 20 seconds, so this stops at exactly 10 left, and the next quarter second
    // brings it to 9.75.
    Play(*model, 10.0f);
    EXPECT_TRUE(Take().empty()) << "exactly ten seconds left is not below ten";
    Play(*model, 0.25f);
    EXPECT_EQ(Take(), (std::vector<std::string>{"ten seconds"}));
    // From 9.75 down to exactly 3 left, which does not warn yet. The following frame reaches 2.75
    // and does.
    Play(*model, 6.75f);
    EXPECT_TRUE(Take().empty());
    Play(*model, 0.25f);
    EXPECT_EQ(Take(), (std::vector<std::string>{"three seconds"}));
    // Uses up the last 2.75 seconds. All the stretches together make 20.
    Play(*model, 2.75f);
    EXPECT_EQ(Take(), (std::vector<std::string>{"state 4"})) << "the countdown's end sets End";

    model->OnScore();
    Play(*model, 5.0f);
    EXPECT_EQ(model->Score().Value(), 1) << "no score change in End";
    EXPECT_TRUE(Take().empty()) << "the model stops counting down in End";
}

TEST_F(TapperModelTest, AFrameThatCrossesBothThresholdsWarnsTenFirstAndAfterTheEndIsHandled) {
    const auto model = NewModel(20000);
    model->GameState().SetValue(State::WaitingForStart);
    model->OnScore();
    Watch(*model);

    // A long stall of the app: the next frame comes when the game is over.
    m_runtime.Step(25.0);
    // This single update finds the time used up, so it sets End first and still gives both
    // warnings afterwards, the longer one leading.
    model->Update();
    EXPECT_EQ(Take(), (std::vector<std::string>{"state 4", "ten seconds", "three seconds"}));

    const auto other = NewModel(20000);
    other->GameState().SetValue(State::WaitingForStart);
    other->OnScore();
    Watch(*other);
    // Given in seconds, unlike the game length: 20 minus 18 leaves 2. Both limits are crossed
    // without the countdown running out, so no state change joins the warnings.
    other->Timer().AddExtraTime(-18.0f);
    other->Update();
    EXPECT_EQ(Take(), (std::vector<std::string>{"ten seconds", "three seconds"})) << "two seconds left";
    EXPECT_EQ(other->GameState().Value(), State::Game);
}

TEST_F(TapperModelTest, TheHeadingIsSharedByEveryTapGameUntilTheNextOneStarts) {
    const auto first = NewModel(20000);
    first->GameState().SetValue(State::WaitingForStart);
    TurnPhone(-40.0f);
    first->OnScore();
    // Read through the class and not through a model, because the value belongs to all games
    // together.
    const engine::Quaternion heading = TapperModel::InitGamePoint();

    const auto second = NewModel(60000);
    EXPECT_EQ(TapperModel::InitGamePoint(), heading) << "building a game keeps the last heading";
    // Undoes the earlier turn of 40 degrees the other way, so the new heading must differ from the
    // stored one by 40.
    TurnPhone(40.0f);
    second->GameState().SetValue(State::WaitingForStart);
    second->OnScore();
    EXPECT_NEAR(engine::Quaternion::Angle(TapperModel::InitGamePoint(), heading), 40.0f, 0.1f);
}

} // namespace
} // namespace tapgame
