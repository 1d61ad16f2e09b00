// The rules of the Recycle game: the bin schedule, the rubbish supply, the judging of drops and the clock,
// with a recording stand-in for the screen that makes the pieces and bins the model asks for.
#include "arcade/recycle/ZVKRecycleGameModel.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "arcade/recycle/TrashCan.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/tween/TweenSystem.h"
#include "tests/tapgame/frame/TapGameTestSupport.h"

namespace arcade {
namespace {

// Drives the model without its screen. The fixture answers the model's requests itself: MakeTrash
// puts pieces into the model's own pool, which the model counts to decide on more, and MakeBin
// keeps the bins in order of arrival. Play then advances the runtime and updates the model frame
// by frame, and the tests read score, clock, rounds and state. The handlers must be attached
// before the start button is clicked, because the click already asks for pieces.
class ZVKRecycleGameModelTest : public tapgame::test::TapGameFixture {
protected:
    static constexpr double STEP = 0.05;

    // The model is a member, so it exists, and its clock is running, before this body attaches the
    // two handlers.
    ZVKRecycleGameModelTest() {
        engine::tween::TweenSystem::Install(m_runtime);
        m_model.OnGenerateTrash().Add(engine::Delegate<TrashType>::Bind<&ZVKRecycleGameModelTest::MakeTrash>(*this));
        m_model.OnGenerateCan().Add(engine::Delegate<TrashType>::Bind<&ZVKRecycleGameModelTest::MakeBin>(*this));
    }

    // Adding the piece to the model's pool is part of the answer. Without it the model would count
    // no supply.
    void MakeTrash(TrashType a_type) {
        engine::SceneObject& object = m_runtime.ActiveScene().CreateObject("Trash");
        Trash& trash = object.AddComponent<Trash>();
        trash.Initialize(a_type, {});
        m_model.TrashPool().emplace_back(trash);
    }
    void MakeBin(TrashType a_type) {
        engine::SceneObject& object = m_runtime.ActiveScene().CreateObject("Bin");
        TrashCan& bin = object.AddComponent<TrashCan>();
        // The 10 is what the score test rests on: a bin about 2.5 s old has used a quarter of it,
        // and a right drop then gives 75 of 100.
        bin.Initialize(a_type, 10.0f, 0.0f, 0.0f);
        m_bins.emplace_back(bin);
    }
    // Steps frames of play for a_seconds, the model's update in each, as the screen runs it.
    void Play(double a_seconds) {
        // Adding a half rounds to the nearest frame. 2.45 / 0.05 may come out just under 49, and a
        // plain cast would then lose a frame.
        const int frames = static_cast<int>(a_seconds / STEP + 0.5);
        for (int frame = 0; frame < frames; ++frame) {
            m_runtime.Step(STEP);
            // Once the game has ended only the runtime goes on, so delayed work such as opening
            // the result still happens without model updates.
            if (m_model.State().Value() == RecycleGameState::OnGame) m_model.Update();
        }
    }
    [[nodiscard]] int ActiveOfType(TrashType a_type) const {
        return static_cast<int>(std::count_if(m_model.TrashPool().begin(), m_model.TrashPool().end(),
                                              [a_type](const engine::Ref<Trash>& a_trash) {
                                                  return ZVKRecycleGameModel::IsActiveAndOfType(*a_trash, a_type);
                                              }));
    }
    [[nodiscard]] Trash& ActivePiece(TrashType a_type) const {
        for (const engine::Ref<Trash>& trash : m_model.TrashPool())
            if (ZVKRecycleGameModel::IsActiveAndOfType(*trash, a_type)) return *trash;
        // Reached when no active piece of the kind is in the pool; call it only after the start
        // has filled it.
        throw std::logic_error("no active piece of the kind");
    }

