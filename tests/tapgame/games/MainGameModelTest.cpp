/*
 * Checks the rules of a main game without its screen: which parts run in which state, what goes to
 * the backend and what becomes of the final report. The helpers build a MainGameModel in
 * tournament mode, with a recording backend manager, or in try-out mode, with none. Power-ups,
 * defences and that manager write into one shared list, m_calls, so a single comparison proves
 * both which calls came and in what order. Tests move the model by setting GameState or calling
 * OnScore, and play the server by invoking the callbacks the recording manager keeps.
 */
#include "tapgame/games/MainGameModel.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "backend/dto/tapper/ParticipationReport.h"
#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "services/managers/ITapperManager.h"
#include "services/assetbundles/AssetBundleManager.h"
#include "services/assetbundles/AssetBundleRequest.h"
#include "tapgame/defences/DefenseManager.h"
#include "tapgame/games/TournamentGameManager.h"
#include "tapgame/games/TryGameManager.h"
#include "tapgame/powerups/PowerUpManager.h"
#include "tests/tapgame/games/MainGameTestSupport.h"
#include "tests/tapgame/powerups/PowerUpTestSupport.h"

namespace tapgame {
namespace {

using backend::FinishedParticipationDTO;
using test::RecordingTapperManager;
using test::ServerResult;

// Defences and assets are set in the fixture before a game is built, and Build moves them into it.
// A second game in the same test therefore gets neither unless they are set again.
class MainGameModelTest : public test::PowerUpFixture {
protected:
    // The raw pointer is taken before ownership passes to the model, so m_tapper is valid only
    // while that model lives. Building another tournament game points it at the new game's
    // manager.
    std::unique_ptr<MainGameModel> Tournament(PowerUpGroup a_powerUps) {
        auto tapper = std::make_unique<RecordingTapperManager>(m_calls);
        m_tapper = tapper.get();
        return Build(std::move(tapper), std::move(a_powerUps), std::make_unique<TournamentGameManager>("Rival7"));
    }
    // Has no backend manager, so m_tapper is not set here. The closure captures the fixture and
    // counts how often the game hands control back.
    std::unique_ptr<MainGameModel> Try(PowerUpGroup a_powerUps) {
        return Build(nullptr, std::move(a_powerUps), std::make_unique<TryGameManager>([this] { ++m_returns; }));
    }
    std::unique_ptr<MainGameModel> Build(std::unique_ptr<services::ITapperManager> a_tapper, PowerUpGroup a_powerUps,
                                         std::unique_ptr<IMainGameModeManager> a_mode) {
        return std::make_unique<MainGameModel>(m_navigator, std::make_unique<services::ARManager>(), m_authentication,
                                               std::move(a_tapper),
                                               std::make_unique<PowerUpManager>(std::move(a_powerUps)),
                                               std::move(m_defences), nullptr, std::move(m_assets), std::move(a_mode));
    }
    std::shared_ptr<test::RecordingSingleUse> Nuke() {
        return std::make_shared<test::RecordingSingleUse>(m_calls, "Nuke", PowerUps::PowerUpNuke);
    }
    std::shared_ptr<test::RecordingCooldown> Mines() {
        return std::make_shared<test::RecordingCooldown>(m_calls, "Mines", PowerUps::PowerUpMines, 12.0f);
    }
    // Leaves the model in Game with a score of 1, because the hit that starts play also scores.
    // Expected scores below build on this: one more OnScore makes 2. In a tournament it also
    // records one ScoreHit.
    static void Play(MainGameModel& a_model) {
        a_model.GameState().SetValue(MainGameState::WaitingForStart);
        a_model.OnScore();
    }
    // Empties the record as it returns it, so each comparison sees just the calls since the last
    // Take. A bare Take discards those of the setup.
    test::Calls Take() { return std::exchange(m_calls, {}); }

    // The rival's top and pet defences, for the next game built.
    void WithDefences() {
        // The middle slot stays empty, which also shows that the manager passes over a missing
        // defence.
        m_defences = std::make_unique<DefenseManager>(std::make_unique<test::RecordingDefense>(m_calls, "Top"), nullptr,
                                                      std::make_unique<test::RecordingDefense>(m_calls, "Pet"));
    }

