/*
 * Decides when bins and rubbish appear and what each drop is worth. StartButtonClick sets the
 * first schedule, and Update then starts rounds, tops up the rubbish and advances the timer.
 * Nothing is built here: the generate methods raise a count and an event, and subscribers make the
 * objects. The counts therefore hold only if TrashDestroyed and CanDestroyed are called once for
 * each object that goes.
 */
#include "arcade/recycle/ZVKRecycleGameModel.h"

#include <algorithm>
#include <limits>

#include "arcade/recycle/TrashCan.h"
#include "engine/core/Delegate.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenEngine.h"
#include "frame/navigation/INavigator.h"
#include "services/ar/IARManager.h"

namespace arcade {
namespace {

// Round numbers at which the schedule changes. Between them the last one stays in force, so rounds
// 5 to 8 each bring two bins, eight beats apart.
constexpr int TWO_BINS_FROM = 5;
constexpr int FOUR_BEATS_FROM = 9;
constexpr int TWO_BINS_OF_FOUR_BEATS_FROM = 17;
constexpr int THREE_BEATS_FROM = 25;
constexpr int DRAWN_BINS_FROM = 40;

} // namespace

ZVKRecycleGameModel::ZVKRecycleGameModel(frame::INavigator& a_navigator,
                                         std::unique_ptr<services::IARManager> a_arManager,
                                         services::IAuthenticationManager& a_authentication)
    : ZVKCommonGameModel(a_navigator, std::move(a_arManager), a_authentication) {
    m_gameTimer.OnCountdownEnded().Add(engine::Delegate<>::Bind<&ZVKRecycleGameModel::OnCountdownEnded>(*this));
}

void ZVKRecycleGameModel::StartButtonClick() {
    m_state.SetValue(RecycleGameState::OnGame);
    InitStopwatch();
    for (int piece = 0; piece < INITIAL_TRASH; ++piece)
        GenerateTrash(GetRandomType());
    // No bin yet: the first frame of play brings one, however young the clock.
    m_timeLastCan = -std::numeric_limits<float>::infinity();
    GetCansAndTimeBetween();
}

TrashType ZVKRecycleGameModel::GetRandomType() {
    // The upper bound is exclusive, so the draw gives 1 to 4, Plastic to Paper, and never None.
    // Adding a kind means raising it.
    return static_cast<TrashType>(engine::Random::Shared().Range(1, 5));
}

void ZVKRecycleGameModel::GenerateTrash(TrashType a_type) {
    // Counted before the event, so a subscriber reading ActiveTrash already sees the new piece.
    ++m_activeTrash;
    m_onGenerateTrash.Raise(a_type);
}

void ZVKRecycleGameModel::GenerateCan(TrashType a_type) {
    m_timeLastCan = engine::Time::UnscaledTime();
    ++m_activeCans;
    m_onGenerateCan.Raise(a_type);
}

void ZVKRecycleGameModel::SetSchedule(int a_bins, int a_beats, const char* a_label) {
    m_numberOfCansSameTime = a_bins;
    // Eight beats of about 0.441 s make about 3.53 s between rounds.
    m_timeBetweenCans = static_cast<float>(a_beats) * SECS_BETWEEN_BEATS;
    if (a_label != nullptr) engine::Log::Message(a_label);
}

void ZVKRecycleGameModel::GetCansAndTimeBetween() {
    // From round 40 on, each round draws one or two bins at three beats, about 1.32 s. The null
    // label keeps these rounds out of the log.
    if (m_rounds >= DRAWN_BINS_FROM)
        SetSchedule(engine::Random::Shared().Range(1, 3), 3, nullptr);
    else if (m_rounds == 0)
        SetSchedule(1, 8, "8bpc");
    else if (m_rounds == TWO_BINS_FROM)
        SetSchedule(2, 8, "2x8bpc");
    else if (m_rounds == FOUR_BEATS_FROM)
        SetSchedule(1, 4, "4bpc");
    else if (m_rounds == TWO_BINS_OF_FOUR_BEATS_FROM)
        SetSchedule(2, 4, "2x4bpc");
    else if (m_rounds == THREE_BEATS_FROM)
        SetSchedule(1, 3, "3bpc");
}

void ZVKRecycleGameModel::Update() {
    if (engine::Time::UnscaledTime() >= m_timeLastCan + m_timeBetweenCans) {
        // The round advances before the schedule is read, so a new bin count applies to the bins
        // made just below. Steps of one also ensure that the equality tests in
        // GetCansAndTimeBetween meet each threshold.
        ++m_rounds;
        GetCansAndTimeBetween();
        for (int bin = 0; bin < m_numberOfCansSameTime; ++bin)
            GenerateCan(GetRandomType());
    }
    for (int kind = static_cast<int>(TrashType::Plastic); kind <= static_cast<int>(TrashType::Paper); ++kind) {
        const auto type = static_cast<TrashType>(kind);
        const auto inPlay = static_cast<int>(
            std::count_if(m_trashPool.begin(), m_trashPool.end(), [type](const engine::Ref<Trash>& a_trash) {
                return a_trash && IsActiveAndOfType(*a_trash, type);
            }));
        // Keeps at least one active piece of each kind per bin: with two bins and one Glass piece
        // in play, one more Glass is made. Bins of the same kind can thus all be served.
        for (int missing = m_activeCans - inPlay; missing > 0; --missing)
            GenerateTrash(type);
    }
    // Fills up to eight pieces per bin, for at most four bins: three bins need 24, five still need
    // 32. GenerateTrash raises m_activeTrash, which ends the loop.
    while (m_activeTrash < TRASH_PER_CAN * std::min(m_activeCans, MAX_SUPPLIED_CANS))
        GenerateTrash(GetRandomType());
    m_gameTimer.UpdateTimeLeft();
}

bool ZVKRecycleGameModel::IsActiveAndOfType(const Trash& a_trash, TrashType a_type) {
    // The pool also holds inactive pieces, which must not count as supply.
    return a_trash.Object().ActiveSelf() && a_trash.Type() == a_type;
}

bool ZVKRecycleGameModel::OnThrowTrashToCan(const TrashCan& a_bin, const Trash& a_trash) {
    if (a_bin.Type() != a_trash.Type()) {
        Penalization();
        return false;
    }
    m_gameTimer.AddExtraTime(TIME_ADD_WIN);
    const float passed = (engine::Time::UnscaledTime() - a_bin.TimeStart()) / a_bin.Duration();
    // A drop 2.5 s into a 10 s life scores 75; the cast drops any fraction.
    Score().SetValue(Score().Value() + static_cast<int>((1.0f - passed) * 100.0f));
    return true;
}

void ZVKRecycleGameModel::Penalization() {
    m_gameTimer.AddExtraTime(-TIME_REMOVED_PENALIZATION);
}

void ZVKRecycleGameModel::OnCountdownEnded() {
    // Bins keep timing out after the end, and each penalty signals the end again: the game ends once.
    if (m_state.Value() == RecycleGameState::EndGame) return;
    m_state.SetValue(RecycleGameState::EndGame);
    engine::tween::TweenEngine& tweens = engine::tween::TweenEngine::Shared();
    (void)tweens.NewSequence()
        .AppendInterval(END_DELAY_SECONDS)
        .AppendCallback([this] { Navigator().MinigameEnd(END_WORLD, ArcadeType(), Score().Value()); })
        .SetLiveness(m_lifetime.Token());
}

} // namespace arcade