    ZVKRecycleGameModel m_model{m_navigator, std::make_unique<services::ARManager>(), m_authentication};
    // Bins are never taken out, so the front is the first bin of the game even after it has left
    // play.
    std::vector<engine::Ref<TrashCan>> m_bins;
};

TEST_F(ZVKRecycleGameModelTest, StartMakesTwentyFivePiecesAndTheFirstBinComesOnTheFirstFrame) {
    engine::LogCapture log;
    // The log capture has to exist before this click, which already writes the label of the first
    // schedule.
    m_model.StartButtonClick();
    EXPECT_EQ(m_model.State().Value(), RecycleGameState::OnGame);
    EXPECT_EQ(m_model.TrashPool().size(), 25u);
    // The click makes the pieces at once but no bin; that waits for the first update.
    EXPECT_TRUE(m_bins.empty());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Log, "8bpc"));
    Play(STEP);
    EXPECT_EQ(m_bins.size(), 1u);
    EXPECT_EQ(m_model.Rounds(), 1);
    EXPECT_EQ(m_model.ActiveCans(), 1);
}

TEST_F(ZVKRecycleGameModelTest, TheClockRunsFromTheModelsConstructionBriefingIncluded) {
    // Passes 15 s of briefing in one step, with no model update. From 60 s that leaves 45, less
    // the one frame played after the click.
    m_runtime.Step(15.0);
    m_model.StartButtonClick();
    Play(STEP);
    EXPECT_NEAR(m_model.Timer().GetTimeLeft(), 45.0f, 0.3f);
}

TEST_F(ZVKRecycleGameModelTest, EveryKindIsToppedUpToTheBinsInPlayAndTheSupplyStopsAtThirtyTwo) {
    m_model.StartButtonClick();
    Play(STEP);
    // A second bin beside the scheduled one. Each kind must now have two pieces, not just Glass.
    m_model.GenerateCan(TrashType::Glass);
    Play(STEP);
    for (const TrashType type : {TrashType::Plastic, TrashType::Bio, TrashType::Glass, TrashType::Paper})
        EXPECT_GE(ActiveOfType(type), 2) << static_cast<int>(type);
    // One scheduled bin, one Glass and three Bio make five. At 8 pieces a bin that would be 40, so
    // the limit of four bins, 32 pieces, has to hold.
    for (int bin = 0; bin < 3; ++bin)
        m_model.GenerateCan(TrashType::Bio);
    Play(STEP);
    ASSERT_EQ(m_model.ActiveCans(), 5);
    // Together with the next check this allows one outcome only: exactly 32 active pieces, in a
    // pool of no more than 32.
    EXPECT_EQ(m_model.ActiveTrash(), std::max(32, static_cast<int>(m_model.TrashPool().size())));
    EXPECT_LE(m_model.ActiveTrash(), 32) << "8 pieces for each of at most 4 bins";
}

TEST_F(ZVKRecycleGameModelTest, ARightDropScoresByTheBinsAgeAndAddsThreeSecondsAWrongOneTakesTen) {
    m_model.StartButtonClick();
    Play(STEP);
    TrashCan& bin = *m_bins.front();
    // Leaves the bin about 2.5 s old, counting the frame already played.
    Play(2.5 - STEP);
    const float before = m_model.Timer().GetTimeLeft();
    EXPECT_TRUE(m_model.OnThrowTrashToCan(bin, ActivePiece(bin.Type())));
    EXPECT_EQ(m_model.Score().Value(), 75);
    EXPECT_NEAR(m_model.Timer().GetTimeLeft() - before, 3.0f, 0.01f);

    const TrashType other = bin.Type() == TrashType::Paper ? TrashType::Plastic : TrashType::Paper;
    // The same bin is judged again with no frame in between. The clock therefore shows only the
    // two changes, 3 - 10 = -7, against the same starting value.
    EXPECT_FALSE(m_model.OnThrowTrashToCan(bin, ActivePiece(other)));
    EXPECT_EQ(m_model.Score().Value(), 75);
    EXPECT_NEAR(m_model.Timer().GetTimeLeft() - before, 3.0f - 10.0f, 0.01f);
}

