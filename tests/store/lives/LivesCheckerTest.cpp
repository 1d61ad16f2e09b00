// The lives checker against a scripted player manager, on the device clock the runtime moves.
#include "store/lives/LivesChecker.h"

#include <cstdint>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "backend/dto/player/ApplicationDTO.h"
#include "backend/dto/store/BuyLivesDTO.h"
#include "engine/core/DeviceClock.h"
#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "engine/tween/TweenEngine.h"
#include "frame/FrameComponents.h"
#include "frame/gamestate/GameStateListener.h"
#include "frame/notices/PopUpUIComponent.h"
#include "store/items/PowerUpView.h"
#include "tests/backend/gateways/FakeTapperGateway.h"
#include "tests/frame/application/FakeApplicationServices.h"
#include "tests/frame/navigation/NavigatorStub.h"
#include "tests/frame/ui/PanelScene.h"
#include "tests/home/widgets/RecordingPlayerManager.h"

namespace store {
namespace {

// Checks when the lives checker announces a coming free life, when it asks the server again, and
// how its notices queue up on screen. The fixture signs a player in, so a test starts with one
// lives request waiting; answering it with the time of the next life starts the wait, and
// advancing the runtime moves the device clock towards it. An announcement adds a waiting notice
// and asks for the lives again, which gives the next AnswerLives something to answer. Waiting
// notices reach the screen through Update, which the tests call by hand.
constexpr std::int64_t START_MS{1'767'225'600'000};

// The time is cast to a whole number first because std::to_string on a double would write six
// decimals into the JSON.
backend::BuyLivesDTO LivesWithNextAt(double a_timerLives) {
    return engine::json::FromJson<backend::BuyLivesDTO>(engine::json::Parse(
        R"({"lives":1,"timerLives":)" + std::to_string(static_cast<std::int64_t>(a_timerLives)) + "}"));
}

// A signed-in player, a screen that allows pop-ups, and the device clock at START_MS moving with the runtime.
class LivesCheckerTest : public frame::test::PanelScene {
protected:
    LivesCheckerTest() {
        frame::RegisterFrameComponents();
        m_clock.Set(engine::DeviceClock::FromUnixMilliseconds(START_MS));
        m_session.m_logged = engine::json::FromJson<backend::AuthenticatedPlayer>(engine::json::Parse("{}"));
        m_navigator.SetActiveView(&engine::CreateObject("PowerUpsUIView").AddComponent<PowerUpView>());
        // The checker must exist before the sign-in is raised on the next line, or it would miss
        // the event and no request would be waiting for the tests to answer.
        m_checker = NewChecker();
        m_session.RaiseLogged(backend::ApplicationDTO(*m_session.m_logged));
    }
    // The tween engine is shared by the whole process, so timers left running would carry over
    // into the next test. This body runs while the checker and the other members still exist.
    ~LivesCheckerTest() override { engine::tween::TweenEngine::Shared().KillAll(); }

    [[nodiscard]] std::unique_ptr<LivesChecker> NewChecker() {
        auto player = std::make_unique<home::test::RecordingPlayerManager>();
        // Taken before the move: the checker owns the manager, and this pointer is the test's way
        // to answer it. It is good only as long as that checker lives, and a later call points it
        // at the new checker's manager.
        m_player = player.get();
        return std::make_unique<LivesChecker>(m_session, std::move(player), m_gameState, m_navigator,
                                              m_staticLogins.Sink(), engine::tween::TweenEngine::Shared());
    }
    // Seconds from the start of the test, in ms since 1970 as the server gives the next free life.
    [[nodiscard]] static double At(double a_seconds) { return static_cast<double>(START_MS) + a_seconds * 1000.0; }
    [[nodiscard]] static double Now() { return static_cast<double>(engine::DeviceClock::UtcNowUnixMilliseconds()); }
    [[nodiscard]] std::size_t Notices() {
        std::size_t count = 0;
        for (const frame::PopUpUIComponent* notice : engine::FindObjectsOfType<frame::PopUpUIComponent>())
            if (notice != nullptr) ++count;
        return count;
    }

