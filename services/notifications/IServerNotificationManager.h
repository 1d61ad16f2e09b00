#pragma once

#include <functional>

namespace backend {
class ZVKGameplayTapperParticipationDTO;
}

namespace services {

class ZVKActivatedTapperEventData;
class ZVKFinishedTapperEventData;
class ZVKRetryInvitationCodeData;
class ZVKTransferMoneyEventData;
class ZVKFiscalDataValidationEventData;

// The typed events of the backend's script messages: one settable handler per kind of server event,
// called with the event's record once the message has been read.
//
//   serverManager.SetOnFinishedTapperArrival([this](const ZVKFinishedTapperEventData& a_data) { Queue(a_data); });
//
// Setting a handler replaces the one before; an empty handler drops that kind's events. Main thread only.
class IServerNotificationManager {
public:
    template <typename T> using Handler = std::function<void(const T&)>;

    virtual ~IServerNotificationManager() = default;
    IServerNotificationManager(const IServerNotificationManager&) = delete;
    IServerNotificationManager& operator=(const IServerNotificationManager&) = delete;

    [[nodiscard]] virtual const Handler<ZVKActivatedTapperEventData>& OnActivatedTapperArrival() const = 0;
    virtual void SetOnActivatedTapperArrival(Handler<ZVKActivatedTapperEventData> a_handler) = 0;
    [[nodiscard]] virtual const Handler<backend::ZVKGameplayTapperParticipationDTO>&
    OnFinishedParticipationArrival() const = 0;
    virtual void SetOnFinishedParticipationArrival(Handler<backend::ZVKGameplayTapperParticipationDTO> a_handler) = 0;
    [[nodiscard]] virtual const Handler<ZVKFinishedTapperEventData>& OnFinishedTapperArrival() const = 0;
    virtual void SetOnFinishedTapperArrival(Handler<ZVKFinishedTapperEventData> a_handler) = 0;
    [[nodiscard]] virtual const Handler<ZVKRetryInvitationCodeData>& OnRetryInvitationCodeArrival() const = 0;
    virtual void SetOnRetryInvitationCodeArrival(Handler<ZVKRetryInvitationCodeData> a_handler) = 0;
    [[nodiscard]] virtual const Handler<ZVKTransferMoneyEventData>& OnTransferMoneyArrival() const = 0;
    virtual void SetOnTransferMoneyArrival(Handler<ZVKTransferMoneyEventData> a_handler) = 0;
    [[nodiscard]] virtual const Handler<ZVKFiscalDataValidationEventData>& OnFiscalDataVerificationArrival() const = 0;
    virtual void SetOnFiscalDataVerificationArrival(Handler<ZVKFiscalDataValidationEventData> a_handler) = 0;

protected:
    IServerNotificationManager() = default;
};

} // namespace services