TEST_F(ZVKRecycleGameModelTest, RoundsFollowTheBeatTable) {
    engine::LogCapture log;
    m_model.StartButtonClick();
    std::map<int, std::pair<int, float>> schedule;
    // Ends at round 45 or when the game does, so a clock that runs out fails the checks below
    // rather than looping forever.
    while (m_model.Rounds() < 45 && m_model.State().Value() == RecycleGameState::OnGame) {
        // Gives back the time the next frame takes, which keeps the clock from running out during
        // the many rounds.
        m_model.Timer().AddExtraTime(STEP);
        Play(STEP);
        // Each frame overwrites its round's entry, so what remains is the last value seen in that
        // round.
        schedule[m_model.Rounds()] = {m_model.NumberOfCansSameTime(), m_model.TimeBetweenCans()};
    }
    // The rows sit on both sides of each change. The intervals are 8, 4 and 3 beats of about
    // 0.4412 s: 8 give 3.5294, 4 give 1.7647 and 3 give 1.3235.
    for (const auto& [round, bins, seconds] : std::vector<std::tuple<int, int, float>>{{4, 1, 3.5294118f},
                                                                                       {5, 2, 3.5294118f},
                                                                                       {8, 2, 3.5294118f},
                                                                                       {9, 1, 1.7647059f},
                                                                                       {16, 1, 1.7647059f},
                                                                                       {17, 2, 1.7647059f},
                                                                                       {24, 2, 1.7647059f},
                                                                                       {25, 1, 1.3235295f},
                                                                                       {39, 1, 1.3235295f}}) {
        // A round that was never reached is inserted here as zeros, and so fails the comparison.
        EXPECT_EQ(schedule[round].first, bins) << "round " << round;
        EXPECT_NEAR(schedule[round].second, seconds, 1e-4f) << "round " << round;
    }
    // From round 40 the number of bins may be one or two, so only its bounds are fixed; the
    // interval stays at 3 beats.
    for (int round = 40; round <= 44; ++round) {
        EXPECT_GE(schedule[round].first, 1);
        EXPECT_LE(schedule[round].first, 2);
        EXPECT_NEAR(schedule[round].second, 1.3235295f, 1e-4f);
    }
    for (const char* label : {"2x8bpc", "4bpc", "2x4bpc", "3bpc"})
        EXPECT_TRUE(log.Contains(engine::LogLevel::Log, label)) << label;
}

TEST_F(ZVKRecycleGameModelTest, TheGameEndsOnceAndTheResultOpensTwoSecondsLaterWhateverPenaltiesFollow) {
    m_model.StartButtonClick();
    Play(STEP);
    // Takes the full 60 s away. The state changes inside this call, with no frame needed.
    m_model.Timer().AddExtraTime(-60.0f);
    EXPECT_EQ(m_model.State().Value(), RecycleGameState::EndGame);
    Play(1.0);
    // Penalties that arrive after the end must neither end the game again nor start a second wait
    // for the result.
    m_model.OnCanTimeOut();
    m_model.OnCanTimeOut();
    // Only 1 s of the 2 s delay has passed; the next 1.1 s carry it over.
    EXPECT_FALSE(m_navigator.LastMinigameEnd().has_value());
    Play(1.1);
    ASSERT_TRUE(m_navigator.LastMinigameEnd().has_value());
    EXPECT_EQ(m_navigator.LastMinigameEnd()->m_world, 1);
    EXPECT_EQ(m_navigator.LastMinigameEnd()->m_game, tapgame::ZVKMiniGames::Recycle);
    m_model.OnCanTimeOut();
    // Longer than the 2 s delay, so a result set off by the late penalty would have opened by now.
    Play(3.0);
    EXPECT_EQ(std::count(m_navigator.Opened().begin(), m_navigator.Opened().end(), "MinigameEnd"), 1);
}

TEST(ZVKRecycleGameModelTypesTest, RandomTypesArePlasticToPaperAndTheBeatIsSixtyOverTheTempo) {
    std::map<TrashType, int> drawn;
    // With four equally likely kinds, the chance that 400 draws miss one is far below one in a
    // billion, so the count of 4 is dependable.
    for (int draw = 0; draw < 400; ++draw)
        ++drawn[ZVKRecycleGameModel::GetRandomType()];
    EXPECT_EQ(drawn.size(), 4u);
    EXPECT_EQ(drawn.count(TrashType::None), 0u);
    EXPECT_NEAR(ZVKRecycleGameModel::SecsBetweenBeats(), 60.0f / ZVKRecycleGameModel::MUSIC_BPM, 1e-6f);
}

} // namespace
} // namespace arcade
