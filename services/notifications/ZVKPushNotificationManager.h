#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "backend/dto/notification/events/ZVKRetryInvitationCodeData.h"
#include "backend/dto/notification/events/ZVKTapperEventData.h"
#include "engine/core/Event.h"
#include "engine/core/Lifetime.h"
#include "engine/device/DeviceInfo.h"
#include "services/notifications/NotificationDataText.h"
#include "services/notifications/ZVKIPushNotificationManager.h"

namespace backend {
class IPushNotificationGateway;
}

namespace engine {
class Component;
}

namespace platform::push {
class PushOpenedResult;
class PushSdk;
} // namespace platform::push

namespace services {

// The push service's side of the app: it starts the push SDK, turns opened pushes into typed events by their
// `extCode`, and registers the device's push user id with the backend.
//
//   ZVKPushNotificationManager pushes(pushSdk, std::make_shared<backend::PushNotificationGateway>(context),
//                                     pushApplicationId, &defaultComponent);
//   pushes.InitializePushes();
//   pushes.OnClickedFromFinishedTapper().Add(handler);
//
// A push is shown by nothing while the app is in front. An opened push whose data do not read, or whose
// handler throws, is logged as an error and dropped. The routine host is the app's default component, on
// which the start-up watch of the push user id runs; without one the watch is skipped. The SDK and the host
// must outlive the manager. Identity type; main thread only.
class ZVKPushNotificationManager final : public ZVKIPushNotificationManager {
public:
    static constexpr std::string_view NOTIFICATION_JSON_MASK_TO_REPLACE{services::NOTIFICATION_JSON_MASK_TO_REPLACE};

    ZVKPushNotificationManager(platform::push::PushSdk& a_sdk,
                               std::shared_ptr<backend::IPushNotificationGateway> a_gateway,
                               std::string a_pushApplicationId, engine::Component* a_routineHost);
    ~ZVKPushNotificationManager() override = default;

    // The push service --------------------------------------------------------------------------------------
    // Starts the SDK with the environment's push application id, the opened-push handler and no in-focus
    // display; then watches, on the routine host, for the push user id the service gives the installation.
    void InitializePushes() override;
    // Registers the push user id with the backend under the platform's provider name; the answer is logged.
    void RegisterPushes() override;
    // The badge is not used.
    void SetBadgeNotifications(int a_count) override;

    // "IOS" on iPhone, "FCM" on Android.
    [[nodiscard]] static std::string_view ProviderName(engine::DevicePlatform a_platform);

    // Opened pushes -----------------------------------------------------------------------------------------
    void HandleNotificationOpened(const platform::push::PushOpenedResult& a_opened);
    // Acts on an opened push's code and unmasked data text.
    void EvaluateExCode(std::string_view a_extCode, std::string_view a_dataWithQuotes);

    [[nodiscard]] engine::EventSink<const ZVKFinishedTapperEventData&> OnClickedFromFinishedTapper() override {
        return m_onClickedFromFinishedTapper.Sink();
    }
    [[nodiscard]] engine::EventSink<const ZVKActivatedTapperEventData&> OnClickedFromNewGame() override {
        return m_onClickedFromNewGame.Sink();
    }
    [[nodiscard]] engine::EventSink<const ZVKRetryInvitationCodeData&> OnClickedRetryInvitationCode() override {
        return m_onClickedRetryInvitationCode.Sink();
    }
    [[nodiscard]] engine::EventSink<> OnPlayerReturn() override { return m_onPlayerReturn.Sink(); }

private:
    void RegisterPushBackend(const std::string& a_pushId, std::string_view a_providerName);

    platform::push::PushSdk& m_sdk;
    std::shared_ptr<backend::IPushNotificationGateway> m_pushNotificationGateway;
    std::string m_pushApplicationId;
    engine::Component* m_routineHost{};
    engine::Event<const ZVKFinishedTapperEventData&> m_onClickedFromFinishedTapper{};
    engine::Event<const ZVKActivatedTapperEventData&> m_onClickedFromNewGame{};
    engine::Event<const ZVKRetryInvitationCodeData&> m_onClickedRetryInvitationCode{};
    engine::Event<> m_onPlayerReturn{};
    engine::Lifetime m_lifetime{};
};

} // namespace services
