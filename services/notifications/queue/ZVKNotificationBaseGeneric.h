#pragma once

#include <concepts>
#include <functional>
#include <string>
#include <utility>

#include "services/notifications/queue/ZVKNotificationBase.h"

namespace frame {
class INavigator;
}

namespace services {

class IAuthenticationManager;

// A notification over one server event's data: it runs the action its concrete class chose once, and it
// is the same notice as any other whose data print the same text.
//
//   class Results final : public ZVKNotificationBaseGeneric<ZVKFinishedTapperEventData> {
//   public:
//       Results(DataType a_data, NotificationType a_type, IAuthenticationManager* a_auth, INavigator& a_navigator)
//           : ZVKNotificationBaseGeneric(std::move(a_data), a_type, a_auth, a_navigator) {
//           m_priority = NotificationPriority::High;
//           SetDo([this](const DataType& a_event) { Open(a_event); });
//       }
//   };
//
// The authentication manager is the session's (it tells whether a player is logged in); it is observed,
// and must outlive the notification. Identity type; main thread only.
template <typename T>
requires requires(const T& a_data) {
    { a_data.ToString() } -> std::convertible_to<std::string>;
}
class ZVKNotificationBaseGeneric : public ZVKNotificationBase {
public:
    using DataType = T;
    using Action = std::function<void(const T&)>;

    // Running --------------------------------------------------------------------------------------------------
    // Runs the action with the data the first time only. The flag is set before the action runs, so an
    // action that throws, or that reaches the queue again, still counts as run.
    void Execute() override {
        if (m_isExecuted) return;
        m_isExecuted = true;
        if (m_do) m_do(m_data);
    }
    // Tells the queue, when it is listening, that this notification no longer holds the screen.
    void Finished() override {
        if (m_onFinished) m_onFinished(*this);
    }
    [[nodiscard]] bool IsExecuted() const noexcept { return m_isExecuted; }

    // Reading --------------------------------------------------------------------------------------------------
    [[nodiscard]] const T& Data() const noexcept { return m_data; }
    // The data's printed text.
    [[nodiscard]] std::string Hash() const override { return m_data.ToString(); }

    [[nodiscard]] const Action& Do() const noexcept { return m_do; }
    void SetDo(Action a_do) { m_do = std::move(a_do); }
    [[nodiscard]] const FinishedHandler& OnFinished() const override { return m_onFinished; }
    void SetOnFinished(FinishedHandler a_handler) override { m_onFinished = std::move(a_handler); }

protected:
    ZVKNotificationBaseGeneric(T a_data, services::NotificationType a_notificationType,
                               IAuthenticationManager* a_authenticationManager, frame::INavigator& a_navigator)
        : m_navigator(a_navigator), m_authenticationManager(a_authenticationManager), m_data(std::move(a_data)) {
        m_notificationType = a_notificationType;
    }

    // Chooses the action once, by where the notification came from: a_fromEventServer for a live server
    // message, a_fromPushClicked for an opened push.
    template <typename Kind>
    void SetDoByOrigin(Kind& a_kind, void (Kind::*a_fromEventServer)(const T&),
                       void (Kind::*a_fromPushClicked)(const T&)) {
        const auto chosen =
            m_notificationType == services::NotificationType::EventServer ? a_fromEventServer : a_fromPushClicked;
        SetDo([&a_kind, chosen](const T& a_event) { (a_kind.*chosen)(a_event); });
    }

    frame::INavigator& m_navigator;
    IAuthenticationManager* m_authenticationManager{};

private:
    bool m_isExecuted{};
    T m_data;
    Action m_do{};
    FinishedHandler m_onFinished{};
};

} // namespace services
