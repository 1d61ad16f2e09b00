/*
 * Shows whether a money transfer went through and handles the panel's button. FillPanel and
 * OnPressed both read Data().Success(): it chooses the title, text and colour, and later decides
 * whether the transfer is counted in analytics. The press removes the panel, releases the queue
 * and reports the notice read for either outcome.
 */
#include "services/notifications/kinds/ZVKTransferMoneyNotificationData.h"

#include <utility>

#include "backend/gateways/IWalletGateway.h"
#include "frame/analytics/MyAnalytics.h"
#include "frame/localization/ZVKLocalizationService.h"

namespace services {

ZVKTransferMoneyNotificationData::ZVKTransferMoneyNotificationData(ZVKTransferMoneyEventData a_data,
                                                                   services::NotificationType a_type,
                                                                   IAuthenticationManager* a_authenticationManager,
                                                                   frame::INavigator& a_navigator,
                                                                   backend::IWalletGateway& a_walletManager)
    : FiscalStatusPanelNotification(std::move(a_data), a_type, a_authenticationManager, a_navigator),
      m_walletManager(a_walletManager) {}

void ZVKTransferMoneyNotificationData::FillPanel(frame::NotificationPanelUIComponent& a_panel) {
    using frame::ZVKLocalizationService;
    // Read once so that title, text and colour agree: true gives Common_Good in green, false gives
    // Common_Ups in red, with the same button and sound.
    const bool success = Data().Success();
    a_panel.InitNotification(
        ZVKLocalizationService::GetTextByKey(success ? "Common_Good" : "Common_Ups"), "",
        ZVKLocalizationService::GetTextByKey(success ? "Wallet_NotificationSuccesInfo"
                                                     : "Wallet_NotificationErrorInfo"),
        ZVKLocalizationService::GetTextByKey("Common_Ok"), [this] { OnPressed(); },
        frame::NotificationStyle(success ? frame::TitleColors::Green : frame::TitleColors::Red,
                                 frame::ButtonColors::White),
        nullptr, frame::SoundType::Default);
}

// Runs through the this pointer captured in FillPanel, so the notification must still exist when
// the button is pressed.
void ZVKTransferMoneyNotificationData::OnPressed() {
    if (Data().Success()) frame::MyAnalytics::Wallet()[frame::WalletAction::NumeroDeTransferenciasOk].Send();
    DestroyPanel();
    Finished();
    m_walletManager.MoneyTransferNotificationRead(Data().MoneyTransferId(), nullptr, nullptr);
}

} // namespace services
