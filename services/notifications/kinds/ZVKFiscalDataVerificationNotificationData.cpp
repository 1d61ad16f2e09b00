/*
 * Shows the outcome of a fiscal-data check in a panel and, on its button, takes the player on to
 * the matching screen. FillPanel chooses the texts from Data().Validated(), and OnPressed reads
 * the same flag again to choose the route, so the two branches must stay in step.
 */
#include "services/notifications/kinds/ZVKFiscalDataVerificationNotificationData.h"

#include <string>
#include <utility>

#include "backend/gateways/IFiscalDataGateway.h"
#include "engine/core/Concatenate.h"
#include "frame/analytics/MyAnalytics.h"
#include "frame/localization/ZVKLocalizationService.h"
#include "frame/navigation/INavigator.h"

namespace services {

namespace {
std::string Text(std::string_view a_key) {
    return frame::ZVKLocalizationService::GetTextByKey(a_key);
}
} // namespace

ZVKFiscalDataVerificationNotificationData::ZVKFiscalDataVerificationNotificationData(
    ZVKFiscalDataValidationEventData a_data, services::NotificationType a_type,
    IAuthenticationManager* a_authenticationManager, frame::INavigator& a_navigator,
    backend::IFiscalDataGateway& a_fiscalDataGateway)
    : FiscalStatusPanelNotification(std::move(a_data), a_type, a_authenticationManager, a_navigator),
      m_fiscalDataGateway(a_fiscalDataGateway) {}

// The button keeps a plain this pointer, so the notification has to live as long as the panel can
// be pressed.
void ZVKFiscalDataVerificationNotificationData::FillPanel(frame::NotificationPanelUIComponent& a_panel) {
    const frame::NotificationStyle style(frame::TitleColors::Green, frame::ButtonColors::White);
    // Accepted data leave the second text empty; rejected data spread the message over two keys.
    if (Data().Validated())
        a_panel.InitNotification(
            Text("ClaimMoney_FiscalDataVerify_Title"), "", Text("ClaimMoney_FiscalDataVerify_Text"),
            Text("ClaimMoney_FiscalDataVerify_Btn"), [this] { OnPressed(); }, style, nullptr,
            frame::SoundType::Default);
    else
        a_panel.InitNotification(
            Text("Common_Ups"), engine::Concatenate("\n", Text("ClaimMoney_TextMistake1")),
            engine::Concatenate("\n", Text("ClaimMoney_TextMistake2")), Text("Common_GoToFiscalData"),
            [this] { OnPressed(); }, style, nullptr, frame::SoundType::Default);
}

void ZVKFiscalDataVerificationNotificationData::OnPressed() {
    if (Data().Validated()) {
        m_navigator.Wallet(frame::NavigateFrom::Home);
    } else {
        // Only the rejected case is counted here.
        frame::MyAnalytics::Wallet()[frame::WalletAction::TapOkRevisionFallidaDatos].Send();
        m_navigator.FiscalData(frame::FiscalDataNavigateFrom::Wallet);
    }
    DestroyPanel();
    m_fiscalDataGateway.FiscalDataNotificationRead(Data().FiscalDataId(), nullptr, nullptr);
    // Comes after the last use of Data() and the gateway, so nothing here needs the notification
    // once the queue is released.
    Finished();
}

} // namespace services
