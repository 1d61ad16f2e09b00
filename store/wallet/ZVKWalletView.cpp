/*
 * Runs the wallet screen: balance, claim button, paged movement history and the panel that splits
 * a claim between player and charity. OnConstruct wires the widgets, subscribes to the model and
 * then asks it for the wallet and the first history page; the answers come back through LoadInfo
 * and NewHistoryTransactionsPage. The claim button's look, text and tap all follow from the
 * wallet's status. Moving the donation slider hands a new split to the model, which then supplies
 * the confirmation's model. Widgets are reached through references checked at each use, so a
 * template may leave them out.
 */
#include "store/wallet/ZVKWalletView.h"

#include <cmath>
#include <string>
#include <utility>

#include "engine/core/Delegate.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenEngine.h"
#include "frame/graphics/ZVKRectTransformExtensions.h"
#include "frame/localization/ZVKLocalizationService.h"
#include "frame/notices/PopUp.h"
#include "frame/reactive/Listener.h"
#include "frame/reactive/ZVKReactivePropertyExtensions.h"
#include "frame/ui/InfoGenericViewPanelUIComponent.h"
#include "frame/utils/DateTimeExtensions.h"
#include "frame/utils/InvariantDateFormat.h"
#include "frame/utils/NumberText.h"
#include "frame/utils/StringExtensions.h"
#include "home/widgets/RateAppViewPart.h"
#include "home/widgets/RateAppViewPartModel.h"
#include "store/wallet/ClaimMoneyModel.h"
#include "store/wallet/ClaimMoneyViewpart.h"
#include "store/wallet/WalletHistoryUIComponent.h"