    engine::DeviceClock::Override m_clock;
    frame::test::Record m_record;
    // The navigator is passed as a function because it is declared after the session and isn't
    // constructed yet at this point.
    frame::test::FakeAuthenticationManager m_session{m_record, [this]() -> frame::INavigator& { return m_navigator; }};
    frame::test::NavigatorStub m_navigator;
    std::shared_ptr<backend::test::FakeTapperGateway::Calls> m_tapperCalls{
        std::make_shared<backend::test::FakeTapperGateway::Calls>()};
    frame::GameStateListener m_gameState{std::make_unique<backend::test::FakeTapperGateway>(m_tapperCalls)};
    engine::Event<const backend::ApplicationDTO&> m_staticLogins;
    home::test::RecordingPlayerManager* m_player{};
    // Declared last so that it is destroyed first, before the session, navigator and game state it
    // was given.
    std::unique_ptr<LivesChecker> m_checker{};
};

TEST_F(LivesCheckerTest, ALifeSixtyOneSecondsAwayIsAnnouncedSixtySecondsOnWithARefresh) {
    ASSERT_EQ(m_player->WaitingLives(), 1u) << "a sign-in asks for the lives";
    m_player->AnswerLives(LivesWithNextAt(At(61)));

    // The announcement comes one second before the life itself: 61 - 1 = 60. At 59.9 nothing has
    // happened; 0.2 later, at 60.1, both the notice and the new request are there.
    m_runtime.AdvanceSeconds(59.9);
    EXPECT_EQ(m_checker->WaitingNotices(), 0u);
    EXPECT_EQ(m_player->WaitingLives(), 0u);

    m_runtime.AdvanceSeconds(0.2);
    EXPECT_EQ(m_checker->WaitingNotices(), 1u);
    EXPECT_EQ(m_player->WaitingLives(), 1u);
}

TEST_F(LivesCheckerTest, ALifeIsAnnouncedOnceWhileTheServerStillNamesIt) {
    m_player->AnswerLives(LivesWithNextAt(At(2)));
    m_runtime.AdvanceSeconds(1.1);
    ASSERT_EQ(m_checker->WaitingNotices(), 1u);

    // Answered within the last second: the same life, a wait of nothing.
    m_player->AnswerLives(LivesWithNextAt(At(2)));
    // It is now 1.1 and the life is due at 2, so its announcing moment has passed. The checker
    // looks again a second after the life, at 3: nothing is asked at 2.8, and at 3.1 the request
    // is out with no second notice.
    m_runtime.AdvanceSeconds(1.7);
    EXPECT_EQ(m_player->WaitingLives(), 0u);
    m_runtime.AdvanceSeconds(0.3);
    EXPECT_EQ(m_checker->WaitingNotices(), 1u);
    ASSERT_EQ(m_player->WaitingLives(), 1u) << "looked at again a second after the life came";

    // A different life, 30 seconds on, is announced again after 29 seconds.
    m_player->AnswerLives(LivesWithNextAt(Now() + 30'000));
    m_runtime.AdvanceSeconds(29.1);
    EXPECT_EQ(m_checker->WaitingNotices(), 2u);
}

TEST_F(LivesCheckerTest, NoPendingLifeKillsTheTimerAndKeepsWhatWaits) {
    m_player->AnswerLives(LivesWithNextAt(At(61)));
    m_gameState.HomeViewDTO().SetValue(std::nullopt);
    ASSERT_EQ(m_player->WaitingLives(), 1u) << "every home state asks again";
    m_player->AnswerLives(LivesWithNextAt(0));

    // Runs past second 60, when the timer of the first answer would have fired had the zero not
    // stopped it.
    m_runtime.AdvanceSeconds(70);
    EXPECT_EQ(m_checker->WaitingNotices(), 0u);
    EXPECT_EQ(m_player->WaitingLives(), 0u);
}

TEST_F(LivesCheckerTest, AtMostThreeNoticesWait) {
    m_navigator.SetActiveView(nullptr);
    for (int life = 0; life < 5; ++life) {
        // Each life is 1.5 seconds away and so announced after 0.5. The 0.6 seconds below cover
        // that, and the refresh it triggers is the request the next round answers.
        m_player->AnswerLives(LivesWithNextAt(Now() + 1'500));
        m_runtime.AdvanceSeconds(0.6);
        m_checker->Update();
    }
    // Five lives were announced with no screen to show them, so the queue has to stop at its limit
    // instead of growing to five.
    EXPECT_EQ(m_checker->WaitingNotices(), LivesChecker::MAX_WAITING);
    EXPECT_EQ(Notices(), 0u) << "no screen that allows pop-ups";
}

TEST_F(LivesCheckerTest, NoticesShowOneAtATimeWhereTheScreenAllows) {
    m_navigator.SetActiveView(nullptr);
    for (int life = 0; life < 2; ++life) {
        m_player->AnswerLives(LivesWithNextAt(Now() + 1'500));
        m_runtime.AdvanceSeconds(0.6);
    }
    m_checker->Update();
    ASSERT_EQ(Notices(), 0u);

    m_navigator.SetActiveView(&engine::CreateObject("HomeUIView").AddComponent<PowerUpView>());
    m_checker->Update();
    // The second Update must not show another notice while the first is still up, so one is on
    // screen and one keeps waiting.
    m_checker->Update();
    EXPECT_EQ(Notices(), 1u);
    EXPECT_EQ(m_checker->WaitingNotices(), 1u);

    // The notice stays for NOTICE_SECONDS and then fades; the extra 0.6 covers the fade.
    m_runtime.AdvanceSeconds(LivesChecker::NOTICE_SECONDS + 0.6);
    EXPECT_EQ(Notices(), 0u) << "gone once its fade has ended";
    m_checker->Update();
    EXPECT_EQ(Notices(), 1u);
}

TEST_F(LivesCheckerTest, ANoticeTakenDownWithItsScreenLetsTheNextOneShow) {
    for (int life = 0; life < 2; ++life) {
        m_player->AnswerLives(LivesWithNextAt(Now() + 1'500));
        m_runtime.AdvanceSeconds(0.6);
    }
    m_checker->Update();
    // Removes the notice from outside instead of letting its time run out. The checker must notice
    // that it is gone, or the second one would wait for good.
    for (frame::PopUpUIComponent* notice : engine::FindObjectsOfType<frame::PopUpUIComponent>())
        engine::Destroy(notice->Object());
    m_runtime.Step();

    m_checker->Update();
    EXPECT_EQ(Notices(), 1u);
}

TEST_F(LivesCheckerTest, NothingIsAskedUntilASignInEvenForAStoredPlayer) {
    // The session already holds a player, yet a new checker asks for nothing: it is the sign-in
    // event that counts, not the stored player.
    m_checker = NewChecker();
    EXPECT_EQ(m_player->WaitingLives(), 0u) << "the stored player is not signed in before the re-login";

    m_staticLogins.Raise(backend::ApplicationDTO());
    m_session.RaiseLogged(backend::ApplicationDTO());
    EXPECT_EQ(m_player->WaitingLives(), 2u) << "both sign-in events ask";

    // Must be in place before the failure, as it is what catches the logged text.
    const engine::LogCapture log;
    m_player->FailLives("lives unavailable");
    EXPECT_TRUE(log.Contains("lives unavailable"));
}

} // namespace
} // namespace store
