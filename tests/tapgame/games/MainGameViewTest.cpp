/*
 * Plays whole rounds of the main game screen, tournament and try-out, and checks what is shown,
 * which music plays and where the player is sent. A test opens the screen with OpenTournament or
 * OpenTry, advances it with RunUntil, and drives it with taps and, in a tournament, with answers
 * to the reports that the recording tapper collects. Times are seconds on m_opened, which is zero
 * after the screen's first frame and moves in steps of 0.05 s, so an event is checked just before
 * and just after it is due. A tap on the character after the intro starts play, and most later
 * times are counted from a value of m_opened saved at that point.
 */
#include "tapgame/games/MainGameView.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/input/InputSystem.h"
#include "engine/particles/ParticleSystemRenderer.h"
#include "engine/render/Material.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UiSystem.h"
#include "tapgame/games/SluiceManager.h"
#include "tapgame/games/TournamentGameManager.h"
#include "tapgame/games/TryGameManager.h"
#include "tapgame/powerups/PowerUpCanvas.h"
#include "tapgame/powerups/PowerUpManager.h"
#include "tests/tapgame/games/MainGameTestSupport.h"
#include "tests/tapgame/games/TapGameScreenFixture.h"
#include "tests/tapgame/powerups/PowerUpTestSupport.h"

namespace tapgame {
namespace {

using test::ServerResult;

// What the power-ups record, kept until the runtime has destroyed the screen they belong to.
struct RecordedCalls {
    std::vector<std::string> m_calls;
};

// RecordedCalls stands first among the bases, so C++ constructs it before the fixture and destroys
// it after. As a member of this class, m_calls would be gone before the fixture base tears down
// the runtime.
class MainGameViewTest : protected RecordedCalls, public test::TapGameScreenFixture<MainGameView, MainGameModel> {
protected:
    // The intro ends 4.4 s after the screen opens.
    static constexpr double INTRO_END = 4.45;

    // Click sends real touches, so the UI system and an EventSystem object are set up before a
    // screen opens.
    MainGameViewTest() {
        (void)engine::ui::UiSystem::Ensure(m_runtime);
        engine::CreateObject("EventSystem").AddComponent<engine::ui::EventSystem>();
    }

    // The raw pointer is taken before the manager moves into the model. It lets tests answer
    // reports, but is valid only as long as the screen's model keeps the manager alive.
    MainGameView& OpenTournament() {
        auto tapper = std::make_unique<test::RecordingTapperManager>(m_calls);
        m_tapper = tapper.get();
        return OpenWith(std::move(tapper), std::make_unique<TournamentGameManager>("Rival7"));
    }
    // There is no tapper here, so m_tapper stays null and EndWith cannot be used. Leaving the
    // try-out only counts up m_returns; the screen itself stays open, so a test can go on
    // clicking.
    MainGameView& OpenTry() {
        return OpenWith(nullptr, std::make_unique<TryGameManager>([this] { ++m_returns; }));
    }
    MainGameView& OpenWith(std::unique_ptr<services::ITapperManager> a_tapper,
                           std::unique_ptr<IMainGameModeManager> a_mode) {
        // Only the first slot of the group is filled, which is why tests look at button 0 of the
        // canvas.
        auto mines = std::make_shared<test::RecordingCooldown>(m_calls, "Mines", PowerUps::PowerUpMines, 12.0f);
        return Open("Game-Main",
                    std::make_unique<MainGameModel>(
                        m_navigator, std::make_unique<services::ARManager>(), m_authentication, std::move(a_tapper),
                        std::make_unique<PowerUpManager>(PowerUpGroup(mines, nullptr, nullptr, nullptr)), nullptr,
                        nullptr, nullptr, std::move(a_mode)));
    }

    // A tap on the centre of a control as the screen shows it, down one frame and up the next.
    void Click(const engine::SceneObject& a_object) {
        // The cast is to a reference, so an object without a RectTransform throws here instead of
        // giving a null pointer.
        const auto& rect = dynamic_cast<const engine::ui::RectTransform&>(a_object.GetTransform());
        Script().Tap(0, engine::ui::RectTransformUtility::ScreenRectangle(rect, nullptr).Center());
        // One frame for the press and one for the release. They move m_opened on by 0.1 s, so
        // later times must allow for it.
        RunUntil(m_opened + 2 * STEP);
    }
    // The path must exist, since the result is dereferenced. Tests for absence compare the plain
    // Find result with nullptr instead.
    [[nodiscard]] engine::SceneObject& Find(const char* a_path) const { return *m_view->Object().Find(a_path); }
    // Reads the flag and not the door positions. The flag changes when a slide starts, so true can
    // also mean that the doors are still closing.
    [[nodiscard]] bool DoorsShut() const {
        const SluiceManager& doors = *m_view->Sluice();
        return !doors.Opened();
    }
    // Setting End makes the screen send its report at once, so the first entry is already there to
    // be answered on the next line. Without a report, at() throws and the test fails.
    void EndWith(int a_league) {
        m_model->GameState().SetValue(MainGameState::End);
        m_tapper->m_reports.at(0).m_success(ServerResult(a_league));
    }

