/*
 * Shows the player's lives, wallet money and pack prices, and leads to the details panel and the
 * purchase dialog. Data comes one way: the model is asked for the lives, its property publishes
 * them, and OnLives rewrites the labels and starts or stops the countdown. A countdown that ends
 * asks the model again, which closes the circle. Each frame steps the countdown and reads the
 * swipe; arrows and swipes meet in PageTo, which keeps the scroll position, the model's selected
 * pack and the page markers together.
 */
#include "store/lives/LivesViewpart.h"

#include <cmath>
#include <stdexcept>
#include <utility>

#include "engine/core/InstantiatePart.h"
#include "engine/core/Delegate.h"
#include "engine/core/DeviceClock.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/RoutineWaits.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/device/Screen.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/tween/TweenEngine.h"
#include "engine/ui/EventTrigger.h"
#include "frame/analytics/MyAnalytics.h"
#include "frame/localization/ZVKLocalizationService.h"
#include "frame/reactive/Listener.h"
#include "frame/reactive/ZVKReactivePropertyExtensions.h"
#include "frame/utils/NumberText.h"
#include "frame/utils/StringExtensions.h"
#include "store/lives/BuyLivesViewpart.h"
#include "store/lives/InfoLivesUIComponent.h"
#include "store/lives/LivesCountdown.h"
#include "store/lives/WaitingIndicator.h"
#include "frame/ui/OptionalControls.h"

