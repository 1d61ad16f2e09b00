#pragma once

#include <string_view>

#include "backend/dto/notification/events/ZVKTransferMoneyEventData.h"
#include "services/notifications/kinds/FiscalStatusPanelNotification.h"

namespace backend {
class IWalletGateway;
}

namespace services {

// A money transfer to the player was settled (High): the stored player takes the new fiscal-data status,
// and a panel tells whether the transfer went through; its button marks the notice read and releases the
// queue.
//
//   queue.AddNotification(std::make_shared<ZVKTransferMoneyNotificationData>(data, NotificationType::EventServer,
//                         &session, navigator, walletGateway), DuplicatePolicy::Drop);
//
// Every dependency is observed and must outlive the notification. Main thread only.
class ZVKTransferMoneyNotificationData final
    : public FiscalStatusPanelNotification<ZVKTransferMoneyNotificationData, ZVKTransferMoneyEventData> {
public:
    static constexpr std::string_view LOG_NAME{"ZVKTransferMoneyNotificationData"};

    ZVKTransferMoneyNotificationData(ZVKTransferMoneyEventData a_data, services::NotificationType a_type,
                                     IAuthenticationManager* a_authenticationManager, frame::INavigator& a_navigator,
                                     backend::IWalletGateway& a_walletManager);

    void FillPanel(frame::NotificationPanelUIComponent& a_panel);

private:
    void OnPressed();

    backend::IWalletGateway& m_walletManager;
};

} // namespace services
