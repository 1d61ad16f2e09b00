/*
 * Drives the tournament card from the home states its model raises. A state goes through
 * OnGetHomeDTO, which first picks the look and starts the tournament countdown, then writes the
 * lives and the next-life countdown. OnFrame advances both countdowns, and when one runs out it
 * asks for a fresh state through RequestFreshState, whose answer comes back by the same path. The
 * tournament countdown reads the unscaled clock, while the lives timers subtract the frame's delta
 * time.
 */
#include "home/items/TournamentItemHome.h"

#include <cmath>
#include <exception>
#include <utility>

#include "backend/dto/tapper/ZVKGameState.h"
#include "engine/core/InstantiatePart.h"
#include "engine/core/DeviceClock.h"
#include "engine/core/Delegate.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Time.h"
#include "frame/analytics/MyAnalytics.h"
#include "frame/localization/ZVKLocalizationService.h"
#include "store/lives/LivesCountdown.h"
#include "store/lives/LivesViewpart.h"
#include "store/lives/LivesViewpartModel.h"

namespace home {
namespace {

// The card's references may be unset, so a null object is passed over.
void ShowObject(engine::SceneObject* a_object, bool a_shown) {
    if (a_object != nullptr) a_object->SetActive(a_shown);
}

template <typename T> void ShowObjectOf(const engine::Ref<T>& a_component, bool a_shown) {
    if (T* component = a_component.Get()) component->Object().SetActive(a_shown);
}

// The lives label's first child is its loading icon.
engine::SceneObject* LoadingIconOf(engine::ui::Label* a_lives) {
    if (a_lives == nullptr || a_lives->Object().ChildCount() == 0) return nullptr;
    return &a_lives->Object().GetChild(0);
}

std::string Text(std::string_view a_key) {
    return frame::ZVKLocalizationService::GetTextByKey(a_key);
}

} // namespace

// Hides both looks and shows the lives as loading until the model delivers a state. The null state
// keeps SetActive from touching the prize or the countdown.
void TournamentItemHome::OnCreate() {
    SetActive(false, nullptr);
    SetUnActive(false);
    ShowLivesLoading();
}

// The handler is added before StartState, because StartState raises the present state at once and
// the card would otherwise miss it. If there is no answer yet, that first state is empty and the
// card takes its closed look.
void TournamentItemHome::OnFirstRun() {
    ViewItemMenu::OnFirstRun();
    Model().OnGetHomeDTO().Add(
        engine::Delegate<const TournamentItemModel::State&>::Bind<&TournamentItemHome::OnGetHomeDTO>(*this));
    m_nextLiveText = Text("Tournament_NextLifeIn_Text");
    Model().StartState();
    if (engine::ui::Button* button = m_livesButton.Get())
        button->OnClick().AddListener(engine::Delegate<>::Bind<&TournamentItemHome::OpenLivesViewpart>(*this));
}

// The card may go without ever having been given a model. Remove gets the same method and object
// that OnFirstRun bound.
void TournamentItemHome::UniqueDisposing() {
    if (HasModel())
        Model().OnGetHomeDTO().Remove(
            engine::Delegate<const TournamentItemModel::State&>::Bind<&TournamentItemHome::OnGetHomeDTO>(*this));
}

// ---- Home states

void TournamentItemHome::OnGetHomeDTO(const TournamentItemModel::State& a_state) {
    if (!a_state) {
        ShowClosedLook();
        return;
    }
    try {
        ApplyLook(a_state->Status(), *a_state);
    } catch (const std::exception& a_error) {
        // The look stays as the last state left it; the lives below are still good.
        engine::Log::Error(std::string("TournamentItemHome: the home state could not be read, keeping the look: ") +
                           a_error.what());
    }
    ShowLives(*a_state);
}

// The three active states share one look. Undefined only clears m_isActive and leaves the visuals
// alone. A value outside the cases falls through to the throw, which OnGetHomeDTO catches before
// it goes on to the lives.
void TournamentItemHome::ApplyLook(ZVKGameState a_state, const backend::HomeViewDTO& a_home) {
    switch (a_state) {
    case ZVKGameState::ActiveUnplayed:
    case ZVKGameState::ActivePlayedWithRetries:
    case ZVKGameState::ActivePlayedNoRetries:
        Animate(ACTIVE_PARAMETER);
        SetActive(true, &a_home);
        SetUnActive(false);
        m_isActive = true;
        return;
    case ZVKGameState::Inactive:
        ShowClosedLook();
        return;
    case ZVKGameState::WaitingResults:
        // The home opens the results; the animator keeps its last look.
        ShowObject(m_activeParent.Get(), false);
        m_isActive = false;
        return;
    case ZVKGameState::Undefined:
        m_isActive = false;
        return;
    }
    throw std::out_of_range("TournamentItemHome: no look for the game state " +
                            std::to_string(static_cast<int>(a_state)));
}

// Both looks write the same title and icon, but only when switched on, so hiding the active parent
// last does not undo the closed title set just before.
void TournamentItemHome::ShowClosedLook() {
    Animate(INACTIVE_PARAMETER);
    SetUnActive(true);
    SetActive(false, nullptr);
    m_isActive = false;
}

void TournamentItemHome::SetActive(bool a_active, const backend::HomeViewDTO* a_state) {
    ShowObject(m_activeParent.Get(), a_active);
    if (a_active) {
        if (engine::ui::Label* title = m_infoTournamentText.Get()) title->SetText(Text("Home_Tournament_Title"));
        if (engine::ui::Image* icon = m_infoTournamentImage.Get()) icon->SetSprite(m_activeSprite);
        // OnFrame skips the tournament countdown until this label has been set by a first active
        // look.
        m_currentTimeTx = m_activeTime;
        if (HasModel()) Model().StateChangeColor(0);
    }
    if (a_state == nullptr) return;
    const backend::PreviewTapperDTO& tapper = a_state->CurrentTapper();
    if (engine::ui::Label* prize = m_activePrize.Get())
        prize->SetText(std::to_string(tapper.Prize()) + Text("Prize_Symbol"));
    StartCountdown(tapper.CountdownToFinish(), Text("Home_Subview_BigTime"), Text("Home_Subview_SmallTime"));
}

void TournamentItemHome::SetUnActive(bool a_active) {
    ShowObject(m_unActiveParent.Get(), a_active);
    if (!a_active) return;
    if (engine::ui::Label* title = m_infoTournamentText.Get()) title->SetText(Text("Home_TournamentClosed_Title"));
    if (engine::ui::Image* icon = m_infoTournamentImage.Get()) icon->SetSprite(m_unActiveSprite);
    if (HasModel()) Model().StateChangeColor(1);
}

void TournamentItemHome::StartCountdown(std::int64_t a_milliseconds, std::string a_big, std::string a_small) {
    m_countdown.Start(a_milliseconds, std::move(a_big), std::move(a_small), engine::Time::UnscaledTime());
}

// Sets the named parameter and clears the other two, so no earlier look stays switched on beside
// the new one.
void TournamentItemHome::Animate(std::string_view a_on) {
    engine::Animator* animator = m_anim.Get();
    if (animator == nullptr) return;
    for (const std::string_view parameter : {ACTIVE_PARAMETER, ACTIVE_WITHOUT_LIVES_PARAMETER, INACTIVE_PARAMETER})
        animator->SetBool(parameter, parameter == a_on);
}

void TournamentItemHome::Anim_ActiveSinVidas() {
    Animate(ACTIVE_WITHOUT_LIVES_PARAMETER);
}

// ---- Lives

void TournamentItemHome::ShowLives(const backend::HomeViewDTO& a_state) {
    // A state has arrived, so a refresh still waiting from an ended lives countdown is dropped.
    m_livesRefreshIn = -1.0f;
    if (engine::ui::Label* lives = m_lives.Get()) {
        lives->SetText(std::to_string(a_state.TotalLives()));
        // OnFrame switches this object off when the next-life countdown ends, so a new state has
        // to switch it on again.
        lives->Object().SetActive(true);
        ShowObject(LoadingIconOf(lives), false);
    }
    if (a_state.TimerLives() == 0.0) {
        // No life on its way: a countdown left from an earlier state would announce one that is not coming.
        StopNextLifeCountdown();
        return;
    }
    // TimerLives is a moment in Unix milliseconds, not a duration: one 90000 ms ahead of now gives
    // 90 seconds. The subtraction stays in double because a float near 1.7e12 moves in steps of
    // 131072 ms, over two minutes; only the small difference is narrowed.
    const double now = static_cast<double>(engine::DeviceClock::UtcNowUnixMilliseconds());
    m_countDownTime = static_cast<float>((a_state.TimerLives() - now) / 1000.0);
    m_onCountDown = true;
    m_shownNextLifeSeconds = -1;
}

void TournamentItemHome::ShowLivesLoading() {
    if (engine::ui::Label* lives = m_lives.Get()) {
        lives->SetText({});
        ShowObject(LoadingIconOf(lives), true);
    }
}

void TournamentItemHome::StopNextLifeCountdown() {
    m_onCountDown = false;
    if (engine::ui::Label* next = m_timeToNextLive.Get()) {
        next->SetText({});
        next->Object().SetActive(false);
    }
}

// Truncates to whole seconds, so 42.9 and 42.1 both count as 42 and the text is built once for the
// two. The label is shown here, since StopNextLifeCountdown hides it.
void TournamentItemHome::WriteNextLife() {
    const auto seconds = static_cast<long long>(std::trunc(m_countDownTime));
    if (seconds == m_shownNextLifeSeconds) return;
    m_shownNextLifeSeconds = seconds;
    if (engine::ui::Label* next = m_timeToNextLive.Get()) {
        next->SetText(m_nextLiveText + " " + store::LivesCountdownText(m_countDownTime));
        next->Object().SetActive(true);
    }
}

// ---- Every frame

void TournamentItemHome::OnFrame() {
    // CountDown returns true only on the call that finds the time up, so this asks once per
    // started countdown, not on every later frame.
    if (m_currentTimeTx && m_countdown.CountDown(m_currentTimeTx.Get(), std::nullopt, engine::Time::UnscaledTime()))
        RequestFreshState();
    if (m_onCountDown) {
        m_countDownTime -= engine::Time::DeltaTime();
        WriteNextLife();
        // Ending one second early and then waiting one second puts the request near the deadline
        // itself: with 90 seconds to go, loading shows after about 89 and the request follows at
        // about 90. The wait starts to run on the next frame, because its branch is the else of
        // this one.
        if (m_countDownTime <= LIVES_COUNTDOWN_END_SECONDS) {
            StopNextLifeCountdown();
            if (engine::ui::Label* lives = m_lives.Get()) lives->Object().SetActive(false);
            ShowLivesLoading();
            m_livesRefreshIn = LIVES_REFRESH_DELAY_SECONDS;
        }
    } else if (m_livesRefreshIn >= 0.0f) {
        m_livesRefreshIn -= engine::Time::DeltaTime();
        if (m_livesRefreshIn < 0.0f) RequestFreshState();
    }
    // Picks up a request that the spacing or a missing model held back earlier.
    RunPendingRequests();
}

// The request is a flag, not a queue, so several made while one is waiting end in a single call.
void TournamentItemHome::RequestFreshState() {
    m_requestPending = true;
    RunPendingRequests();
}

// After a request at 20.0 the next may go at 25.0; one made at 22.0 stays pending until the first
// frame at or after 25.0.
void TournamentItemHome::RunPendingRequests() {
    if (!m_requestPending || !HasModel()) return;
    const float now = engine::Time::UnscaledTime();
    if (m_requestedOnce && now < m_nextRequestAllowedAt) return;
    // Cleared before TimeOut runs, so a request made from inside that callback stays pending
    // instead of being wiped afterwards.
    m_requestPending = false;
    m_requestedOnce = true;
    m_nextRequestAllowedAt = now + TIME_OUT_SPACING_SECONDS;
    Model().TimeOut();
}

// ---- Lives panel

void TournamentItemHome::OpenLivesViewpart() {
    // The tap is reported even when no panel can be opened.
    frame::MyAnalytics::Home()[frame::HomeAction::CorazonVidasHome].Send();
    if (!m_livesViewpart) {
        engine::Log::Error("TournamentItemHome: LivesViewpart is not set; set the lives panel's template on the card");
        return;
    }
    auto* lives = engine::InstantiatePart<store::LivesViewpart>(*m_livesViewpart, m_canvas.Get(), "TournamentItemHome",
                                                                "lives panel");
    if (lives == nullptr) return;
    m_currentLivesViewpart = lives->Object();
    lives->Construct(Model().LivesModel());
    // Reached only once the panel exists and has its model. The early returns above leave the
    // carousel as it was, since no panel would be there to unlock it on closing.
    Model().InteractuableHome();
}

} // namespace home