namespace store {
namespace {

std::string Euros(float a_amount) {
    return frame::NumberText::Culture(a_amount) + "€";
}

} // namespace

void LivesViewpart::OnFirstRun() {
    // Read before the lives are asked for, since CountDown puts this text in front of the time.
    m_nextLiveText = frame::ZVKLocalizationService::GetTextByKey(NEXT_LIFE_KEY);
    frame::BindClick(m_closeBtn.Get(), engine::Delegate<>::Bind<&LivesViewpart::OnClose>(*this));
    frame::BindClick(m_showDetails.Get(), engine::Delegate<>::Bind<&LivesViewpart::ShowDetails>(*this));
    frame::BindClick(m_goLeftBtn.Get(), engine::Delegate<>::Bind<&LivesViewpart::OnGoLeft>(*this));
    frame::BindClick(m_goRightBtn.Get(), engine::Delegate<>::Bind<&LivesViewpart::OnGoRight>(*this));
    frame::BindClick(m_buyLivesBtn.Get(), engine::Delegate<>::Bind<&LivesViewpart::OpenBuyLives>(*this));
    // The purchase dialog lives beside the panel and may outlast it.
    Model().OnBack = engine::BindToLifetime(GetLifetime(), [this] { CloseBuyLives(); });
    Model().OnBuyConfirmed = engine::BindToLifetime(GetLifetime(), [this] { OnBuyConfirmed(); });
    // A drag in this zone locks the close button and the arrows until it ends. A trigger already
    // on the zone is reused; without a zone there are no such locks.
    if (engine::SceneObject* zone = m_slidingZone.Get()) {
        auto* trigger = zone->GetComponent<engine::ui::EventTrigger>();
        if (trigger == nullptr) trigger = &zone->AddComponent<engine::ui::EventTrigger>();
        (void)trigger->AddEntry(engine::ui::EventTriggerType::BeginDrag)
            .AddListener(GetLifetime(), [this](engine::ui::BaseEventData&) { SetDragLocks(true); });
        (void)trigger->AddEntry(engine::ui::EventTriggerType::EndDrag)
            .AddListener(GetLifetime(), [this](engine::ui::BaseEventData&) { SetDragLocks(false); });
    }
    // Subscribed before the request below, so that the listener is in place when the answer is
    // published.
    frame::ZVKReactivePropertyExtensions::AddTo(
        Model().BuyLivesDTO().Subscribe(
            frame::Listener<std::optional<backend::BuyLivesDTO>>::Bind<&LivesViewpart::OnLives>(*this)),
        Disposables());
    Model().GetBuyLivesDTO();
}

void LivesViewpart::OnFrame() {
    if (m_onCountDown) CountDown();
    FollowSwipe();
}

void LivesViewpart::OnClose() {
    Model().Close();
    engine::Destroy(Object());
}

// The lives -----------------------------------------------------------------------------------------------------

void LivesViewpart::OnLives(const std::optional<backend::BuyLivesDTO>& a_lives) {
    // The property may hold nothing yet; the labels and waiting indicators then stay as they are.
    if (!a_lives) return;
    // The panel's own copy, which the details, the purchase button and the end of the countdown
    // read later.
    m_buyLivesDTO = *a_lives;
    const backend::BuyLivesDTO& lives = *m_buyLivesDTO;
    frame::SetText(m_moneyCount, Euros(lives.MoneyPending()));
    frame::SetText(m_livesCount, std::to_string(lives.TotalLives()));
    ShowWaitingIndicator(m_moneyCount, false);
    ShowWaitingIndicator(m_livesCount, false);
    if (engine::ui::Label* count = m_livesCount.Get())
        count->SetColor(lives.TotalLives() != 0 ? engine::Color::Black() : engine::Color::Red());
    const double timerLives = lives.TimerLives();
    // A life whose countdown has ended is not counted again while the server still names it; that
    // countdown would end on its first step and start one refresh after another.
    if (timerLives != 0.0 && m_endedTimerLives != timerLives) {
        const auto now = static_cast<double>(engine::DeviceClock::UtcNowUnixMilliseconds());
        // Seconds left: a life 90000 ms ahead gives 90. A time already past gives a negative
        // number, which ends the countdown on its first step.
        m_countDownTime = (timerLives - now) / 1000.0;
        // Forgotten so that the first step writes the text even when its second equals the one
        // last shown.
        m_shownSecond.reset();
        m_onCountDown = true;
    } else {
        // No life to wait for (or only the one that just came): nothing may count on.
        m_onCountDown = false;
        frame::SetText(m_timeToNextLive, {});
    }
    const std::vector<float>& prices = lives.LivesPrices();
    // Labels beyond the price list are emptied rather than skipped: with three labels and two
    // prices the third is cleared, so no old price stays.
    for (std::size_t pack = 0; pack < m_packPrice.size(); ++pack)
        frame::SetText(m_packPrice[pack], pack < prices.size() ? Euros(prices[pack]) : std::string());
    // Open details are replaced, not updated: ShowDetails fills the title by replacing its "*",
    // and the open title no longer has one.
    if (InfoLivesUIComponent* info = m_currentInfoLives.Get()) {
        engine::Destroy(info->Object());
        ShowDetails();
    }
}

void LivesViewpart::CountDown() {
    m_countDownTime -= engine::Time::DeltaTime();
    const double seconds = m_countDownTime;
    // The text changes once a second; it is written only then.
    const auto whole = static_cast<std::int64_t>(std::trunc(seconds));
    // 65.9 and 65.1 both truncate to 65, so the label is written once for the two.
    if (m_shownSecond != whole) {
        m_shownSecond = whole;
        frame::SetText(m_timeToNextLive, m_nextLiveText + " " + LivesCountdownText(seconds));
    }
    // The countdown ends with a second or less left, not at 0. The flag is then cleared so that
    // OnFrame stops calling this, and the life's time is kept for OnLives to recognise.
    if (seconds > 1.0) return;
    m_onCountDown = false;
    if (m_buyLivesDTO) m_endedTimerLives = m_buyLivesDTO->TimerLives();
    frame::SetText(m_livesCount, {});
    frame::SetText(m_timeToNextLive, {});
    ShowWaitingIndicator(m_livesCount, true);
    StartRoutine(AddNewLiveAndRefresh());
}

// Follows both an ended countdown and a purchase confirmed from the tournament intro. After the
// wait the model is told of the new life and then asked for the lives; the answer returns through
// OnLives, which takes the waiting indicators down.
engine::Routine LivesViewpart::AddNewLiveAndRefresh() {
    co_await engine::wait::Seconds{REFRESH_SECONDS};
    Model().AddNewLive();
    Model().GetBuyLivesDTO();
}

// Paging --------------------------------------------------------------------------------------------------------

void LivesViewpart::OnGoLeft() {
    PageTo(m_scrollValue - PAGE_STEP);
}

void LivesViewpart::OnGoRight() {
    PageTo(m_scrollValue + PAGE_STEP);
}

void LivesViewpart::PageTo(float a_value) {
    // Only the three page positions pass, so a step beyond the first or last page changes nothing.
    // The exact comparison holds because the position moves by whole steps: one step plus one is
    // exactly two, and two less one is exactly one.
    if (a_value != 0.0f && a_value != PAGE_STEP && a_value != 2 * PAGE_STEP) return;
    m_scrollValue = a_value;
    const int page = static_cast<int>(a_value / PAGE_STEP);
    // The model learns of the page at once, before the scrolling ends, while the markers change
    // only in OnPaged.
    Model().SetSelectedItem(page);
    SetArrowsInteractable(false);
    engine::ui::Scrollbar* scrollbar = m_scrollIntro.Get();
    // With no bar to move, the page counts as reached at once; otherwise the arrows just disabled
    // would stay so.
    if (scrollbar == nullptr) {
        OnPaged(page);
        return;
    }
    // Both accessors hold their own reference to the bar and test it on each use, as the bar may
    // go while the tween runs. The tween is tied to the panel's lifetime because its completion
    // calls back into the panel.
    engine::tween::TweenEngine::Shared()
        .To([bar = m_scrollIntro] { return bar ? bar->Value() : 0.0f; },
            [bar = m_scrollIntro](float a_value) {
                if (bar) bar->SetValue(a_value);
            },
            a_value, PAGE_SECONDS)
        .SetLiveness(GetLifetime().Token())
        .OnComplete([this, page] { OnPaged(page); });
}

void LivesViewpart::OnPaged(int a_page) const {
    SetArrowsInteractable(true);
    // All markers are emptied first and one is filled after, so the previous page need not be
    // known. A page without a marker leaves them all empty.
    for (const engine::Ref<engine::ui::Image>& marker : m_currentPageImage)
        if (engine::ui::Image* image = marker.Get()) image->SetSprite(m_currentPageHole.Shared());
    if (a_page >= 0 && static_cast<std::size_t>(a_page) < m_currentPageImage.size())
        if (engine::ui::Image* image = m_currentPageImage[static_cast<std::size_t>(a_page)].Get())
            image->SetSprite(m_currentPageFill.Shared());
}

void LivesViewpart::SetArrowsInteractable(bool a_interactable) const {
    frame::SetInteractable(m_goLeftBtn, a_interactable);
    frame::SetInteractable(m_goRightBtn, a_interactable);
}

void LivesViewpart::SetDragLocks(bool a_locked) const {
    frame::SetInteractable(m_closeBtn, !a_locked);
    SetArrowsInteractable(!a_locked);
}

// The pointer's pixel position taken as a viewport position through the main camera's viewport-to-screen
// conversion. While the AR rig's camera draws the screen there is no main camera; the conversion then uses
// the screen's own size, which is the main camera's pixel rectangle.
engine::Vector3 LivesViewpart::PointerPoint() {
    const engine::Vector3 pixel = engine::Input::MousePosition();
    if (const engine::Camera* camera = engine::Camera::Main())
        return camera->ViewportToScreenPoint({pixel.x, pixel.y, 0.0f});
    return {pixel.x * static_cast<float>(engine::Screen::Width()),
            pixel.y * static_cast<float>(engine::Screen::Height()), 0.0f};
}

void LivesViewpart::FollowSwipe() {
    // Details and purchase dialog lie over the same screen, so a swipe made while either is open
    // must not turn the pages.
    if (m_currentInfoLives || m_currentBuyLives) return;
    // An x of 0 means that no press is recorded; the start point is then kept until a release
    // resets it.
    if (engine::Input::GetMouseButtonDown(0) && m_initT.x == 0.0f) m_initT = PointerPoint();
    if (!engine::Input::GetMouseButtonUp(0)) return;
    m_endT = PointerPoint();
    // Only the horizontal distance counts. A pointer that moved right has the smaller x at its
    // start, so the step is negative: from two steps the position goes to one.
    if (std::fabs(m_initT.x - m_endT.x) >= DRAG_VALUE) {
        // A swipe to the right brings the pack on the left.
        PageTo(m_scrollValue + (m_initT.x < m_endT.x ? -PAGE_STEP : PAGE_STEP));
        m_initT.x = 0.0f;
    } else {
        m_initT = {};
        m_endT = {};
    }
}

// Details and purchase ------------------------------------------------------------------------------------------

void LivesViewpart::ShowDetails() {
    // Nothing to show before the first answer.
    if (!m_buyLivesDTO) return;
    if (!m_infoLives) {
        engine::Log::Error("LivesViewpart: the panel's template gives no details panel (m_infoLives)");
        return;
    }
    frame::MyAnalytics::CorazonVidasHome()[frame::CorazonVidasHomeAction::BotonVerDetallesVidas].Send();
    auto* info =
        engine::InstantiatePart<InfoLivesUIComponent>(m_infoLives, Object().Parent(), "LivesViewpart", "details");
    // Without an instance the panel stays as it was and no current details are recorded.
    if (info == nullptr) return;
    m_currentInfoLives = *info;
    const backend::BuyLivesDTO& lives = *m_buyLivesDTO;
    // The title's own text carries a "*" where the total belongs: with 5 lives, "*" becomes "5".
    // Labels the template lacks are skipped.
    if (engine::ui::Label* title = info->TitleLiveCount())
        title->SetText(frame::StringExtensions::Replace(title->Text(), "*", std::to_string(lives.TotalLives())));
    if (engine::ui::Label* free = info->FreeLivesCount()) free->SetText(std::to_string(lives.Lives()) + "/3");
    if (engine::ui::Label* extra = info->ExtraLivesCount()) extra->SetText(std::to_string(lives.ExtraLives()));
    info->ChangeIcon(lives.TotalLives());
    info->InitShareUtility(lives.InvitationCode());
}

void LivesViewpart::OpenBuyLives() {
    // The packs and their prices are known only once the lives have come.
    if (!m_buyLivesDTO) return;
    if (!m_buyLives) {
        engine::Log::Error("LivesViewpart: the panel's template gives no purchase dialog (m_buyLives)");
        return;
    }
    auto* dialog =
        engine::InstantiatePart<BuyLivesViewpart>(m_buyLives, Object().Parent(), "LivesViewpart", "purchase dialog");
    if (dialog == nullptr) return;
    // Remembered so that CloseBuyLives can find the dialog and FollowSwipe can see that it is
    // open.
    m_currentBuyLives = *dialog;
    dialog->Construct(Model().BuyLivesModel());
}

void LivesViewpart::CloseBuyLives() {
    // The reference is empty when no dialog was opened or it is already gone, so closing twice
    // does nothing.
    if (BuyLivesViewpart* dialog = m_currentBuyLives.Get()) engine::Destroy(dialog->Object());
}

void LivesViewpart::OnBuyConfirmed() {
    // The screen that opened the panel decides what follows. From home the model is only told that
    // the view needs a reset; from the tournament intro the panel stays, shows its waiting
    // indicators and refreshes itself.
    switch (Model().From()) {
    case FromView::Home:
        Model().NeedResetView();
        return;
    case FromView::TournamentIntro:
        CloseBuyLives();
        frame::SetText(m_moneyCount, {});
        frame::SetText(m_livesCount, {});
        ShowWaitingIndicator(m_moneyCount, true);
        ShowWaitingIndicator(m_livesCount, true);
        StartRoutine(AddNewLiveAndRefresh());
        return;
    case FromView::Empty:
        return;
    }
    // Reached only by a value outside the enumeration, as each named case returns. A new FromView
    // value needs its own case, or a confirmed purchase ends here.
    throw std::out_of_range("FromView");
}

} // namespace store
