#pragma once
// What the push SDK hands the app about one notification: its platform id and its payload's additional
// data (a map from text to value), and, for an opened one, the notification that was opened.
//
//   sdk.Open({{"extCode", "FinishedTapper"}, {"data", maskedText}});
//   … in the opened handler:
//   const nlohmann::ordered_json& data = a_result.Notification().Payload().AdditionalData();
//
// Plain copyable records; main thread.

#include <utility>

#include <nlohmann/json.hpp>

namespace platform::push {

class PushPayload {
public:
    PushPayload() = default;
    // Anything but an object reads as no additional data.
    explicit PushPayload(nlohmann::ordered_json a_additionalData)
        : m_additionalData(a_additionalData.is_object() ? std::move(a_additionalData)
                                                        : nlohmann::ordered_json::object()) {}

    // Always an object, empty when the notification carried none.
    [[nodiscard]] const nlohmann::ordered_json& AdditionalData() const noexcept { return m_additionalData; }

private:
    nlohmann::ordered_json m_additionalData{nlohmann::ordered_json::object()};
};

class PushNotification {
public:
    PushNotification(int a_androidNotificationId, PushPayload a_payload)
        : m_androidNotificationId(a_androidNotificationId), m_payload(std::move(a_payload)) {}

    [[nodiscard]] int AndroidNotificationId() const noexcept { return m_androidNotificationId; }
    [[nodiscard]] const PushPayload& Payload() const noexcept { return m_payload; }

private:
    int m_androidNotificationId{};
    PushPayload m_payload;
};

class PushOpenedResult {
public:
    explicit PushOpenedResult(PushNotification a_notification) : m_notification(std::move(a_notification)) {}

    [[nodiscard]] const PushNotification& Notification() const noexcept { return m_notification; }

private:
    PushNotification m_notification;
};

} // namespace platform::push
