#pragma once
// The push-notification SDK: started once with the push service's application identifier and the app's
// handlers, it delivers the notifications the device receives and those the player opens, and tells the
// push user id the service gave this installation.
//
//   sdk.StartInit(applicationId)
//       .HandleNotificationReceived([](const PushNotification&) {})
//       .HandleNotificationOpened(BindToLifetime(owner, [](const PushOpenedResult& a_opened) { … }))
//       .InFocusDisplaying(PushInFocusDisplay::None)
//       .EndInit();
//   sdk.Open({{"extCode", "FinishedTapper"}, {"data", text}});   // the platform side: a push was opened
//   sdk.Dispatch();                                              // each frame, PushSdkSystem does it
//
// Delivery: opened and received notifications are queued by the platform side and handed to the handlers
// at the next Dispatch, never inside Open or Receive; those that come before the set-up ended wait for it,
// as a push that launched the app waits for the app to start the SDK. What a handler throws is logged as
// an error and the next notification is delivered. The subscription state exists once the set-up ended.
// Lifetime: handlers that capture an owner which may die first must be bound to its lifetime. Main
// thread only.

#include <cstddef>
#include <deque>
#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/push/PushNotification.h"
#include "platform/push/PushSubscriptionState.h"

namespace platform::push {

// Whether a notification that arrives while the app is in front is shown.
enum class PushInFocusDisplay { None, InAppAlert, Notification };

class PushSdk;

// The set-up begun by PushSdk::StartInit; nothing takes effect before EndInit.
class PushSdkBuilder {
public:
    using ReceivedHandler = std::function<void(const PushNotification&)>;
    using OpenedHandler = std::function<void(const PushOpenedResult&)>;

    PushSdkBuilder& HandleNotificationReceived(ReceivedHandler a_handler);
    PushSdkBuilder& HandleNotificationOpened(OpenedHandler a_handler);
    PushSdkBuilder& InFocusDisplaying(PushInFocusDisplay a_display);
    void EndInit();

private:
    friend class PushSdk;
    PushSdkBuilder(PushSdk& a_sdk, std::string a_applicationId);

    PushSdk& m_sdk;
    std::string m_applicationId;
    ReceivedHandler m_received{};
    OpenedHandler m_opened{};
    PushInFocusDisplay m_inFocusDisplay{PushInFocusDisplay::InAppAlert};
};

class PushSdk {
public:
    // a_userId is the push user id the service gives this installation once the SDK is started.
    explicit PushSdk(std::string a_userId);
    PushSdk(const PushSdk&) = delete;
    PushSdk& operator=(const PushSdk&) = delete;

    // The app's side ---------------------------------------------------------------------------------------
    // A second set-up replaces the first one's identifier, handlers and display setting.
    [[nodiscard]] PushSdkBuilder StartInit(std::string a_applicationId);
    [[nodiscard]] bool IsStarted() const noexcept { return m_started; }
    [[nodiscard]] const std::string& ApplicationId() const noexcept { return m_applicationId; }
    [[nodiscard]] PushInFocusDisplay InFocusDisplaying() const noexcept { return m_inFocusDisplay; }
    // Absent until the set-up ended.
    [[nodiscard]] std::optional<PermissionSubscriptionState> GetPermissionSubscriptionState() const;

    // The platform's side ----------------------------------------------------------------------------------
    // The player opened a notification with this additional data; returns its notification id.
    int Open(nlohmann::ordered_json a_additionalData);
    // A notification with this additional data reached the device while the app is in front; returns its
    // notification id. Whether it is shown follows InFocusDisplaying.
    int Receive(nlohmann::ordered_json a_additionalData);
    // How many notifications the app's display setting let the device show while it was in front.
    [[nodiscard]] std::size_t ShownInFocusCount() const noexcept { return m_shownInFocus; }

    // Frame step -------------------------------------------------------------------------------------------
    // Hands what is queued to the handlers, once the set-up ended; returns how many it delivered.
    std::size_t Dispatch();

private:
    friend class PushSdkBuilder;

    enum class Delivery { Received, Opened };
    struct Queued {
        Delivery m_delivery{Delivery::Opened};
        PushNotification m_notification;
    };

    void Start(PushSdkBuilder& a_builder);
    int Enqueue(Delivery a_delivery, nlohmann::ordered_json a_additionalData);
    void Deliver(const Queued& a_queued);

    std::string m_userId;
    std::string m_applicationId{};
    PushSdkBuilder::ReceivedHandler m_received{};
    PushSdkBuilder::OpenedHandler m_opened{};
    PushInFocusDisplay m_inFocusDisplay{PushInFocusDisplay::InAppAlert};
    std::deque<Queued> m_queue{};
    std::size_t m_shownInFocus{};
    int m_nextNotificationId{1};
    bool m_started{};
};

} // namespace platform::push
