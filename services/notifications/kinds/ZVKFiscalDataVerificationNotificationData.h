#pragma once

#include <string_view>

#include "backend/dto/notification/events/ZVKFiscalDataValidationEventData.h"
#include "services/notifications/kinds/FiscalStatusPanelNotification.h"

namespace backend {
class IFiscalDataGateway;
}

namespace services {

// The backend checked the player's fiscal data (High): the stored player takes the new status, and a
// panel leads to the wallet when the data were accepted or back to the fiscal-data form when not; its
// button marks the notice read and releases the queue.
//
//   queue.AddNotification(std::make_shared<ZVKFiscalDataVerificationNotificationData>(data,
//                         NotificationType::EventServer, &session, navigator, fiscalDataGateway),
//                         DuplicatePolicy::Drop);
//
// Every dependency is observed and must outlive the notification. Main thread only.
class ZVKFiscalDataVerificationNotificationData final
    : public FiscalStatusPanelNotification<ZVKFiscalDataVerificationNotificationData,
                                           ZVKFiscalDataValidationEventData> {
public:
    static constexpr std::string_view LOG_NAME{"ZVKFiscalDataVerificationNotificationData"};

    ZVKFiscalDataVerificationNotificationData(ZVKFiscalDataValidationEventData a_data,
                                              services::NotificationType a_type,
                                              IAuthenticationManager* a_authenticationManager,
                                              frame::INavigator& a_navigator,
                                              backend::IFiscalDataGateway& a_fiscalDataGateway);

    void FillPanel(frame::NotificationPanelUIComponent& a_panel);

private:
    void OnPressed();

    backend::IFiscalDataGateway& m_fiscalDataGateway;
};

} // namespace services