    // Not owned: the manager belongs to the model built last by Tournament.
    RecordingTapperManager* m_tapper{};
    int m_returns{};
    std::unique_ptr<IDefenseManager> m_defences{};
    // Left null, the game has nothing to load and reaches Intro while it is being built; with a
    // manager it starts in Preloading and needs frames.
    std::unique_ptr<services::IAssetBundleManager> m_assets{};
};

// A defence whose one asset lives in a bundle the build does not ship.
class MissingAssetDefense final : public Defense {
public:
    explicit MissingAssetDefense(test::Calls& a_calls) : m_calls(a_calls) {}
    [[nodiscard]] DefenseType WhatDefense() const override { return DefenseType::Ink; }
    // The callback records whether an asset arrived; a null pointer stands for a failed load. It
    // captures this, so the defence must outlive the query.
    services::AssetBundleQuery& PreloadNeededAssets(services::AssetBundleQuery& a_query) override {
        return a_query.AddRequest(services::AssetBundleRequest<engine::Template>(
            "geb_c3_s9_i99", "Missing", [this](std::shared_ptr<const engine::Template> a_asset) {
                m_calls.push_back(a_asset ? "asset" : "no asset");
            }));
    }
    void Update() override {}
    void KillAndRestart() override {}

protected:
    void Initialization(MainGameModel& /*a_mainGameModel*/) override { m_calls.push_back("Ink.Initialize"); }

private:
    test::Calls& m_calls;
};

TEST_F(MainGameModelTest, WithoutAssetsToLoadThePartsAreInitialisedInSlotOrderAndTheGameIsInIntro) {
    // Slots 0 and 2 are filled; the empty ones between and after them are skipped without a trace
    // in the record.
    const auto model = Tournament(PowerUpGroup(Mines(), nullptr, Nuke(), nullptr));
    EXPECT_EQ(model->GameState().Value(), MainGameState::Intro);
    EXPECT_EQ(Take(), (test::Calls{"Mines.Initialize", "Nuke.Initialize"}));
    // In milliseconds: 90 seconds of play.
    EXPECT_EQ(model->GameTime(), 90000);
    EXPECT_EQ(model->ArcadeType(), ZVKMiniGames::Main);
}

TEST_F(MainGameModelTest, TheAssetsLoadInOneQueryPowerUpsFirstThenThePartsAreInitialisedPowerUpsFirst) {
    WithDefences();
    m_assets = std::make_unique<services::AssetBundleManager>();
    const auto model = Tournament(PowerUpGroup(Mines(), nullptr, nullptr, nullptr));
    // Loading finishes over several frames. The limit of 10 turns a load that never ends into a
    // failed check of the state instead of a hanging test.
    for (int frame = 0; frame < 10 && model->GameState().Value() == MainGameState::Preloading; ++frame)
        m_runtime.Step(FRAME);
    EXPECT_EQ(model->GameState().Value(), MainGameState::Intro);
    // Every preload comes before the first initialisation, so a part can count on the whole query
    // being over when it is initialised.
    EXPECT_EQ(Take(), (test::Calls{"Mines.Preload", "Top.Preload", "Pet.Preload", "Mines.Initialize", "Top.Initialize",
                                   "Pet.Initialize"}));
}

TEST_F(MainGameModelTest, AMissingBundleLeavesThePartWithoutItsAssetAndTheGameGoesOnToIntro) {
    // Captures the log for the whole test, because the failed load is expected to write an error,
    // which is checked at the end.
    engine::LogCapture expectedErrors;
    m_defences = std::make_unique<DefenseManager>(std::make_unique<MissingAssetDefense>(m_calls), nullptr, nullptr);
    m_assets = std::make_unique<services::AssetBundleManager>();
    const auto model = Tournament(PowerUpGroup());
    for (int frame = 0; frame < 20 && model->GameState().Value() == MainGameState::Preloading; ++frame)
        m_runtime.Step(FRAME);
    EXPECT_EQ(model->GameState().Value(), MainGameState::Intro) << "not held behind closed doors";
    // The callback is still run, with null, and the defence is initialised all the same; a defence
    // must therefore cope with an asset that never came.
    EXPECT_EQ(Take(), (test::Calls{"no asset", "Ink.Initialize"}));
    EXPECT_TRUE(expectedErrors.Contains(engine::LogLevel::Error, "geb_c3_s9_i99"));
}

TEST_F(MainGameModelTest, TheDefencesRunOnlyInPlay) {
    WithDefences();
    const auto model = Tournament(PowerUpGroup());
    model->GameState().SetValue(MainGameState::WaitingForStart);
    (void)Take();
    model->Update();
    EXPECT_TRUE(m_calls.empty());
    // This hit takes the model from WaitingForStart to Game, the one change between the two
    // updates.
    model->OnScore();
    (void)Take();
    model->Update();
    EXPECT_EQ(Take(), (test::Calls{"Top.Update", "Pet.Update"}));
}

TEST_F(MainGameModelTest, EveryAssignmentOfTheScoreSendsOneScoreHitAndNoneBefore) {
    engine::LogCapture expectedErrors;
    const auto model = Tournament(PowerUpGroup());
    EXPECT_TRUE(m_calls.empty());
    Play(*model);
    // The score is 1 after Play, so this assignment changes it to 0 and the next one repeats the
    // 0. Both must send a hit.
    model->Score().SetValue(0);                      // a bite that would go below 0 sets the same value
    model->Score().SetValue(model->Score().Value()); // an unchanged assignment
    model->OnScore();
    // One hit each from Play, the two assignments and the last OnScore. A model that reported only
    // changed values would give three.
    EXPECT_EQ(Take(), (test::Calls{"ScoreHit", "ScoreHit", "ScoreHit", "ScoreHit"}));
    // Answers the first of the four hits with a failure, while the game is in play.
    m_tapper->m_scoreHitFailures.at(0)(R"({"error":"down"})");
    EXPECT_EQ(model->GameState().Value(), MainGameState::Game) << "a failed score hit is only logged";
    EXPECT_TRUE(expectedErrors.Contains(engine::LogLevel::Error, R"({"error":"down"})"));
}

TEST_F(MainGameModelTest, ThePowerUpsRunOnlyWhileWaitingForTheFirstHitAndInPlay) {
    const auto model = Tournament(PowerUpGroup(Nuke(), nullptr, nullptr, nullptr));
    (void)Take();
    model->Update();
    EXPECT_TRUE(m_calls.empty()) << "not in Intro";
    model->GameState().SetValue(MainGameState::WaitingForStart);
    model->Update();
    model->OnScore();
    (void)Take();
    model->Update();
    EXPECT_EQ(Take(), (test::Calls{"Nuke.Update"}));
}

TEST_F(MainGameModelTest, TheEndKillsTheDefencesThenThePowerUpsInSlotOrderThenSendsOneReportOfScoreOpponentAndDevice) {
    WithDefences();
    // Slots 1 and 3 are filled, with Mines before Nuke, so the order expected below is that of the
    // slots.
    const auto model = Tournament(PowerUpGroup(nullptr, Mines(), nullptr, Nuke()));
    Play(*model);
    model->OnScore();
    (void)Take();
    model->GameState().SetValue(MainGameState::End);
    // The report comes last, after every part has been stopped.
    EXPECT_EQ(Take(), (test::Calls{"Top.KillAndRestart", "Pet.KillAndRestart", "Mines.KillAndRestart",
                                   "Nuke.KillAndRestart", "report"}));
    ASSERT_EQ(m_tapper->m_reports.size(), 1u);
    // The score is 2: one hit in Play and one after it. The opponent's name is the one Tournament
    // gave to the mode manager.
    EXPECT_EQ(m_tapper->m_reports[0].m_report,
              backend::ParticipationReport(2, "Rival7", engine::Device::UniqueIdentifier()));
    EXPECT_FALSE(m_tapper->m_reports[0].m_clientRequestId.empty());
    EXPECT_EQ(model->ReportState().Value(), ParticipationReportState::Sending);
    EXPECT_EQ(model->PimboList().GetList().Count(), 0u);
}

TEST_F(MainGameModelTest, TheServersResultIsStoredAndTheEndOpensTheSummaryWithItAndTheScore) {
    const auto model = Tournament(PowerUpGroup());
    Play(*model);
    std::vector<FinishedParticipationDTO> shown;
    // The closure writes into shown, which is declared first so that it outlives the subscription.
    auto subscription = model->FinishedDTO().Subscribe(frame::Listener<FinishedParticipationDTO>::FromClosure(
        [&shown](const FinishedParticipationDTO& a_result) { shown.push_back(a_result); }));
    model->GameState().SetValue(MainGameState::End);
    m_tapper->m_reports.at(0).m_success(ServerResult(2));
    // Exactly one entry: subscribing delivers nothing by itself, and the result comes through
    // once.
    EXPECT_EQ(shown, std::vector<FinishedParticipationDTO>{ServerResult(2)});
    EXPECT_EQ(model->ReportState().Value(), ParticipationReportState::Delivered);
    EXPECT_TRUE(m_navigator.Opened().empty()) << "the closing show comes first";

    model->EndGame();
    // The second value is the score, 1 from Play alone.
    EXPECT_EQ(m_navigator.LastFinishedParticipation(),
              (frame::test::NavigatorStub::FinishedParticipationCall{ServerResult(2), 1}));
}

TEST_F(MainGameModelTest, AFailedReportIsShownAndARetrySendsTheSameReportWithTheSameIdDeliveringOneResult) {
    engine::LogCapture expectedErrors;
    const auto model = Tournament(PowerUpGroup());
    Play(*model);
    model->GameState().SetValue(MainGameState::End);
    // Set after End on purpose: the retry below must still carry the report built at the end, not
    // one with 40.
    model->Score().SetValue(40); // nothing changes the report once it is built
    m_tapper->m_reports.at(0).m_failure(R"({"error":"not available"})");
    EXPECT_EQ(model->ReportState().Value(), ParticipationReportState::Failed);
    EXPECT_EQ(model->ReportFailure(), R"({"error":"not available"})");

    model->RetryParticipationReport();
    ASSERT_EQ(m_tapper->m_reports.size(), 2u);
    EXPECT_EQ(m_tapper->m_reports[1].m_report, m_tapper->m_reports[0].m_report);
    // The id has to stay the same on a retry, so that both sends can be recognised as one report.
    EXPECT_EQ(m_tapper->m_reports[1].m_clientRequestId, m_tapper->m_reports[0].m_clientRequestId);
    EXPECT_EQ(model->ReportState().Value(), ParticipationReportState::Sending);

    int delivered = 0;
    auto subscription = model->FinishedDTO().Subscribe(frame::Listener<FinishedParticipationDTO>::FromClosure(
        [&delivered](const FinishedParticipationDTO&) { ++delivered; }));
    m_tapper->m_reports[1].m_success(ServerResult(1));
    // The leagues differ, 1 for the retry and 4 for the first send, so the stored result shows
    // which answer won. Neither a late success nor a late failure may undo Delivered.
    m_tapper->m_reports[0].m_success(ServerResult(4)); // a late answer to the first send
    m_tapper->m_reports[0].m_failure(R"({"error":"timeout"})");
    EXPECT_EQ(delivered, 1);
    EXPECT_EQ(model->FinishedDTO().Value(), ServerResult(1));
    EXPECT_EQ(model->ReportState().Value(), ParticipationReportState::Delivered);
    model->RetryParticipationReport();
    EXPECT_EQ(m_tapper->m_reports.size(), 2u) << "nothing to retry once delivered";
    EXPECT_TRUE(expectedErrors.Contains(engine::LogLevel::Error, R"({"error":"not available"})"));
}

TEST_F(MainGameModelTest, AFailedReportCanBeLeftForHomeAndOnlyThen) {
    engine::LogCapture expectedErrors;
    const auto model = Tournament(PowerUpGroup());
    Play(*model);
    model->GameState().SetValue(MainGameState::End);
    // The report is still Sending here, so the call must do nothing; after the failure the same
    // call opens Home.
    model->LeaveWithoutResult();
    EXPECT_TRUE(m_navigator.Opened().empty()) << "not while the report is out";
    m_tapper->m_reports.at(0).m_failure(R"({"error":"not available"})");
    model->LeaveWithoutResult();
    EXPECT_EQ(m_navigator.Opened(), std::vector<std::string>{"Home"});
    EXPECT_TRUE(expectedErrors.Contains(engine::LogLevel::Error, R"({"error":"not available"})"));
}

TEST_F(MainGameModelTest, AnAnswerAfterTheModelIsGoneRunsNothing) {
    auto model = Tournament(PowerUpGroup());
    Play(*model);
    model->GameState().SetValue(MainGameState::End);
    // A copy, because the manager and its list of reports are destroyed with the model. The
    // callbacks must survive on their own and do nothing once the model is gone.
    RecordingTapperManager::SentReport sent = m_tapper->m_reports.at(0);
    model->Dispose();
    model.reset();
    sent.m_success(ServerResult(1));
    sent.m_failure(R"({"error":"late"})");
    EXPECT_TRUE(m_navigator.Opened().empty());
}

TEST_F(MainGameModelTest, ATryOutReportsNothingAndHasItsFixedResultAtOnce) {
    const auto model = Try(PowerUpGroup(Mines(), nullptr, nullptr, nullptr));
    Play(*model);
    // No callback is answered and no frame is run: the result is there as soon as this assignment
    // returns.
    model->GameState().SetValue(MainGameState::End);
    EXPECT_EQ(model->ReportState().Value(), ParticipationReportState::Delivered) << "inside the End handling";
    const FinishedParticipationDTO& result = model->FinishedDTO().Value();
    EXPECT_EQ(result.TicketsNumberWin(), 50);
    EXPECT_EQ(result.MaxSkill(), 90);
    EXPECT_EQ(result.Skill(), 80);
    EXPECT_EQ(result.TournamentLeague(), backend::TournamentLeague::Bronce);
    // Comparing the whole object also covers the fields that the getters above do not read.
    EXPECT_EQ(result, FinishedParticipationDTO(50, 90, 80, 0, 90, backend::DailyParticipationPrize()));
    EXPECT_EQ(m_returns, 0);
    // The try-out goes back through its closure and not through the navigator. The model does not
    // guard against a second call, so whoever calls EndGame decides how often that closure runs.
    model->EndGame();
    model->EndGame();
    EXPECT_EQ(m_returns, 2) << "once per call";
    EXPECT_TRUE(m_navigator.Opened().empty());
}

TEST_F(MainGameModelTest, TheWorldSpeedIsResetByEveryNewGameAndWhenAGameIsDisposed) {
    // The speed is static and shared by all games, so a value left at 0 would freeze the next one.
    // The first reset is proved by building a game, the second by disposing of it.
    MainGameModel::SetSlowdownSpeed(0.0f);
    const auto model = Try(PowerUpGroup());
    EXPECT_EQ(MainGameModel::SlowdownSpeed(), 1.0f);
    MainGameModel::SetSlowdownSpeed(0.0f);
    model->Dispose();
    EXPECT_EQ(MainGameModel::SlowdownSpeed(), 1.0f) << "a freeze cannot outlive its match";
}

// The session can end under a running game (a score hit refused as not authorised opens the welcome
// screen): its life is paid, so the report of the score so far waits for the next sign-in.
TEST_F(MainGameModelTest, DisposingAMatchBeforeItsEndStillKillsItsPowerUpsOnceAndKeepsItsReportForLater) {
    const auto model = Tournament(PowerUpGroup(Mines(), nullptr, nullptr, nullptr));
    Play(*model);
    model->OnScore();
    (void)Take();
    model->Dispose();
    // The power-ups are stopped first and the report is kept after that; "report" is absent
    // because nothing is sent.
    EXPECT_EQ(Take(), (test::Calls{"Mines.KillAndRestart", "keep report"}));
    EXPECT_TRUE(m_tapper->m_reports.empty());
    ASSERT_EQ(m_tapper->m_kept.size(), 1u);
    // Built from the score at the moment of disposal, 2, just as a report at the end would be.
    EXPECT_EQ(m_tapper->m_kept[0].m_report,
              backend::ParticipationReport(2, "Rival7", engine::Device::UniqueIdentifier()));
    EXPECT_FALSE(m_tapper->m_kept[0].m_clientRequestId.empty());
}

TEST_F(MainGameModelTest, AFailedReportLeftBehindIsKeptWithItsIdAndADeliveredOneIsNot) {
    engine::LogCapture expectedErrors;
    const auto failed = Tournament(PowerUpGroup());
    Play(*failed);
    failed->GameState().SetValue(MainGameState::End);
    m_tapper->m_reports.at(0).m_failure(R"({"error":"not available"})");
    failed->Dispose();
    ASSERT_EQ(m_tapper->m_kept.size(), 1u);
    EXPECT_EQ(m_tapper->m_kept[0].m_report, m_tapper->m_reports[0].m_report);
    // Keeping the id lets a later send count as the same report as the failed one.
    EXPECT_EQ(m_tapper->m_kept[0].m_clientRequestId, m_tapper->m_reports[0].m_clientRequestId);

    // From here m_tapper is the second game's manager with empty lists, so the checks below say
    // nothing about the first game, whose manager lives on in its model.
    const auto delivered = Tournament(PowerUpGroup());
    Play(*delivered);
    delivered->GameState().SetValue(MainGameState::End);
    m_tapper->m_reports.at(0).m_success(ServerResult(1));
    delivered->Dispose();
    EXPECT_TRUE(m_tapper->m_kept.empty());
    EXPECT_TRUE(expectedErrors.Contains(engine::LogLevel::Error, R"({"error":"not available"})"));
}

TEST_F(MainGameModelTest, AnUnknownStateIsRefused) {
    const auto model = Try(PowerUpGroup());
    // The cast makes a value outside the enumeration. The exception has to reach the caller of
    // SetValue, so a bad state cannot pass unnoticed.
    EXPECT_THROW(model->GameState().SetValue(static_cast<MainGameState>(9)), std::out_of_range);
}

} // namespace
} // namespace tapgame
