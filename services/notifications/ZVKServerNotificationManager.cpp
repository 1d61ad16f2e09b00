/*
 * Receives the relay's script messages and hands each one to the handler set for its code. While
 * subscribed, OnServerNotificationArrival unmasks the data text and passes it to Route, which
 * picks the record type and the handler by code; Deliver then parses the record and calls the
 * handler. Route's result decides whether the message is logged as handled or as an error.
 */
#include "services/notifications/ZVKServerNotificationManager.h"

#include <exception>
#include <stdexcept>
#include <utility>

#include "backend/gateways/ServerNotificationGateway.h"
#include "engine/core/Log.h"
#include "platform/backendsdk/BackendMessages.h"

namespace services {
namespace {

using Arrival = backend::IServerNotificationGateway::ServerNotificationArrival;

} // namespace

ZVKServerNotificationManager::ZVKServerNotificationManager(backend::BackendContext& a_context)
    : ZVKServerNotificationManager(std::make_shared<backend::ServerNotificationGateway>(a_context)) {}

ZVKServerNotificationManager::ZVKServerNotificationManager(
    std::shared_ptr<backend::IServerNotificationGateway> a_gateway)
    : m_gateway(std::move(a_gateway)) {
    // Every other method uses the relay without a null test, the destructor included, so a null
    // one must not get past this point.
    if (!m_gateway)
        throw std::invalid_argument("ZVKServerNotificationManager: give it a server-message relay, not null");
    TrackSubscribable(m_gateway);
}

// A relay shared with someone else may outlive this manager: it must not keep calling it.
ZVKServerNotificationManager::~ZVKServerNotificationManager() {
    // Runs whether or not UnsubscribeExtends was called before.
    m_gateway->OnServerNotificationArrival().Remove(
        Arrival::Bind<&ZVKServerNotificationManager::OnServerNotificationArrival>(*this));
}

void ZVKServerNotificationManager::SubscribeExtends() {
    // The removals build their binding anew, so the method and object named here must stay the
    // same as in the destructor and UnsubscribeExtends.
    m_gateway->OnServerNotificationArrival().Add(
        Arrival::Bind<&ZVKServerNotificationManager::OnServerNotificationArrival>(*this));
}

void ZVKServerNotificationManager::UnsubscribeExtends() {
    m_gateway->OnServerNotificationArrival().Remove(
        Arrival::Bind<&ZVKServerNotificationManager::OnServerNotificationArrival>(*this));
}

// What the server sends is outside input: a code this client does not know, or data that do not read,
// costs that one message and nothing more.
void ZVKServerNotificationManager::OnServerNotificationArrival(const platform::backendsdk::ScriptMessage& a_message) {
    // Taken before the try because the catch block logs it too.
    const std::string extCode = a_message.ExtCode();
    try {
        // Unmasking is inside the try, so its failure costs only this message as well.
        if (!Route(extCode, UnmaskNotificationJson(a_message.DataText()))) {
            engine::Log::Error("ServerNotification -> " + extCode);
            return;
        }
    } catch (const std::exception& a_error) {
        engine::Log::Error("ServerNotification -> " + extCode + ": " + a_error.what());
        return;
    }
    engine::Log::Message("<<<<<<<<< OnServerNotificationArrival: " + extCode);
}

// The record is parsed even when no handler is set, so bad data under a known code are still
// reported. For example, "TransferMoney" reads a ZVKTransferMoneyEventData and returns true, while
// "UsuariosDormidos" matches nothing here and returns false.
bool ZVKServerNotificationManager::Route(std::string_view a_extCode, std::string_view a_dataText) const {
    if (a_extCode == "ActivatedTapper")
        Deliver(a_dataText, m_onActivatedTapperArrival);
    else if (a_extCode == "FinishedParticipation")
        Deliver(a_dataText, m_onFinishedParticipationArrival);
    else if (a_extCode == "FinishedTapper")
        Deliver(a_dataText, m_onFinishedTapperArrival);
    else if (a_extCode == "InvitationValidated")
        Deliver(a_dataText, m_onRetryInvitationCodeArrival);
    else if (a_extCode == "TransferMoney")
        Deliver(a_dataText, m_onTransferMoneyArrival);
    else if (a_extCode == "FiscalDataValidation")
        Deliver(a_dataText, m_onFiscalDataVerificationArrival);
    else
        return false;
    return true;
}

} // namespace services