    test::RecordingTapperManager* m_tapper{};
    int m_returns{};
};

// The doors start to open at 1.5 s. One frame earlier they are shut, and one frame later the flag
// has changed although the slide has barely begun.
TEST_F(MainGameViewTest, TheDoorsCoverTheScreenUntilTheIntroRevealsTheCharacter) {
    (void)OpenTournament();
    ASSERT_NE(m_view->Sluice(), nullptr);
    EXPECT_TRUE(DoorsShut());
    RunUntil(1.45);
    EXPECT_TRUE(DoorsShut());
    RunUntil(1.55);
    EXPECT_FALSE(DoorsShut()) << "opening from the intro's start action on";
}

TEST_F(MainGameViewTest, ThePowerUpCanvasShowsFromTheEndOfTheIntroInTheIntroCameraAndOverTheScreenInPlay) {
    (void)OpenTournament();
    PowerUpCanvas* canvas = m_view->GetPowerUpCanvas();
    ASSERT_NE(canvas, nullptr);
    EXPECT_FALSE(canvas->Object().ActiveSelf());
    EXPECT_TRUE(canvas->Buttons().at(0).Button()->Interactable()) << "prepared for the mines when the screen started";
    RunUntil(INTRO_END);
    EXPECT_TRUE(canvas->Object().ActiveSelf());
    EXPECT_EQ(canvas->Canvas()->GetRenderMode(), engine::ui::RenderMode::ScreenSpaceCamera);
    EXPECT_EQ(canvas->Canvas()->WorldCamera(), m_view->IntroCamera());
    // The first tap after the intro starts play, and with it the canvas changes from the intro
    // camera to an overlay.
    TapPimbo();
    EXPECT_EQ(canvas->Canvas()->GetRenderMode(), engine::ui::RenderMode::ScreenSpaceOverlay);
}

TEST_F(MainGameViewTest, TheBriefingThemeLoopsUntilTheFirstScoringTapThenTheNinetySecondThemePlaysOnce) {
    (void)OpenTournament();
    // Kept so that the old source can still be checked after MainMusic may have changed to another
    // one.
    engine::AudioSource* briefing = m_view->MainMusic();
    ASSERT_NE(briefing, nullptr);
    EXPECT_EQ(briefing->Clip()->name, "BriefingTheme");
    EXPECT_TRUE(briefing->Loop());
    RunUntil(INTRO_END);
    TapPimbo();
    EXPECT_EQ(m_model->Score().Value(), 1);
    ASSERT_NE(m_view->MainMusic(), nullptr);
    EXPECT_EQ(m_view->MainMusic()->Clip()->name, "MusicMain90Sec");
    EXPECT_FALSE(m_view->MainMusic()->Loop());
    EXPECT_TRUE(m_view->MainMusic()->IsPlaying());
    // The new theme may play on the same source or on a different one. Only a different source has
    // to be silent, so the check fails just when both would be heard together.
    EXPECT_FALSE(briefing->IsPlaying() && briefing != m_view->MainMusic()) << "the briefing stopped";
}

TEST_F(MainGameViewTest, TheClosingShowBurstsTheLeaguesTicketsClosesTheDoorsAndOpensTheSummaryWithTheResult) {
    (void)OpenTournament();
    RunUntil(INTRO_END);
    TapPimbo();
    TapPimbo();
    // The show is timed from End. The intro wait ends at 4.45 s and the two taps take 0.1 s each,
    // so this is about 4.65 s and the burst at 2.5 s falls at about 7.15 s. EndWith runs no
    // frames, so the saved time is exactly the moment of the end.
    const double end = m_opened;
    EndWith(2);
    ASSERT_EQ(m_model->PimboList().GetList().Count(), 1u) << "the end character";
    // Bound after EndWith, because the character at index 0 is now the end character, under which
    // the burst appears.
    MainGamePimboModel& pimbo = *m_model->PimboList().GetList()[0];
    RunUntil(end + 2.45);
    EXPECT_EQ(pimbo.Transform()->Object().Find("TicketsBurst(Clone)"), nullptr);
    RunUntil(end + 2.55);
    engine::SceneObject* burst = pimbo.Transform()->Object().Find("TicketsBurst(Clone)");
    ASSERT_NE(burst, nullptr) << "at 2.5 s, under the end character";
    // The renderer that carries the league's material sits two levels below the burst. League 2
    // selects Gold.
    const auto* renderer = burst->GetChild(0).GetChild(0).GetComponent<engine::ParticleSystemRenderer>();
    ASSERT_NE(renderer->GetSharedMaterial(), nullptr);
    EXPECT_EQ(renderer->GetSharedMaterial()->Name(), "Gold");
    RunUntil(end + 4.95);
    EXPECT_FALSE(DoorsShut());
    RunUntil(end + 5.05);
    EXPECT_TRUE(DoorsShut()) << "closing at 5.0 s";
    // The summary waits for the doors. They start to close at 5.0 s and slide for half a second,
    // so nothing is open at 5.05 s and the summary is there by 5.6 s.
    EXPECT_TRUE(m_navigator.Opened().empty());
    RunUntil(end + 5.6);
    EXPECT_EQ(m_navigator.LastFinishedParticipation(),
              (frame::test::NavigatorStub::FinishedParticipationCall{ServerResult(2), 2}));
}

// League 12 has no material, so the renderer keeps the null one it came with. The burst still
// appears and the show still goes on to the summary.
TEST_F(MainGameViewTest, ALeagueTheTableDoesNotKnowKeepsTheBurstsOwnMaterial) {
    (void)OpenTournament();
    RunUntil(INTRO_END);
    TapPimbo();
    const double end = m_opened;
    EndWith(12);
    RunUntil(end + 2.55);
    engine::SceneObject* burst = m_model->PimboList().GetList()[0]->Transform()->Object().Find("TicketsBurst(Clone)");
    ASSERT_NE(burst, nullptr);
    EXPECT_EQ(burst->GetChild(0).GetChild(0).GetComponent<engine::ParticleSystemRenderer>()->GetSharedMaterial(),
              nullptr);
    RunUntil(end + 5.6);
    EXPECT_EQ(m_navigator.Opened(), std::vector<std::string>{"FinishedParticipation"});
}

TEST_F(MainGameViewTest, AFailedReportOffersARetryOfTheSameReportAndAWayHome) {
    // A failed report logs an error. The capture begins before the screen opens, so that the last
    // check can find the server's text in it.
    engine::LogCapture expectedErrors;
    (void)OpenTournament();
    RunUntil(INTRO_END);
    TapPimbo();
    m_model->GameState().SetValue(MainGameState::End);
    MainGameBottom& bottom = *m_view->Bottom();
    // While the report is unanswered, only the waiting panel shows. The failure swaps it for the
    // end panel, which holds the retry and exit buttons.
    EXPECT_TRUE(bottom.WaitingForResults()->ActiveSelf());
    EXPECT_EQ(bottom.WaitingForResultsText()->Text(), "Sending your score…");
    EXPECT_FALSE(bottom.BottomInfoEndGame()->ActiveSelf());

    m_tapper->m_reports.at(0).m_failure(R"({"error":"not available"})");
    RunUntil(m_opened + STEP);
    EXPECT_FALSE(bottom.WaitingForResults()->ActiveSelf());
    ASSERT_TRUE(bottom.BottomInfoEndGame()->ActiveSelf());
    EXPECT_EQ(bottom.Title()->Text(), "Your score could not be sent.");
    EXPECT_EQ(bottom.PointsIndex()->Text(), "1");
    Click(bottom.RetryButton()->Object());
    ASSERT_EQ(m_tapper->m_reports.size(), 2u);
    // The retry is a second call with the same request id, which marks it as the same report and
    // not as a new one for this round.
    EXPECT_EQ(m_tapper->m_reports[1].m_clientRequestId, m_tapper->m_reports[0].m_clientRequestId);

    // The retry has to fail as well, because the exit button belongs to the panel for a failed
    // report.
    m_tapper->m_reports[1].m_failure(R"({"error":"not available"})");
    RunUntil(m_opened + STEP);
    Click(bottom.ExitButton()->Object());
    EXPECT_EQ(m_navigator.Opened(), std::vector<std::string>{"Home"});
    EXPECT_TRUE(expectedErrors.Contains(engine::LogLevel::Error, R"({"error":"not available"})"));
}

// The key is pressed in three situations: before play, while the report is pending, and after it
// failed. One check after the second press covers both ignored ones.
TEST_F(MainGameViewTest, TheBackKeyLeavesOnlyAFailedReport) {
    engine::LogCapture expectedErrors;
    (void)OpenTournament();
    RunUntil(INTRO_END);
    m_view->BackButtonAction();
    TapPimbo();
    m_model->GameState().SetValue(MainGameState::End);
    m_view->BackButtonAction();
    EXPECT_TRUE(m_navigator.Opened().empty());
    m_tapper->m_reports.at(0).m_failure(R"({"error":"not available"})");
    m_view->BackButtonAction();
    EXPECT_EQ(m_navigator.Opened(), std::vector<std::string>{"Home"});
    EXPECT_TRUE(expectedErrors.Contains(engine::LogLevel::Error, R"({"error":"not available"})"));
}

TEST_F(MainGameViewTest, ATryOutsExitLeavesAtAnyStateOncePerClick) {
    (void)OpenTry();
    engine::SceneObject& exit = Find("TryExitCanvas/Exit");
    EXPECT_TRUE(Find("TryExitCanvas").ActiveSelf());
    // At 0.5 s the doors still cover the screen, since they open at 1.5 s, yet the exit button
    // already takes clicks.
    RunUntil(0.5);
    Click(exit);
    EXPECT_EQ(m_returns, 1) << "before play started";
    Click(exit);
    EXPECT_EQ(m_returns, 2);
}

TEST_F(MainGameViewTest, ATournamentHasNoExitButton) {
    (void)OpenTournament();
    // The canvas exists in a tournament too and is merely inactive, so Find has an object to
    // return.
    EXPECT_FALSE(Find("TryExitCanvas").ActiveSelf());
}

TEST_F(MainGameViewTest, ATryOutReachesItsClosingShowAtTheEndOfTheCountdownAndReturns) {
    (void)OpenTry();
    RunUntil(INTRO_END);
    TapPimbo();
    // Saved after the tap's two frames, so the 90 s countdown may already have run for up to 0.1
    // s. Waiting until 90.1 s is past its end either way.
    const double start = m_opened;
    RunUntil(start + 90.1);
    EXPECT_EQ(m_model->GameState().Value(), MainGameState::End);
    // No server is involved in a try-out. The report counts as delivered without an answer, and so
    // the closing show can run to its end.
    EXPECT_EQ(m_model->ReportState().Value(), ParticipationReportState::Delivered);
    RunUntil(start + 90.1 + 5.6);
    EXPECT_EQ(m_returns, 1);
}

TEST_F(MainGameViewTest, LeavingDuringTheIntroTakesTheIntroCameraAndTheCharacterOffTheRig) {
    (void)OpenTry();
    RunUntil(INTRO_END);
    ASSERT_NE(m_view->IntroCamera(), nullptr);
    // The camera and both counts are taken before the screen goes, because the model was handed to
    // the view and m_model must not be used after Destroy.
    engine::Transform& camera = CameraTransform();
    const std::size_t rigChildren = camera.Parent()->Object().ChildCount();
    const std::size_t cameraChildren = camera.Object().ChildCount();
    EXPECT_GT(cameraChildren, 0u);
    engine::Destroy(m_view->Object());
    // Gives the destruction two frames to take effect before the children are counted again.
    RunUntil(m_opened + 2 * STEP);
    EXPECT_EQ(camera.Object().ChildCount(), cameraChildren - 1) << "the intro camera is gone";
    // At most one fewer, not exactly one fewer, so the screen may take more than the character off
    // the rig.
    EXPECT_LE(camera.Parent()->Object().ChildCount(), rigChildren - 1) << "the character is gone";
    // The slowdown is static and outlives the screen, so a value other than 1 would carry over
    // into the next round.
    EXPECT_EQ(MainGameModel::SlowdownSpeed(), 1.0f);
}

#if PIMBO_DEBUG_TOOLS
// Turns the macro into a value, so that one test can state what both kinds of build must show. An
// undefined macro counts as 0 in the condition and gives false.
constexpr bool WITH_DEVELOPERS_TOOLS = true;
#else
constexpr bool WITH_DEVELOPERS_TOOLS = false;
#endif

TEST_F(MainGameViewTest, TheDebuggerSitsOverTheGameOnlyInBuildsWithTheDevelopersTools) {
    MainGameView& view = OpenTournament();
    RunUntil(m_opened + STEP);
    // Compares presence with the constant, so a debugger in a plain build fails just as a missing
    // one does in a tools build.
    EXPECT_EQ(view.Object().Find("MainGameDebugger") != nullptr, WITH_DEVELOPERS_TOOLS);
}

} // namespace
} // namespace tapgame
