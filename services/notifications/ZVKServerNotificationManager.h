#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "backend/dto/notification/events/ZVKFiscalDataValidationEventData.h"
#include "backend/dto/notification/events/ZVKRetryInvitationCodeData.h"
#include "backend/dto/notification/events/ZVKTapperEventData.h"
#include "backend/dto/notification/events/ZVKTransferMoneyEventData.h"
#include "backend/dto/tapper/ZVKGameplayTapperParticipationDTO.h"
#include "engine/core/Lifetime.h"
#include "frame/subscription/Subscribable.h"
#include "services/notifications/IServerNotificationManager.h"
#include "services/notifications/NotificationDataText.h"

namespace backend {
class BackendContext;
class IServerNotificationGateway;
} // namespace backend

namespace platform::backendsdk {
class ScriptMessage;
}

namespace services {

// Turns the backend's script messages into typed server events: the message's masked data text is read
// into the record of its `extCode` and handed to that kind's handler.
//
//   ZVKServerNotificationManager serverManager(backendContext);
//   serverManager.SetOnFinishedTapperArrival([&](const ZVKFinishedTapperEventData& a_data) { … });
//   serverManager.Subscribe();   // the relay listens to the SDK, and this manager to the relay
//
// A message with an unknown code, or whose data do not read as its record, is logged as an error and
// dropped; it never reaches a handler, and nothing escapes into the SDK's dispatch. Identity type; main
// thread only.
class ZVKServerNotificationManager final : public frame::Subscribable, public IServerNotificationManager {
public:
    static constexpr std::string_view NOTIFICATION_JSON_MASK_TO_REPLACE{services::NOTIFICATION_JSON_MASK_TO_REPLACE};

    // With a new server-message relay of its own.
    explicit ZVKServerNotificationManager(backend::BackendContext& a_context);
    explicit ZVKServerNotificationManager(std::shared_ptr<backend::IServerNotificationGateway> a_gateway);
    ~ZVKServerNotificationManager() override;

    // Subscription: the relay first (Subscribable), then this manager on the relay's event.
    void SubscribeExtends() override;
    void UnsubscribeExtends() override;

    // The relay's event.
    void OnServerNotificationArrival(const platform::backendsdk::ScriptMessage& a_message);

    // Handlers ---------------------------------------------------------------------------------------------
    [[nodiscard]] const Handler<ZVKActivatedTapperEventData>& OnActivatedTapperArrival() const override {
        return m_onActivatedTapperArrival;
    }
    void SetOnActivatedTapperArrival(Handler<ZVKActivatedTapperEventData> a_handler) override {
        m_onActivatedTapperArrival = std::move(a_handler);
    }
    [[nodiscard]] const Handler<backend::ZVKGameplayTapperParticipationDTO>&
    OnFinishedParticipationArrival() const override {
        return m_onFinishedParticipationArrival;
    }
    void SetOnFinishedParticipationArrival(Handler<backend::ZVKGameplayTapperParticipationDTO> a_handler) override {
        m_onFinishedParticipationArrival = std::move(a_handler);
    }
    [[nodiscard]] const Handler<ZVKFinishedTapperEventData>& OnFinishedTapperArrival() const override {
        return m_onFinishedTapperArrival;
    }
    void SetOnFinishedTapperArrival(Handler<ZVKFinishedTapperEventData> a_handler) override {
        m_onFinishedTapperArrival = std::move(a_handler);
    }
    [[nodiscard]] const Handler<ZVKRetryInvitationCodeData>& OnRetryInvitationCodeArrival() const override {
        return m_onRetryInvitationCodeArrival;
    }
    void SetOnRetryInvitationCodeArrival(Handler<ZVKRetryInvitationCodeData> a_handler) override {
        m_onRetryInvitationCodeArrival = std::move(a_handler);
    }
    [[nodiscard]] const Handler<ZVKTransferMoneyEventData>& OnTransferMoneyArrival() const override {
        return m_onTransferMoneyArrival;
    }
    void SetOnTransferMoneyArrival(Handler<ZVKTransferMoneyEventData> a_handler) override {
        m_onTransferMoneyArrival = std::move(a_handler);
    }
    [[nodiscard]] const Handler<ZVKFiscalDataValidationEventData>& OnFiscalDataVerificationArrival() const override {
        return m_onFiscalDataVerificationArrival;
    }
    void SetOnFiscalDataVerificationArrival(Handler<ZVKFiscalDataValidationEventData> a_handler) override {
        m_onFiscalDataVerificationArrival = std::move(a_handler);
    }

    [[nodiscard]] const engine::Lifetime& GetLifetime() const noexcept { return m_lifetime; }

private:
    // Reads and hands on a message of a known code; false for a code that is not a server event.
    [[nodiscard]] bool Route(std::string_view a_extCode, std::string_view a_dataText) const;
    template <typename T> static void Deliver(std::string_view a_dataText, const Handler<T>& a_handler) {
        const T record = ParseNotificationData<T>(a_dataText);
        // A copy: the handler may set another in its place while it runs.
        const Handler<T> handler = a_handler;
        if (handler) handler(record);
    }

    Handler<ZVKActivatedTapperEventData> m_onActivatedTapperArrival{};
    Handler<backend::ZVKGameplayTapperParticipationDTO> m_onFinishedParticipationArrival{};
    Handler<ZVKFinishedTapperEventData> m_onFinishedTapperArrival{};
    Handler<ZVKRetryInvitationCodeData> m_onRetryInvitationCodeArrival{};
    Handler<ZVKTransferMoneyEventData> m_onTransferMoneyArrival{};
    Handler<ZVKFiscalDataValidationEventData> m_onFiscalDataVerificationArrival{};
    std::shared_ptr<backend::IServerNotificationGateway> m_gateway;
    engine::Lifetime m_lifetime{};
};

} // namespace services
