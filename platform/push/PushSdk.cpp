/*
 * Gathers the app's handlers in a builder and later feeds them queued notifications, oldest first.
 * Open and Receive both pass through Enqueue, which numbers a notification and stores it with its
 * delivery kind; Dispatch takes entries off the front and gives each to Deliver. EndInit moves the
 * builder's contents into the SDK and sets m_started, which Dispatch checks before touching the
 * queue.
 */
#include "platform/push/PushSdk.h"

#include <exception>
#include <utility>

#include "engine/core/Log.h"

namespace platform::push {

// The builder ---------------------------------------------------------------------------------------------------

PushSdkBuilder::PushSdkBuilder(PushSdk& a_sdk, std::string a_applicationId)
    : m_sdk(a_sdk), m_applicationId(std::move(a_applicationId)) {}

PushSdkBuilder& PushSdkBuilder::HandleNotificationReceived(ReceivedHandler a_handler) {
    m_received = std::move(a_handler);
    return *this;
}

PushSdkBuilder& PushSdkBuilder::HandleNotificationOpened(OpenedHandler a_handler) {
    m_opened = std::move(a_handler);
    return *this;
}

PushSdkBuilder& PushSdkBuilder::InFocusDisplaying(PushInFocusDisplay a_display) {
    m_inFocusDisplay = a_display;
    return *this;
}

void PushSdkBuilder::EndInit() {
    m_sdk.Start(*this);
}

// The SDK -------------------------------------------------------------------------------------------------------

PushSdk::PushSdk(std::string a_userId) : m_userId(std::move(a_userId)) {}

// The builder holds a reference to this SDK, so the SDK must outlive it.
PushSdkBuilder PushSdk::StartInit(std::string a_applicationId) {
    return PushSdkBuilder(*this, std::move(a_applicationId));
}

// Moves the identifier and handlers out of the builder, so one builder serves for one EndInit.
void PushSdk::Start(PushSdkBuilder& a_builder) {
    m_applicationId = std::move(a_builder.m_applicationId);
    m_received = std::move(a_builder.m_received);
    m_opened = std::move(a_builder.m_opened);
    m_inFocusDisplay = a_builder.m_inFocusDisplay;
    m_started = true;
}

std::optional<PermissionSubscriptionState> PushSdk::GetPermissionSubscriptionState() const {
    if (!m_started) return std::nullopt;
    // Permission is reported as granted in every case; a non-empty user id alone decides whether
    // the device counts as subscribed.
    return PermissionSubscriptionState(true, PushSubscriptionStatus(m_userId, !m_userId.empty()));
}

int PushSdk::Open(nlohmann::ordered_json a_additionalData) {
    return Enqueue(Delivery::Opened, std::move(a_additionalData));
}

int PushSdk::Receive(nlohmann::ordered_json a_additionalData) {
    return Enqueue(Delivery::Received, std::move(a_additionalData));
}

int PushSdk::Enqueue(Delivery a_delivery, nlohmann::ordered_json a_additionalData) {
    // Both delivery kinds share one counter: an Open followed by a Receive gets ids 1 and 2.
    const int id = m_nextNotificationId++;
    m_queue.push_back(Queued{a_delivery, PushNotification(id, PushPayload(std::move(a_additionalData)))});
    return id;
}

std::size_t PushSdk::Dispatch() {
    if (!m_started) return 0;
    std::size_t delivered = 0;
    // Only what was queued before this call: a handler that opens another push sees it at the next one.
    for (std::size_t due = m_queue.size(); due > 0 && !m_queue.empty(); --due) {
        // Taken off the queue before delivery, because a handler may call Dispatch itself; if that
        // inner call drains the queue, the loop's empty check ends this one.
        const Queued queued = std::move(m_queue.front());
        m_queue.pop_front();
        Deliver(queued);
        // Counts a notification even when its handler threw or none was set.
        ++delivered;
    }
    return delivered;
}

void PushSdk::Deliver(const Queued& a_queued) {
    try {
        if (a_queued.m_delivery == Delivery::Opened) {
            if (m_opened) m_opened(PushOpenedResult(a_queued.m_notification));
            return;
        }
        // Raised before the handler runs, so a missing or throwing handler does not affect the
        // count.
        if (m_inFocusDisplay != PushInFocusDisplay::None) ++m_shownInFocus;
        if (m_received) m_received(a_queued.m_notification);
    } catch (const std::exception& a_error) {
        engine::Log::Error("Push SDK: a notification handler failed: " + std::string(a_error.what()));
    } catch (...) {
        engine::Log::Error("Push SDK: a notification handler failed");
    }
}

} // namespace platform::push