namespace store {
namespace {

using FiscalDataStatus = store::FiscalDataStatus;

// Indexed by a movement's description type, 0 to 6, so the order is part of the data's meaning.
// Entry 0 is the one type that AddHistoryComponent shows as income.
constexpr std::string_view HISTORY_EVENT_TEXT[] = {"Wallet_Historial_InfoText_01", "Wallet_Historial_InfoText_02",
                                                   "Wallet_Historial_InfoText_03", "Wallet_Historial_InfoText_04",
                                                   "Wallet_Historial_InfoText_05", "Wallet_Historial_InfoText_06",
                                                   "Wallet_Historial_InfoText_07"};

std::string Text(std::string_view a_key) {
    return frame::ZVKLocalizationService::GetTextByKey(a_key);
}

void SetText(const engine::Ref<engine::ui::Label>& a_label, const std::string& a_text) {
    if (engine::ui::Label* label = a_label.Get()) label->SetText(a_text);
}

// The method is a template argument, so one helper serves the parameterless handlers of the view.
// A button that the template leaves out is skipped.
template <auto Method> void Wire(const engine::Ref<engine::ui::Button>& a_button, ZVKWalletView& a_view) {
    if (engine::ui::Button* button = a_button.Get())
        button->OnClick().AddListener(engine::Delegate<>::Bind<Method>(a_view));
}

} // namespace

// Rules -------------------------------------------------------------------------------------------------------

std::optional<ZVKWalletView::ClaimButton> ZVKWalletView::ClaimButtonFor(const backend::WalletDTO& a_wallet) {
    // The minimum matters only for the Unespecified status and for Validated without a running
    // transfer. Error opens the form whatever the balance, so that the player can correct the
    // data.
    const bool minimum = ZVKWalletViewModel::HasReachedMinimum(a_wallet);
    switch (a_wallet.m_fiscalDataStatus) {
    case FiscalDataStatus::Unespecified:
        return minimum ? ClaimButton{true, BTN_KEY_CLAIM_MONEY, ClaimTap::FiscalDataForm}
                       : ClaimButton{false, BTN_KEY_CLAIM_MONEY, ClaimTap::ShakeInfo};
    case FiscalDataStatus::InProcess:
        return ClaimButton{false, BTN_KEY_VALIDATING_DATA, ClaimTap::ShakeLabel};
    case FiscalDataStatus::Validated:
        // Tested before the minimum: while a transfer runs, even a sufficient balance must not
        // open the claim panel.
        if (a_wallet.m_moneyTransferInProcess)
            return ClaimButton{false, BTN_KEY_TRANSFERRING_MONEY, ClaimTap::ShakeLabel};
        return minimum ? ClaimButton{true, BTN_KEY_CLAIM_MONEY, ClaimTap::ClaimPanel}
                       : ClaimButton{false, BTN_KEY_CLAIM_MONEY, ClaimTap::ShakeInfo};
    case FiscalDataStatus::Error:
        return ClaimButton{true, BTN_KEY_CLAIM_MONEY, ClaimTap::FiscalDataForm};
    }
    // Reached when the status holds a number outside the enumerators. The switch has no default,
    // so compilers can warn when an enumerator is added and not handled.
    return std::nullopt;
}

std::optional<std::string_view> ZVKWalletView::HistoryEventText(int a_descriptionType) {
    // The sign is tested before the cast to an unsigned type. With seven entries, 6 gives the last
    // text while -1 and 7 give nothing.
    if (a_descriptionType < 0 || static_cast<std::size_t>(a_descriptionType) >= std::size(HISTORY_EVENT_TEXT))
        return std::nullopt;
    return HISTORY_EVENT_TEXT[a_descriptionType];
}

void ZVKWalletView::DoShakeScaleElement(engine::ui::Graphic& a_element) {
    // Red doubles as the mark of a shake in progress. Without this test a second tap would
    // remember red as the element's own colour and leave it red for good. An element that is red
    // at rest therefore never shakes.
    if (a_element.GetColor() == engine::Color::Red()) return;
    const engine::Color remembered = a_element.GetColor();
    a_element.SetColor(engine::Color::Red());
    // The tween can end after the element is gone, so the callback holds a checked reference
    // instead of a pointer.
    const engine::Ref<engine::ui::Graphic> element(&a_element);
    const auto restore = [element, remembered] {
        if (engine::ui::Graphic* shaken = element.Get()) {
            // The scale goes back to 1 and not to a remembered value, so an element passed here
            // should rest at scale 1.
            shaken->Object().GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
            shaken->SetColor(remembered);
        }
    };
    // Restoring is hooked to both completion and kill, so an interrupted shake does not leave the
    // element red or distorted. Running it twice merely sets the same values again.
    engine::tween::ShakeScale(engine::tween::TweenEngine::Shared(), a_element.Object().GetTransform(), SHAKE_SECONDS,
                              {SHAKE_STRENGTH, SHAKE_STRENGTH, SHAKE_STRENGTH},
                              {.m_vibrato = SHAKE_VIBRATO, .m_randomness = SHAKE_RANDOMNESS})
        .OnComplete(restore)
        .OnKill(restore);
}

// Start -------------------------------------------------------------------------------------------------------

void ZVKWalletView::OnCreate() {
    // Inactive children are included because panels may be hidden at this point. The lists are
    // filled once, so a toggle added to the view later is not switched by EnableButtons.
    for (frame::ActivableChangingColorResource* toggle :
         Object().GetComponentsInChildren<frame::ActivableChangingColorResource>(engine::IncludeInactive::Yes))
        m_activableChangingColorResources.emplace_back(toggle);
    for (frame::ActivableChangingImageResource* toggle :
         Object().GetComponentsInChildren<frame::ActivableChangingImageResource>(engine::IncludeInactive::Yes))
        m_activableChangingSpriteResources.emplace_back(toggle);
}

void ZVKWalletView::OnConstruct() {
    using Self = ZVKWalletView;
    ZVKWalletViewModel& model = Model();
    // The claim controls look inactive until LoadInfo has a wallet to judge them by.
    EnableButtons(false);
    SetText(m_topTitle, Text(TITLE_KEY));
    SetText(m_claimMoneyText, Text(BTN_KEY_CLAIM_MONEY));
    // Both captions are read before anything writes to these labels. OpenClaimPanel and
    // OnDonationChanged build their texts from them and overwrite the labels, so the template's
    // wording could not be recovered later.
    if (const engine::ui::Label* withdraw = m_totalWithdrawClaim.Get()) m_withdrawCaption = withdraw->Text();
    if (const engine::ui::Label* total = m_totalMoneyClaim.Get()) m_totalMoneyClaimText = total->Text();

    Wire<&Self::BackButtonAction>(m_btnBack, *this);
    Wire<&Self::InfoWallet>(m_btnInfo, *this);
    if (engine::ui::Button* tournament = m_goTournamentBtn.Get())
        tournament->OnClick().AddListener(GetLifetime(), [this] { Model().OnClickPlayAgain(); });
    if (engine::ui::Button* charity = m_ONGScreenButton.Get())
        charity->OnClick().AddListener(GetLifetime(), [this] { ShowPanel(Panel::Charity, true); });
    if (engine::ui::Button* link = m_ONGLinkButton.Get())
        link->OnClick().AddListener(GetLifetime(), [this] { Model().OnClickONGLinkButton(); });
    Wire<&Self::OpenClaimConfirmation>(m_withdrawDonateBtn, *this);
    if (engine::ui::ScrollRect* scroll = m_scrollRect.Get())
        scroll->OnValueChanged().AddListener(GetLifetime(),
                                             [this](engine::Vector2) { TryToGetNewHistoryTransactionsPage(); });
    if (engine::ui::Slider* slider = m_donationSlider.Get())
        slider->OnValueChanged().AddListener(GetLifetime(), [this](float a_value) { OnDonationChanged(a_value); });

    // The explanation opens by itself only until the model has it marked as watched; after that
    // the info button opens it.
    if (!model.InfoWalletHasBeenWatched()) {
        InfoWallet();
        model.SetInfoWalletAsWatched();
    }

    using Extensions = frame::ZVKReactivePropertyExtensions;
    // The subscriptions come before the requests below, so an answer finds its listener in place.
    // They are kept in Disposables, which ties them to the view.
    Extensions::AddTo(model.WalletInfo().Subscribe(frame::Listener<backend::WalletDTO>::Bind<&Self::LoadInfo>(*this)),
                      Disposables());
    Extensions::AddTo(
        model.WalletTransactionsHistory().Subscribe(
            frame::Listener<backend::WalletTransactionsHistoryDTO>::Bind<&Self::NewHistoryTransactionsPage>(*this)),
        Disposables());
    Extensions::AddTo(model.ShowRateApp().Subscribe(frame::Listener<bool>::Bind<&Self::ShowRateApp>(*this)),
                      Disposables());
    Extensions::AddTo(model.ClaimRunning().Subscribe(frame::Listener<bool>::Bind<&Self::OnClaimRunning>(*this)),
                      Disposables());
    // The message passed by the model is dropped; the player gets a fixed localized notice
    // instead. The binding keeps a failure that arrives late from reaching a destroyed view.
    model.SetOnClaimFailed(engine::BindToLifetime(GetLifetime(), [this](const std::string&) { OnClaimFailed(); }));

    model.GetWalletDTO();
    model.GetMyWalletTransactionsHistory();
    // The screen is still hidden here, so the delay is a timer rather than a routine of its own.
    (void)engine::tween::TweenEngine::Shared()
        .NewSequence()
        .AppendInterval(BACK_BUTTON_DELAY_SECONDS)
        .AppendCallback([this] {
            // Nothing in this function disables the back button first, so the template decides
            // whether it starts out locked. The callback captures this, which is why the sequence
            // carries the view's liveness token.
            if (engine::ui::Button* back = m_btnBack.Get()) back->SetInteractable(true);
        })
        .SetLiveness(GetLifetime().Token());
}

// Focus can arrive before the view has been given its model, hence the test before Model() is
// used.
void ZVKWalletView::OnFocus(bool a_hasFocus) {
    if (a_hasFocus && IsConstructed()) Model().TryToGetClaimedMoney();
}

// Changes only the look, and of every toggle found under the view. An inactive claim button must
// still receive taps, because ShakeInfo and ShakeLabel answer exactly those.
void ZVKWalletView::EnableButtons(bool a_enabled) {
    const frame::Activation look = a_enabled ? frame::Activation::Active : frame::Activation::Inactive;
    for (const auto& toggle : m_activableChangingColorResources)
        if (frame::ActivableChangingColorResource* colour = toggle.Get()) colour->Change(look);
    for (const auto& toggle : m_activableChangingSpriteResources)
        if (frame::ActivableChangingImageResource* sprite = toggle.Get()) sprite->Change(look);
}

// Wallet ------------------------------------------------------------------------------------------------------

void ZVKWalletView::LoadInfo(const backend::WalletDTO& a_wallet) {
    if (engine::ui::Label* balance = m_totalMoneyWallet.Get()) {
        balance->SetText(frame::NumberText::Culture(a_wallet.m_moneyPending) + "€");
        // The label's first child, if it has one, is hidden once the balance is written.
        if (balance->Object().ChildCount() != 0) balance->Object().GetChild(0).SetActive(false);
    }
    const std::optional<ClaimButton> button = ClaimButtonFor(a_wallet);
    if (!button) {
        engine::Log::Warning("ZVKWalletView: the wallet names fiscal-data status " +
                             std::to_string(static_cast<int>(a_wallet.m_fiscalDataStatus)) +
                             ", which the claim button does not know; the button stays as it was");
        // Leaving here also means that no tap handler is added for this wallet.
        return;
    }
    EnableButtons(button->m_active);
    SetText(m_claimMoneyText, Text(button->m_labelKey));
    // The wallet is loaded once per screen, so the button gets one handler.
    if (engine::ui::Button* claim = m_claimMoneyBtn.Get())
        claim->OnClick().AddListener(GetLifetime(), [this, tap = button->m_tap] { OnClaimTap(tap); });
}

// The tap was chosen when the wallet arrived and is captured by value in the click handler, so it
// does not follow later changes of the wallet.
void ZVKWalletView::OnClaimTap(ClaimTap a_tap) {
    switch (a_tap) {
    case ClaimTap::FiscalDataForm:
        Model().OnClickClaimMoney();
        return;
    case ClaimTap::ShakeInfo:
        if (engine::ui::Label* info = m_walletInfo.Get()) DoShakeScaleElement(*info);
        return;
    case ClaimTap::ShakeLabel:
        if (engine::ui::Label* label = m_claimMoneyText.Get()) DoShakeScaleElement(*label);
        return;
    case ClaimTap::ClaimPanel:
        OpenClaimPanel();
        return;
    }
}

void ZVKWalletView::InfoWallet() {
    if (!m_infoViewPart) return;
    engine::SceneObject& copy = engine::Instantiate(m_infoViewPart, m_canvas.Get());
    auto* panel = copy.GetComponent<frame::InfoGenericViewPanelUIComponent>();
    if (panel == nullptr) return;
    // The panel may already be gone when its callback runs, so the copy is held by a reference
    // that is checked before the destroy.
    const engine::Ref<engine::SceneObject> shown(&copy);
    panel->Init([shown] {
        if (engine::SceneObject* object = shown.Get()) engine::Destroy(*object);
    });
}

// The notification itself is the signal; its value is not read. The prompt is placed under the
// view's first child, which is why a view without children shows none.
void ZVKWalletView::ShowRateApp(const bool& /*a_show*/) {
    if (!m_rateAppViewPartTemplate || Object().ChildCount() == 0) return;
    engine::SceneObject& copy = engine::Instantiate(m_rateAppViewPartTemplate, &Object().GetChild(0));
    if (auto* prompt = copy.GetComponent<home::RateAppViewPart>())
        prompt->Construct(std::make_shared<home::RateAppViewPartModel>(Model().PlayerManager()));
}

// The confirm button is locked while a claim runs, so the player cannot open another confirmation
// for the same money. The end of the claim unlocks it, whether it succeeded or failed.
void ZVKWalletView::OnClaimRunning(const bool& a_running) {
    if (engine::ui::Button* confirm = m_withdrawDonateBtn.Get()) confirm->SetInteractable(!a_running);
}

void ZVKWalletView::OnClaimFailed() {
    (void)frame::PopUp::CreatePopup(frame::PopUpUIComponent::TypeOfPopup::regular, FAILURE_TITLE, Text(FAILURE_KEY),
                                    FAILURE_NOTICE_SECONDS, {}, nullptr, nullptr);
}

// Closes the topmost panel first. Opening the charity panel hides nothing, so closing it uncovers
// whatever was there, whereas the claim panel replaced the main one and has to bring it back. With
// neither open, back leaves the screen.
void ZVKWalletView::BackButtonAction() {
    if (IsPanelShown(Panel::Charity)) {
        ShowPanel(Panel::Charity, false);
        return;
    }
    if (IsPanelShown(Panel::Claim)) {
        ShowPanel(Panel::Claim, false);
        ShowPanel(Panel::Main, true);
        return;
    }
    Model().Back();
}

// History -----------------------------------------------------------------------------------------------------

void ZVKWalletView::TryToGetNewHistoryTransactionsPage() {
    const engine::ui::RectTransform* content = m_historyContent.Get();
    if (content == nullptr) return;
    const float height = frame::ZVKRectTransformExtensions::GetHeight(*content);
    const float top = frame::ZVKRectTransformExtensions::GetTop(*content);
    // The difference is how much content lies below the scrolled-off part: a height of 2000 with a
    // top of -1700 leaves 300. This runs on every scroll change, so the model's request gate has
    // to hold back repeated calls.
    if (height - std::abs(top) < DISTANCE_TO_PAGINATE) Model().GetMyWalletTransactionsHistory();
}

// Appends the page's rows below those already there. An empty page leaves the head content as it
// is and, being short, also ends the paging. A history that exactly fills its last page is
// therefore found to be finished only by one further, empty page.
void ZVKWalletView::NewHistoryTransactionsPage(const backend::WalletTransactionsHistoryDTO& a_page) {
    const std::vector<backend::WalletTransaction>& movements = a_page.WalletTransactions();
    if (!movements.empty())
        if (engine::SceneObject* head = m_historyHeadContent.Get()) head->SetActive(false);
    for (const backend::WalletTransaction& movement : movements)
        AddHistoryComponent(movement);
    // A short page is the last: the gate stays closed for the life of the screen.
    if (movements.size() != ZVKWalletViewModel::HISTORY_PAGE_SIZE) return;
    // The model moves on before the timer reopens the gate, so that a scroll after the pause does
    // not ask for the same page again.
    Model().NextHistoryPage();
    (void)engine::tween::TweenEngine::Shared()
        .NewSequence()
        .AppendInterval(HISTORY_PAGE_PAUSE_SECONDS)
        .AppendCallback([this] { CanRequestHistoryPage(); })
        .SetLiveness(GetLifetime().Token());
}

void ZVKWalletView::AddHistoryComponent(const backend::WalletTransaction& a_movement) {
    // The type is checked before anything is instantiated, so an unknown movement leaves no blank
    // row behind.
    const std::optional<std::string_view> key = HistoryEventText(a_movement.DescriptionType());
    if (!key) {
        engine::Log::Warning("ZVKWalletView: a wallet movement of unknown type " +
                             std::to_string(a_movement.DescriptionType()) + " is left out of the history");
        return;
    }
    if (!m_walletHistoryUIComponent || m_historyContent.Get() == nullptr) return;
    engine::SceneObject& copy = engine::Instantiate(m_walletHistoryUIComponent, &m_historyContent->Object());
    auto* row = copy.GetComponent<WalletHistoryUIComponent>();
    if (row == nullptr) return;
    // Only a prize comes in; whatever sign the server sent, the rest goes out.
    const float magnitude = std::abs(a_movement.Amount());
    row->SetDescription(Text(*key));
    row->SetDate(frame::InvariantDateFormat::Format(
        frame::DateTimeExtensions::TimeStampToDateTime(static_cast<double>(a_movement.CreatedAt())), "dd/MM/yyyy"));
    // Type 0 with an amount of -5 shows "+5€", and any other known type with an amount of 5 shows
    // "-5€".
    row->SetTransaction(a_movement.DescriptionType() == 0 ? magnitude : -magnitude);
    row->SetBalance(a_movement.AmountTotal());
}

void ZVKWalletView::CanRequestHistoryPage() {
    Model().SetCanRequestHistoryPage(true);
}

// Claim -------------------------------------------------------------------------------------------------------

void ZVKWalletView::OpenClaimPanel() {
    ShowPanel(Panel::Main, false);
    ShowPanel(Panel::Claim, true);
    const float pending = Model().WalletInfo().Value().m_moneyPending;
    // The "*" is replaced in the remembered template text, because the label itself loses the
    // marker on the first opening. A pending 12.5 puts "12.5€" in its place.
    SetText(m_totalMoneyClaim,
            frame::StringExtensions::Replace(m_totalMoneyClaimText, "*", frame::NumberText::Culture(pending) + "€"));
    // The split is worked out on every opening, so a slider that starts at the template's value still
    // claims what it shows.
    if (engine::ui::Slider* slider = m_donationSlider.Get()) slider->SetValueWithoutNotify(STARTING_DONATION);
    // The slider was set without notifying its listener, so the split, the texts and the model are
    // brought up to date by this direct call.
    OnDonationChanged(STARTING_DONATION);
}

// The percentage is cut, not rounded, while the split uses the full fraction. With 12.5 pending
// and 0.256 on the slider the label reads "25%", yet 320 of the 1250 cents are donated and 930
// claimed.
void ZVKWalletView::OnDonationChanged(float a_fraction) {
    const ClaimSplit split = ClaimSplit::Of(Model().WalletInfo().Value().m_moneyPending, a_fraction);
    SetText(m_donationSliderPercent, std::to_string(static_cast<int>(std::trunc(a_fraction * 100.0f))) + "%");
    SetText(m_totalDonationClaim, ClaimSplit::EurosText(split.m_donatedCents));
    SetText(m_totalWithdrawClaim, m_withdrawCaption + " " + ClaimSplit::EurosText(split.m_claimedCents));
    // The model receives the same split that the labels show, so this must run after every change
    // of the fraction.
    Model().SetClaimMoneyInfo(split);
}

void ZVKWalletView::OpenClaimConfirmation() {
    if (!m_claimMoneyTemplate) return;
    engine::SceneObject& copy = engine::Instantiate(m_claimMoneyTemplate, m_canvas.Get());
    // No amounts are passed from here: the wallet model builds the confirmation's model, so
    // OnDonationChanged must have given it a split first. OpenClaimPanel sees to that.
    if (auto* confirmation = copy.GetComponent<ClaimMoneyViewpart>())
        confirmation->Construct(Model().ClaimMoneyModel());
}

// Panels ------------------------------------------------------------------------------------------------------

void ZVKWalletView::ShowPanel(Panel a_panel, bool a_shown) {
    // The enumerator's value is the position in m_walletViews, so the template has to list the
    // panels in the order of Panel. A position beyond the list is ignored.
    const auto index = static_cast<std::size_t>(a_panel);
    if (index >= m_walletViews.size()) return;
    if (engine::SceneObject* panel = m_walletViews[index].Get()) panel->SetActive(a_shown);
}

bool ZVKWalletView::IsPanelShown(Panel a_panel) const {
    const auto index = static_cast<std::size_t>(a_panel);
    if (index >= m_walletViews.size()) return false;
    const engine::SceneObject* panel = m_walletViews[index].Get();
    // Looks at the panel's own active flag, not at its parents. A panel missing from the template
    // counts as hidden, so BackButtonAction passes over it.
    return panel != nullptr && panel->ActiveSelf();
}

} // namespace store
