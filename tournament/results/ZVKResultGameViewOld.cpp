/*
 * Runs the older result screen from the result request to the way out. OnConstruct wires the
 * buttons and subscriptions, then asks for the result; LoadResultInfo splits into ShowWin or
 * ShowLoss, and each of these hides the other state and requests its own data. On the losing path
 * the prize id waits in m_settings.lost until a chest is picked and ShowChestAchieved passes it to
 * a new panel. Model subscriptions end with Disposables(), while chest taps, panel actions and the
 * failure pop-up hang on m_lifetime, which ExtendedDispose ends.
 */
#include "tournament/results/ZVKResultGameViewOld.h"

#include <functional>
#include <utility>

#include "engine/core/Delegate.h"
#include "engine/core/Objects.h"
#include "engine/core/RoutineWaits.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/Light.h"
#include "frame/analytics/MyAnalytics.h"
#include "frame/application/ZVKApplicationConfiguration.h"
#include "frame/reactive/Listener.h"
#include "frame/reactive/ZVKReactivePropertyExtensions.h"
#include "frame/ui/ReferenceRecordKind.h"
#include "tournament/results/ResultPopUps.h"

namespace tournament {
namespace {

// The application may have no main light, in which case nothing happens.
void SetMainLight(bool a_on) {
    if (engine::Light* light = frame::ZVKApplicationConfiguration::MainLight()) light->SetEnabled(a_on);
}

} // namespace

void ZVKResultGameViewOld::OnConstruct() {
    SetMainLight(false);
    if (engine::ui::Canvas* canvas = m_settings.CanvasContentResult.Get())
        canvas->SetWorldCamera(frame::ZVKApplicationConfiguration::AppCamera());

    using Self = ZVKResultGameViewOld;
    const StateWon& won = m_settings.won;
    // A template may leave a button unset; its Ref then gives null and that action simply has no
    // control.
    for (const auto& [button, action] : {std::pair{&won.BackBtn, engine::Delegate<>::Bind<&Self::OnBack>(*this)},
                                         std::pair{&won.PlayAgain, engine::Delegate<>::Bind<&Self::OnPlayAgain>(*this)},
                                         std::pair{&won.ClaimBtn, engine::Delegate<>::Bind<&Self::OnClaim>(*this)}})
        if (engine::ui::Button* control = button->Get()) control->OnClick().AddListener(action);

    using frame::Listener;
    // The three subscriptions come before GetResult, so that even an answer given at once finds
    // its listeners.
    frame::ZVKReactivePropertyExtensions::AddTo(
        Model().DTO().Subscribe(Listener<backend::TapperResultDTO>::Bind<&Self::LoadResultInfo>(*this)), Disposables());
    frame::ZVKReactivePropertyExtensions::AddTo(
        Model().ShowRateApp().Subscribe(Listener<bool>::Bind<&Self::OnShowRateApp>(*this)), Disposables());
    frame::ZVKReactivePropertyExtensions::AddTo(
        Model().ResultFailed().Subscribe(Listener<bool>::Bind<&Self::OnResultFailed>(*this)), Disposables());
    Model().GetResult();
}

void ZVKResultGameViewOld::ExtendedDispose() {
    // Ending the lifetime cuts off the callbacks that use this view or its model before either
    // goes away.
    m_lifetime.End();
    SetMainLight(true);
}

void ZVKResultGameViewOld::ExtendedOnFrame() {
    // m_isWin turns true in ShowWin, so the backdrop stays still before the result and throughout
    // a loss.
    if (m_isWin) m_settings.won.Strobe(engine::Time::TimeSinceStart());
}

void ZVKResultGameViewOld::LoadResultInfo(const backend::TapperResultDTO& a_result) {
    if (a_result.HasWon())
        ShowWin();
    else
        ShowLoss();
}

void ZVKResultGameViewOld::ShowWin() {
    m_isWin = true;
    // The colours are reset before the accessories are requested, so the later Dress call starts
    // from a plain mascot.
    if (ZVKPimboCustom* pimbo = m_settings.won.PimboCustom.Get()) pimbo->ResetColors();
    frame::ZVKReactivePropertyExtensions::AddTo(
        Model().PimboCustomDressDTO().Subscribe(
            frame::Listener<ZVKResultGameViewModelOld::Accessories>::Bind<&ZVKResultGameViewOld::SetPimboCustomDress>(
                *this)),
        Disposables());
    // Asked for after subscribing, for the same reason as the result itself.
    Model().GetPimboCustomDress();
    frame::MyAnalytics::Ranking()[frame::RankingAction::AnimWinner].Send();
    m_settings.lost.SetVisibility(false);
}

void ZVKResultGameViewOld::ShowLoss() {
    frame::ZVKReactivePropertyExtensions::AddTo(
        Model().LoserPrizeNotificationDTO().Subscribe(
            frame::Listener<backend::LoserPrizeNotificationDTO>::Bind<&ZVKResultGameViewOld::OnLoserPrize>(*this)),
        Disposables());
    Model().GetLoserPrize();
    StateLost& lost = m_settings.lost;
    lost.ColorChests();
    // The index is captured by value because the loop variable is gone by the time a chest is
    // tapped. Button n selects chest n, so both lists must keep the same order.
    for (std::size_t index = 0; index < lost.ChestBtns.size(); ++index)
        if (engine::ui::Button* button = lost.ChestBtns[index].Get())
            button->OnClick().AddListener(m_lifetime, [this, index] { SelectChest(index); });
    m_settings.won.SetVisibility(false);
    frame::MyAnalytics::ResultLoser()[frame::ResultLoserAction::Visual].Send();
}

void ZVKResultGameViewOld::SetPimboCustomDress(const ZVKResultGameViewModelOld::Accessories& a_items) {
    if (ZVKPimboCustom* pimbo = m_settings.won.PimboCustom.Get()) pimbo->Dress(a_items);
}

// The id is just stored here; ShowChestAchieved reads it once the 2 s opening is over.
void ZVKResultGameViewOld::OnLoserPrize(const backend::LoserPrizeNotificationDTO& a_prize) {
    m_settings.lost.PrizeId = StateLost::PrizeIdOf(a_prize);
}

void ZVKResultGameViewOld::SelectChest(std::size_t a_index) {
    StateLost& lost = m_settings.lost;
    // The bound is the number of chests, not of buttons: with three chests, index 2 passes and
    // index 3 returns before any button is disabled.
    if (a_index >= lost.Chest.size()) return;
    // Every button is disabled, the picked one included, so a second tap cannot start another
    // opening and a second panel.
    for (const engine::Ref<engine::ui::Button>& button : lost.ChestBtns)
        if (engine::ui::Button* control = button.Get()) control->SetInteractable(false);
    if (ZVKResultChestUIComponent* chest = lost.Chest[a_index].Get()) chest->Press();
    StartRoutine(ShowChestAchieved());
}

// Waits for the opening to play, then swaps the chests for the prize panel. Without a panel
// template, or without the view part on its root object, it stops with the chests already hidden.
engine::Routine ZVKResultGameViewOld::ShowChestAchieved() {
    co_await engine::wait::Seconds{CHEST_OPENING_SECONDS};
    m_settings.lost.SetVisibility(false);
    if (!m_settings.SelectedChestViewPart) co_return;
    auto* panel = engine::Instantiate(m_settings.SelectedChestViewPart, m_settings.ContentResult.Get())
                      .GetComponent<ZVKSelectedChestAchievedViewPart>();
    if (panel == nullptr) co_return;
    m_selectedChestAchieved = *panel;
    ZVKResultGameViewModelOld& model = Model();
    // The panel's buttons call the model directly, and playing again from here has its own model
    // call, separate from the winner's. The lifetime binding matters because the lambdas hold a
    // bare reference to the model.
    panel->CommonSetting(engine::BindToLifetime(m_lifetime, [&model] { model.OnClickedBack(); }),
                         engine::BindToLifetime(m_lifetime, [&model] { model.OnClickedPlayAgainChestAchieved(); }));
    panel->ShowPrize(m_settings.lost.PrizeId);
}

void ZVKResultGameViewOld::OnShowRateApp(const bool& a_show) {
    if (!a_show) return;
    engine::ui::Canvas* canvas = m_settings.CanvasContentResult.Get();
    // The prompt hangs on the result canvas, or on the screen's own object when no canvas is set.
    ResultPopUps::ShowRatePrompt(m_settings.won.RateAppViewPart, canvas != nullptr ? canvas->Object() : Object(),
                                 Model().PlayerManager());
}

void ZVKResultGameViewOld::OnResultFailed(const bool& a_failed) {
    // The failure pop-up leads out through BackButtonAction, the same way as the back button.
    if (a_failed) ResultPopUps::ShowFailure(Object(), m_lifetime, [this] { BackButtonAction(); });
}

} // namespace tournament

