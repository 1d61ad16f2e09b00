#include "store/lives/BuyLivesViewpart.h"

#include <string>

#include "engine/core/Delegate.h"
#include "engine/core/SceneObject.h"
#include "frame/analytics/MyAnalytics.h"
#include "frame/localization/ZVKLocalizationService.h"
#include "frame/notices/PopUp.h"
#include "frame/reactive/Listener.h"
#include "frame/reactive/ZVKReactivePropertyExtensions.h"
#include "frame/utils/NumberText.h"
#include "store/lives/WaitingIndicator.h"
#include "frame/ui/OptionalControls.h"

namespace store {
namespace {

using frame::CorazonVidasHomeAction;
using services::PayMode;

constexpr std::array<CorazonVidasHomeAction, 3> PACK_ACTIONS{CorazonVidasHomeAction::ComprasPack1vida,
                                                             CorazonVidasHomeAction::ComprasPack5vidas,
                                                             CorazonVidasHomeAction::ComprasPack10vidas};

} // namespace

void BuyLivesViewpart::OnFirstRun() {
    const backend::BuyLivesDTO& lives = Model().BuyLivesData();
    frame::SetText(m_moneyCount, frame::NumberText::Culture(lives.MoneyPending()) + "€");
    frame::SetText(m_livesCount, std::to_string(lives.TotalLives()));
    ShowWaitingIndicator(m_moneyCount, false);
    ShowWaitingIndicator(m_livesCount, false);
    ShowPack();
    frame::BindClick(m_exitButton.Get(), engine::Delegate<>::Bind<&BuyLivesViewpart::Back>(*this));
    frame::ZVKReactivePropertyExtensions::AddTo(
        Model().PayingMode().Subscribe(frame::Listener<PayMode>::Bind<&BuyLivesViewpart::OnPayingMode>(*this),
                                       frame::NotifyOnSubscribe::Yes),
        Disposables());
    frame::BindClick(m_btnWallet.Button(), engine::Delegate<>::Bind<&BuyLivesViewpart::ChooseWallet>(*this));
    frame::BindClick(m_btnMarket.Button(), engine::Delegate<>::Bind<&BuyLivesViewpart::ChooseMarket>(*this));
    m_btnMarket.WriteMarketInfo();
    frame::BindClick(m_continueButton.Button(), engine::Delegate<>::Bind<&BuyLivesViewpart::Purchase>(*this));
}

void BuyLivesViewpart::ShowPack() {
    const auto pack = static_cast<std::size_t>(Model().ProductId());
    frame::SetText(m_name, pack < LIVE_PRODUCT_KEYS.size()
                               ? frame::ZVKLocalizationService::GetTextByKey(LIVE_PRODUCT_KEYS[pack])
                               : std::string());
    if (engine::ui::RawImage* image = m_productImage.Get()) {
        if (pack < m_productSprite.size() && m_productSprite[pack]) image->SetTexture(m_productSprite[pack]->Texture());
        if (image->Object().ChildCount() != 0) image->Object().GetChild(0).SetActive(false);
    }
    // A pack the data names no price for shows none and cannot be bought either way.
    const std::optional<float> price = Model().Price();
    frame::SetText(m_price, price ? frame::NumberText::Culture(*price) + "€" : std::string());
    m_btnWallet.DrawAffordable(Model().CanPayFromWallet(), Looks());
    if (engine::ui::Button* market = m_btnMarket.Button()) market->SetInteractable(price.has_value());
}

// Pay modes ---------------------------------------------------------------------------------------------------

void BuyLivesViewpart::OnPayingMode(const PayMode& a_mode) {
    PayingModeBtn::DrawPayMode(Looks(), m_btnWallet, m_btnMarket, m_continueButton, a_mode);
}

PayModeLooks BuyLivesViewpart::Looks() const {
    return {m_buttonSelectedColor,    m_buttonUnselectedColor,   m_buttonSelectedSprite,
            m_buttonUnselectedSprite, m_buttonCanContinueSprite, m_buttonCanNotContinueSprite};
}

void BuyLivesViewpart::Back() {
    // Read when tapped: the opener may hand a new back action.
    if (const auto& onBack = Model().OnBackBtn()) onBack();
}

void BuyLivesViewpart::ChooseWallet() {
    Model().ChangePayingMode(PayMode::Wallet);
}

void BuyLivesViewpart::ChooseMarket() {
    Model().ChangePayingMode(PayMode::Markets);
}

// Buying ------------------------------------------------------------------------------------------------------

void BuyLivesViewpart::Purchase() {
    if (Model().PayingMode().Value() == PayMode::None) return;
    ShowLoading(true);
    Model().Buy(engine::BindToLifetime(GetLifetime(), [this](std::int32_t a_extraLives) { OnBought(a_extraLives); }),
                engine::BindToLifetime(GetLifetime(), [this] { OnFailed(); }),
                engine::BindToLifetime(GetLifetime(), [this] { ShowLoading(false); }));
}

void BuyLivesViewpart::OnBought(std::int32_t a_extraLives) {
    ShowLoading(false);
    ItemBoughtUIComponent* bought = m_itemBoughtUIComponent.Get();
    if (bought == nullptr) return;
    bought->Object().SetActive(true);
    const auto pack = static_cast<std::size_t>(Model().ProductId());
    bought->Initialize(frame::ZVKLocalizationService::GetTextByKey(LIVE_PRODUCT_KEYS[pack]),
                       a_extraLives + Model().BuyLivesData().Lives(),
                       pack < m_productSprite.size() ? m_productSprite[pack].Shared() : nullptr,
                       engine::BindToLifetime(GetLifetime(), [this] { AfterPurchase(); }));
}

void BuyLivesViewpart::OnFailed() {
    ShowLoading(false);
    frame::PopUp::CreatePopup(frame::PopUpUIComponent::TypeOfPopup::regular, "Error",
                              frame::ZVKLocalizationService::GetTextByKey(ERROR_KEY), ERROR_SECONDS, {}, nullptr,
                              nullptr);
}

void BuyLivesViewpart::ShowLoading(bool a_shown) const {
    frame::SetShown(m_loadingScreen, a_shown);
}

void BuyLivesViewpart::AfterPurchase() {
    auto& analytics = frame::MyAnalytics::CorazonVidasHome();
    const auto pack = static_cast<std::size_t>(Model().ProductId());
    if (pack < PACK_ACTIONS.size()) analytics[PACK_ACTIONS[pack]].Send();
    switch (Model().PayingMode().Value()) {
    case PayMode::Wallet:
        analytics[CorazonVidasHomeAction::BotonWalletcomprarVidas].Send();
        break;
    case PayMode::Markets:
        analytics[CorazonVidasHomeAction::BotonStorecomprarVidas].Send();
        break;
    case PayMode::None:
        break;
    }
    if (const auto& onBuyConfirmed = Model().OnBuyConfirmed()) onBuyConfirmed();
}

} // namespace store
