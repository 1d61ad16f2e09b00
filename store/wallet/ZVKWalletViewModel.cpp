/*
 * Turns the wallet screen's requests into gateway calls and hands the answers on through reactive
 * properties, navigation or the failure handler. Callbacks that touch the model are bound to its
 * lifetime; those that only log capture nothing and need no binding. History paging shares a gate
 * and a page number with the caller, who moves both on after a page arrives. A claim goes from the
 * confirmation to SendClaim and ends in OnClaimTaken or OnClaimFailed, with m_claimRunning barring
 * a second send and m_claimCall holding the request that a repeat must reuse.
 */
#include "store/wallet/ZVKWalletViewModel.h"

#include <utility>

#include "backend/errors/ZVKErrorDictionary.h"
#include "backend/pipeline/AbstractGateway.h"
#include "backend/pipeline/BackendContext.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "frame/analytics/MyAnalytics.h"
#include "frame/navigation/INavigator.h"
#include "store/money/MoneyCents.h"
#include "store/wallet/ClaimMoneyModel.h"

namespace store {
namespace {

void LogError(std::string_view a_what, const std::string& a_error) {
    // The view is copied into a std::string first because the concatenation needs a string
    // operand.
    engine::Log::Error("ZVKWalletViewModel: " + std::string(a_what) + ": " + a_error);
}

} // namespace

// The authentication manager is kept as a reference, so it must outlive this model, while the
// gateways and the player manager are held through owning pointers.
ZVKWalletViewModel::ZVKWalletViewModel(frame::NavigateFrom a_from, frame::INavigator& a_navigator,
                                       services::IAuthenticationManager& a_authentication,
                                       std::shared_ptr<backend::IWalletGateway> a_walletGateway,
                                       std::shared_ptr<backend::IFiscalDataGateway> a_fiscalDataGateway,
                                       std::unique_ptr<services::IPlayerManager> a_playerManager)
    : ZVKViewModelBase(a_navigator), m_navigateFrom(a_from), m_authenticationManager(a_authentication),
      m_walletGateway(std::move(a_walletGateway)), m_fiscalGateway(std::move(a_fiscalDataGateway)),
      m_playerManager(std::move(a_playerManager)) {}

ZVKWalletViewModel::~ZVKWalletViewModel() = default;

bool ZVKWalletViewModel::HasReachedMinimum(const backend::WalletDTO& a_wallet) noexcept {
    return MoneyCents::Covers(a_wallet.m_moneyPending, a_wallet.m_minimumMoneyToTransfer);
}

// Wallet and history ------------------------------------------------------------------------------------------

void ZVKWalletViewModel::GetWalletDTO() {
    // Each answer replaces the whole wallet value; a failure leaves the previous one in place.
    m_walletGateway->GetMyWalletInfo(
        engine::BindToLifetime(GetLifetime(),
                               [this](const backend::WalletDTO& a_wallet) { m_walletInfo.SetValue(a_wallet); }),
        [](const std::string& a_error) { LogError("the wallet did not arrive", a_error); });
}

// Asks for the current page without advancing it. The first call asks page 0 and shuts the gate,
// so a second call returns at once; after NextHistoryPage and SetCanRequestHistoryPage(true) the
// next call asks page 1.
void ZVKWalletViewModel::GetMyWalletTransactionsHistory() {
    if (!m_canRequestHistoryPage) return;
    // Closed before the request goes out, so that repeated calls while it is pending cannot ask
    // for the same page twice.
    m_canRequestHistoryPage = false;
    // A failed page ends the paging for this screen: the gate stays closed.
    m_walletGateway->GetMyWalletTransactionsHistory(
        m_walletHistoryPage,
        engine::BindToLifetime(GetLifetime(),
                               [this](const backend::WalletTransactionsHistoryDTO& a_page) { OnHistoryPage(a_page); }),
        [](const std::string& a_error) { LogError("a history page did not arrive", a_error); });
}

// Only publishes the page. The page number and the gate stay as they were, so whoever observes the
// property has to update them.
void ZVKWalletViewModel::OnHistoryPage(const backend::WalletTransactionsHistoryDTO& a_page) {
    m_walletTransactionsHistory.SetValue(a_page);
}

// Information panel -------------------------------------------------------------------------------------------

bool ZVKWalletViewModel::InfoWalletHasBeenWatched() const {
    // The key's presence is the flag; the stored text is not compared.
    return m_infoWalletLocalStorage.Contains(INFO_WALLET_WATCHED_KEY);
}

void ZVKWalletViewModel::SetInfoWalletAsWatched() {
    m_infoWalletLocalStorage.Save(INFO_WALLET_WATCHED_KEY, "true");
}

// Actions -----------------------------------------------------------------------------------------------------

void ZVKWalletViewModel::OnClickClaimMoney() {
    Navigator().FiscalData(frame::FiscalDataNavigateFrom::Wallet);
}

void ZVKWalletViewModel::OnClickPlayAgain() {
    frame::MyAnalytics::Wallet()[frame::WalletAction::TapVolverAJugarWallet].Send();
    Navigator().TournamentIntro(frame::NavigateFrom::Undefined, 0.0f);
}

void ZVKWalletViewModel::OnClickONGLinkButton() {
    frame::MyAnalytics::Wallet()[frame::WalletAction::ButtonONG].Send();
    engine::Device::OpenURL(ONG_URL);
}

void ZVKWalletViewModel::Back() {
    m_playerManager->RateUsWalletBack(
        engine::BindToLifetime(GetLifetime(),
                               [this](const bool& a_ask) {
                                   // Without a rating request the player goes straight home;
                                   // otherwise the wallet stays open and m_showRateApp tells its
                                   // observers to ask.
                                   if (!a_ask) {
                                       Navigator().Home(frame::NavigateFrom::Undefined);
                                       return;
                                   }
                                   m_showRateApp.SetValue(true);
                                   frame::MyAnalytics::Torneo()[frame::TorneoAction::VistaPantallaValoraApp].Send();
                               }),
        [](const std::string& a_error) { LogError("the rate question failed", a_error); });
}

// Claim -------------------------------------------------------------------------------------------------------

std::shared_ptr<ClaimMoneyModel> ZVKWalletViewModel::ClaimMoneyModel() {
    // With nobody logged in, the confirmation gets an empty e-mail address.
    const std::optional<backend::AuthenticatedPlayer> player = m_authenticationManager.WhoIsLogged();
    // The amounts are read now, but SendClaim reads m_claimSplit again on confirming, so the split
    // must not change in between. The store:: prefix is needed because this method's name hides
    // the class.
    return std::make_shared<store::ClaimMoneyModel>(m_claimSplit.ClaimedEuros(), m_claimSplit.DonatedEuros(),
                                                    player ? player->Email() : std::string(),
                                                    engine::BindToLifetime(GetLifetime(), [this] { SendClaim(); }));
}

void ZVKWalletViewModel::SendClaim() {
    if (m_claimRunning.Value()) return;
    // Set before the gateway call, so that an answer delivered during the call is not overwritten
    // by a late true.
    m_claimRunning.SetValue(true);
    // A kept claim wins over the current split. If 2 euros were donated, the answer was unreadable
    // and the split now donates 3, this still sends 2 with the old id, because one id must always
    // mean one claim.
    if (!m_claimCall)
        m_claimCall = ClaimCall{backend::BackendContext::NewClientRequestId(), m_claimSplit.DonatedEuros()};
    // The wallet is rebuilt only once the claim has been taken, so that its answer, and a failure, reach
    // this screen and the rebuilt one shows the transfer running.
    m_walletGateway->ClaimMoney(
        m_claimCall->m_donated, m_claimCall->m_clientRequestId,
        engine::BindToLifetime(GetLifetime(), [this](const backend::MoneyClaimedDTO&) { OnClaimTaken(); }),
        engine::BindToLifetime(GetLifetime(), [this](const std::string& a_error) { OnClaimFailed(a_error); }));
}

void ZVKWalletViewModel::OnClaimTaken() {
    // The outcome is known, so the id is dropped and cannot be attached to a later claim.
    m_claimCall.reset();
    Navigator().Wallet(frame::NavigateFrom::Home);
}

void ZVKWalletViewModel::OnClaimFailed(const std::string& a_error) {
    // The gateway sends a timed-out claim again by itself, with its id; its answer ends the wait.
    if (backend::ZVKErrorDictionary::IsTimeOut(std::string_view(a_error))) {
        engine::Log::Message("ZVKWalletViewModel: the claim timed out and is sent again: " + a_error);
        // Returning here leaves m_claimRunning true and m_claimCall filled, so SendClaim keeps
        // refusing until a final answer arrives.
        return;
    }
    // Cleared before the handler runs, so a handler that claims again is not turned away by
    // SendClaim's guard.
    m_claimRunning.SetValue(false);
    // An answer that could not be read leaves unknown whether the server holds the claim: the next
    // confirmation sends this claim again, with its id, so that the server answers it as it did.
    if (a_error == backend::AbstractGateway::UNREADABLE_ANSWER_TEXT) {
        LogError("the claim's answer could not be read; confirming again sends the same claim", a_error);
    } else {
        // With the call dropped, the next confirmation takes a new id and the split chosen by
        // then.
        m_claimCall.reset();
        LogError("the claim failed", a_error);
    }
    // Called without a check: the default handler does nothing, but an empty std::function given
    // to SetOnClaimFailed would throw here.
    m_onClaimFailed(a_error);
}

// Web claim ---------------------------------------------------------------------------------------------------

void ZVKWalletViewModel::TryToGetClaimedMoney() {
    // The identifier is dereferenced below, which an empty optional does not allow.
    if (!m_universallyUniqueIdentifier) return;
    m_walletGateway->GetWebClaimMoney(
        *m_universallyUniqueIdentifier,
        engine::BindToLifetime(GetLifetime(), [this](const float& a_amount) { ClaimMoneyIOS(a_amount); }),
        [](const std::string& a_error) { LogError("the web claim did not arrive", a_error); });
}

void ZVKWalletViewModel::ClaimMoneyIOS(float a_amount) {
    m_walletGateway->ClaimMoney(
        a_amount, {},
        engine::BindToLifetime(
            GetLifetime(), [this](const backend::MoneyClaimedDTO&) { Navigator().Wallet(frame::NavigateFrom::Home); }),
        [](const std::string&) {});
}

} // namespace store
