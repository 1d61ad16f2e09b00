/*
 * Starts the push SDK, registers the device's push user id with the backend and turns opened
 * pushes into events. An opened push goes from the SDK callback to HandleNotificationOpened, which
 * pulls the code and the data out of the payload, unmasks the data and passes both to
 * EvaluateExCode, where the code selects the event to raise. The push user id takes another path:
 * a routine started with the SDK logs it frame by frame, while RegisterPushes reads it once, when
 * called, and sends it through the gateway. Both read the SDK's subscription state and stop when
 * there is none.
 */
#include "services/notifications/ZVKPushNotificationManager.h"

#include <exception>
#include <stdexcept>
#include <utility>

#include "backend/gateways/IPushNotificationGateway.h"
#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineWaits.h"
#include "engine/device/Device.h"
#include "platform/push/PushSdk.h"

namespace services {
namespace {

// The value's text as the payload prints it: a text as itself, anything else as JSON.
std::string PrintedText(const nlohmann::ordered_json& a_value) {
    // The two cases differ because dump() would quote a text: the string abc comes out as abc, not
    // "abc", while an object such as {"a":1} comes out as its JSON.
    return a_value.is_string() ? a_value.get<std::string>() : a_value.dump();
}

// Reports the push user id each frame until it is a full one; it changes nothing else. No id at all means
// the service has not given one, and the watch ends rather than asking every frame for the whole run.
engine::Routine WatchPushUserId(const platform::push::PushSdk& a_sdk) {
    // Tested once before the loop so that a missing state at the start is logged; a state that
    // goes missing later ends the watch silently.
    if (!a_sdk.GetPermissionSubscriptionState()) {
        engine::Log::Message("nulaco");
        co_return;
    }
    while (true) {
        // Read again on every pass, since an old state would keep showing the old id. The
        // reference to the id below is valid only while this pass's state lives.
        const auto state = a_sdk.GetPermissionSubscriptionState();
        if (!state) co_return;
        const std::string& userId = state->SubscriptionStatus().UserId();
        engine::Log::Message("<<<<<<<<<<< CO_StartService: currentUserId" + userId);
        // A dash marks the id as full: "ab-cd" ends the watch, "abcd" is looked at again next
        // frame, and an empty id ends it at once.
        if (userId.empty() || userId.find('-') != std::string::npos) co_return;
        // Hands control back until the frame ends; without it the loop would spin and block the
        // main thread.
        co_await engine::wait::EndOfFrame{};
    }
}

} // namespace

ZVKPushNotificationManager::ZVKPushNotificationManager(platform::push::PushSdk& a_sdk,
                                                       std::shared_ptr<backend::IPushNotificationGateway> a_gateway,
                                                       std::string a_pushApplicationId,
                                                       engine::Component* a_routineHost)
    : m_sdk(a_sdk), m_pushNotificationGateway(std::move(a_gateway)),
      m_pushApplicationId(std::move(a_pushApplicationId)), m_routineHost(a_routineHost) {
    // Checked here once, so RegisterPushBackend can use the gateway without a null test.
    if (!m_pushNotificationGateway)
        throw std::invalid_argument("ZVKPushNotificationManager: give it a push-registration gateway, not null");
}

// The push service --------------------------------------------------------------------------------------------

void ZVKPushNotificationManager::InitializePushes() {
    // The handlers and the display mode belong to one chain, closed by EndInit. The opened-push
    // callback captures this manager, so it is bound to m_lifetime.
    m_sdk.StartInit(m_pushApplicationId)
        .HandleNotificationReceived([](const platform::push::PushNotification&) {})
        .HandleNotificationOpened(engine::BindToLifetime(
            m_lifetime,
            [this](const platform::push::PushOpenedResult& a_opened) { HandleNotificationOpened(a_opened); }))
        .InFocusDisplaying(platform::push::PushInFocusDisplay::None)
        .EndInit();
    // Comes after EndInit because the watch begins by reading the SDK's state. The routine
    // receives the SDK and not this manager, and its handle is dropped, so nothing here stops it.
    if (m_routineHost != nullptr && !m_routineHost->IsDestroyed())
        (void)m_routineHost->StartRoutine(WatchPushUserId(m_sdk));
}

void ZVKPushNotificationManager::RegisterPushes() {
    // Kept in a local for the whole call, as pushId refers into it while it is logged and
    // registered.
    const auto state = m_sdk.GetPermissionSubscriptionState();
    if (!state) {
        engine::Log::Message("nulaco");
        return;
    }
    const std::string& pushId = state->SubscriptionStatus().UserId();
    engine::Log::Message("<<<<<<<<<<< RegisterPushes: currentUserId" + pushId);
    RegisterPushBackend(pushId, ProviderName(engine::Device::Platform()));
}

void ZVKPushNotificationManager::SetBadgeNotifications(int /*a_count*/) {}

std::string_view ZVKPushNotificationManager::ProviderName(engine::DevicePlatform a_platform) {
    switch (a_platform) {
    case engine::DevicePlatform::IOS:
        return "IOS";
    case engine::DevicePlatform::Android:
        return "FCM";
    }
    // Reached only by a value outside the two cases above; the provider name is then empty.
    return {};
}

// The answer only reaches the log, so it needs nothing of this manager.
void ZVKPushNotificationManager::RegisterPushBackend(const std::string& a_pushId, std::string_view a_providerName) {
    engine::Log::Message(a_pushId);
    m_pushNotificationGateway->Register(
        a_pushId, std::string(a_providerName),
        [](const std::string& a_registrationId) {
            engine::Log::Message("RegisterPushBackend: registered " + a_registrationId);
        },
        [](const std::string& a_error) { engine::Log::Message("RegisterPushBackend: refused " + a_error); });
}

// Opened pushes -----------------------------------------------------------------------------------------------

void ZVKPushNotificationManager::HandleNotificationOpened(const platform::push::PushOpenedResult& a_opened) {
    const platform::push::PushNotification& notification = a_opened.Notification();
    const nlohmann::ordered_json& additionalData = notification.Payload().AdditionalData();
    const auto data = additionalData.find("data");
    // A push without data, or with null data, is only logged below, whatever its code. This holds
    // for "UsuariosDormidos" too, although its event carries no data.
    if (data != additionalData.end() && !data->is_null()) {
        const auto extCode = additionalData.find("extCode");
        const std::string code =
            extCode != additionalData.end() && !extCode->is_null() ? PrintedText(*extCode) : std::string();
        try {
            // Unmasking, parsing and the event handlers all run inside this try, so an exception
            // from any of them does not reach the SDK's callback.
            EvaluateExCode(code, UnmaskNotificationJson(PrintedText(*data)));
        } catch (const std::exception& a_error) {
            engine::Log::Error(a_error.what());
        }
    }
    engine::Log::Message("<<<<<<<<< HandleNotificationOpened: " + std::to_string(notification.AndroidNotificationId()));
}

void ZVKPushNotificationManager::EvaluateExCode(std::string_view a_extCode, std::string_view a_dataWithQuotes) {
    engine::Log::Message("a_extCode: " + std::string(a_extCode) +
                         " a_dataWithQuotes: " + std::string(a_dataWithQuotes));
    // The data are parsed before Raise is called, so data that do not read raise no event.
    // "UsuariosDormidos" never parses its data.
    if (a_extCode == "ActivatedTapper")
        m_onClickedFromNewGame.Raise(ParseNotificationData<ZVKActivatedTapperEventData>(a_dataWithQuotes));
    else if (a_extCode == "FinishedTapper")
        m_onClickedFromFinishedTapper.Raise(ParseNotificationData<ZVKFinishedTapperEventData>(a_dataWithQuotes));
    else if (a_extCode == "UsuariosDormidos")
        m_onPlayerReturn.Raise();
    else if (a_extCode != "InvitationValidated")
        engine::Log::Message("No se ha encontrado nada");
}

} // namespace services
