#pragma once
// The device's standing with the push service: whether the user allows notifications, and the
// subscription with the push user id the service gave this installation.
//
//   if (const auto state = sdk.GetPermissionSubscriptionState()) Register(state->SubscriptionStatus().UserId());
//
// Plain copyable records; main thread.

#include <string>
#include <utility>

namespace platform::push {

class PushSubscriptionStatus {
public:
    PushSubscriptionStatus() = default;
    PushSubscriptionStatus(std::string a_userId, bool a_subscribed)
        : m_userId(std::move(a_userId)), m_subscribed(a_subscribed) {}

    // Empty until the service has given the installation its id.
    [[nodiscard]] const std::string& UserId() const noexcept { return m_userId; }
    [[nodiscard]] bool Subscribed() const noexcept { return m_subscribed; }

private:
    std::string m_userId;
    bool m_subscribed{};
};

class PermissionSubscriptionState {
public:
    PermissionSubscriptionState(bool a_permissionGranted, PushSubscriptionStatus a_subscription)
        : m_permissionGranted(a_permissionGranted), m_subscription(std::move(a_subscription)) {}

    [[nodiscard]] bool PermissionGranted() const noexcept { return m_permissionGranted; }
    [[nodiscard]] const PushSubscriptionStatus& SubscriptionStatus() const noexcept { return m_subscription; }

private:
    bool m_permissionGranted{};
    PushSubscriptionStatus m_subscription;
};

} // namespace platform::push
