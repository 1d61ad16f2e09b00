#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "backend/dto/wallet/WalletDTO.h"
#include "backend/dto/wallet/WalletTransaction.h"
#include "backend/gateways/IFiscalDataGateway.h"
#include "backend/gateways/IWalletGateway.h"
#include "frame/mvvm/ZVKViewModelBase.h"
#include "frame/navigation/NavigateFrom.h"
#include "frame/reactive/ZVKReactiveProperty.h"
#include "frame/storage/ComplexLocalStorage.h"
#include "services/managers/IPlayerManager.h"
#include "services/session/IAuthenticationManager.h"
#include "store/wallet/ClaimSplit.h"

namespace store {

class ClaimMoneyModel;

// The prize wallet's screen model: the wallet data, the history pages, the claim split and the claim, the
// information panel's flag, and the way back that may ask for a rating.
//
//   model.GetWalletDTO();                      // WalletInfo is set when it arrives
//   model.GetMyWalletTransactionsHistory();    // one page at a time; the gate closes after a short page
//   model.SetClaimMoneyInfo(ClaimSplit::Of(pending, 0.2f));
//   view.Show(model.ClaimMoneyModel());        // its confirm sends the claim
//
// A claim waits for its answer: ClaimRunning is true meanwhile (a time-out keeps it waiting for the
// gateway's re-send), success reopens the wallet, a failure raises OnClaimFailed and lets the player
// confirm again. After an answer that could not be read the next confirmation sends the same claim, its
// client request id and its donation, since the server may hold it; after any other failure it is a new
// claim. Answers that arrive after the screen is gone are dropped. Main thread only.
class ZVKWalletViewModel final : public frame::ZVKViewModelBase {
public:
    static constexpr std::string_view INFO_WALLET_WATCHED_KEY{"InfoWalletWatched"};
    // The partner charity's web page, a setting.
    static constexpr std::string_view ONG_URL{"https://charity.pimbo.example/"};
    // A full page of history; a shorter one is the last.
    static constexpr std::size_t HISTORY_PAGE_SIZE{10};

    ZVKWalletViewModel(frame::NavigateFrom a_from, frame::INavigator& a_navigator,
                       services::IAuthenticationManager& a_authentication,
                       std::shared_ptr<backend::IWalletGateway> a_walletGateway,
                       std::shared_ptr<backend::IFiscalDataGateway> a_fiscalDataGateway,
                       std::unique_ptr<services::IPlayerManager> a_playerManager);
    ~ZVKWalletViewModel() override;

    [[nodiscard]] frame::NavigateFrom From() const noexcept { return m_navigateFrom; }

    // Data
    [[nodiscard]] frame::ZVKReactiveProperty<backend::WalletDTO>& WalletInfo() noexcept { return m_walletInfo; }
    [[nodiscard]] frame::ZVKReactiveProperty<backend::WalletTransactionsHistoryDTO>&
    WalletTransactionsHistory() noexcept {
        return m_walletTransactionsHistory;
    }
    [[nodiscard]] frame::ZVKReactiveProperty<bool>& ShowRateApp() noexcept { return m_showRateApp; }
    [[nodiscard]] frame::ZVKReactiveProperty<bool>& ClaimRunning() noexcept { return m_claimRunning; }
    [[nodiscard]] services::IPlayerManager& PlayerManager() const noexcept { return *m_playerManager; }
    // Whether the pending money reaches the minimum, compared in whole cents: a balance summed in floats
    // a hair below the minimum still reaches it.
    [[nodiscard]] static bool HasReachedMinimum(const backend::WalletDTO& a_wallet) noexcept;

    // Wallet and history
    void GetWalletDTO();
    void GetMyWalletTransactionsHistory();
    // History paging: the page asked next and whether a request may start.
    [[nodiscard]] std::int32_t WalletHistoryPage() const noexcept { return m_walletHistoryPage; }
    [[nodiscard]] bool CanRequestHistoryPage() const noexcept { return m_canRequestHistoryPage; }
    void SetCanRequestHistoryPage(bool a_can) noexcept { m_canRequestHistoryPage = a_can; }
    // Counts a full page received: the next request asks the following page.
    void NextHistoryPage() noexcept { ++m_walletHistoryPage; }

    // Information panel
    [[nodiscard]] bool InfoWalletHasBeenWatched() const;
    void SetInfoWalletAsWatched();

    // Actions
    void OnClickClaimMoney();
    void OnClickPlayAgain();
    void OnClickONGLinkButton();
    void Back();

    // Claim
    void SetClaimMoneyInfo(const ClaimSplit& a_split) noexcept { m_claimSplit = a_split; }
    [[nodiscard]] const ClaimSplit& ClaimMoneyInfo() const noexcept { return m_claimSplit; }
    // The confirmation's model over the chosen split and the logged player's e-mail address.
    [[nodiscard]] std::shared_ptr<store::ClaimMoneyModel> ClaimMoneyModel();
    // Sends the claim of the chosen split unless one is running.
    void SendClaim();
    // Raised when a claim fails, with the error text.
    void SetOnClaimFailed(std::function<void(const std::string&)> a_handler) { m_onClaimFailed = std::move(a_handler); }

    // Web claim: idle, as nothing sets the identifier.
    void SetUniversallyUniqueIdentifier(std::optional<std::string> a_identifier) {
        m_universallyUniqueIdentifier = std::move(a_identifier);
    }
    void TryToGetClaimedMoney();
    void ClaimMoneyIOS(float a_amount);

private:
    // One claim, kept until its outcome is known.
    struct ClaimCall {
        std::string m_clientRequestId;
        float m_donated{};
    };

    void OnHistoryPage(const backend::WalletTransactionsHistoryDTO& a_page);
    void OnClaimTaken();
    void OnClaimFailed(const std::string& a_error);

    frame::NavigateFrom m_navigateFrom;
    services::IAuthenticationManager& m_authenticationManager;
    std::shared_ptr<backend::IWalletGateway> m_walletGateway;
    std::shared_ptr<backend::IFiscalDataGateway> m_fiscalGateway;
    std::unique_ptr<services::IPlayerManager> m_playerManager;
    frame::ComplexLocalStorage<std::string> m_infoWalletLocalStorage;
    frame::ZVKReactiveProperty<backend::WalletDTO> m_walletInfo;
    frame::ZVKReactiveProperty<backend::WalletTransactionsHistoryDTO> m_walletTransactionsHistory;
    frame::ZVKReactiveProperty<bool> m_showRateApp;
    frame::ZVKReactiveProperty<bool> m_claimRunning{false};
    std::int32_t m_walletHistoryPage{0};
    bool m_canRequestHistoryPage{true};
    ClaimSplit m_claimSplit{};
    std::optional<ClaimCall> m_claimCall{};
    std::function<void(const std::string&)> m_onClaimFailed{[](const std::string&) {}};
    std::optional<std::string> m_universallyUniqueIdentifier{};
};

} // namespace store