void engine::FieldKind<tournament::ZVKResultGameViewOld::Settings>::Read(
    const Json& a_json, tournament::ZVKResultGameViewOld::Settings& a_value, const JsonPath& a_path,
    FieldReadContext& a_context) {
    using frame::ReferenceMember;
    using frame::ValueMember;
    // The keys must match the template's JSON. The two states are read as values by their own
    // field kinds, since each is a nested record.
    frame::ReadReferenceRecord(a_json, a_path, a_context, "the older result screen's settings",
                               ReferenceMember<SceneObject>{"ContentResult", a_value.ContentResult},
                               ReferenceMember<ui::Canvas>{"CanvasContentResult", a_value.CanvasContentResult},
                               ValueMember<TemplateRef>{"SelectedChestViewPart", a_value.SelectedChestViewPart},
                               ValueMember<tournament::StateWon>{"won", a_value.won},
                               ValueMember<tournament::StateLost>{"lost", a_value.lost});
}

void engine::FieldKind<tournament::ZVKResultGameViewOld::Settings>::Remap(
    tournament::ZVKResultGameViewOld::Settings& a_value, const CloneContext& a_context) {
    // After a clone, references must point at the copied objects rather than the source's.
    // SelectedChestViewPart is left out because it names a template, not an object in the screen.
    frame::RemapReferenceRecord(a_context, a_value.ContentResult, a_value.CanvasContentResult);
    FieldKind<tournament::StateWon>::Remap(a_value.won, a_context);
    FieldKind<tournament::StateLost>::Remap(a_value.lost, a_context);
}
