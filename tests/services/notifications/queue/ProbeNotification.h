#pragma once
// Test helper: a notification that writes what the queue does with it to a shared journal ("run A",
// "hide A", "show A", "screen A Home") and can finish itself when it runs or when a screen opens.

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "frame/navigation/LoadedScene.h"
#include "services/notifications/queue/ZVKNotificationBaseGeneric.h"

namespace services::test {

struct ProbeData {
    std::string m_text;
    [[nodiscard]] std::string ToString() const { return m_text; }
};

using Journal = std::vector<std::string>;

// When the probe calls Finished() by itself.
enum class ProbeFinish { WhenTold, WhenRun, OnScreenChange };

class ProbeNotification final : public ZVKNotificationBaseGeneric<ProbeData> {
public:
    ProbeNotification(std::string a_name, std::string a_text, NotificationPriority a_priority,
                      services::NotificationType a_type, frame::INavigator& a_navigator, Journal& a_journal,
                      ProbeFinish a_finish = ProbeFinish::WhenTold)
        : ZVKNotificationBaseGeneric(ProbeData{std::move(a_text)}, a_type, nullptr, a_navigator),
          m_name(std::move(a_name)), m_journal(a_journal), m_finish(a_finish) {
        m_priority = a_priority;
        SetDo([this](const ProbeData&) {
            m_journal.push_back("run " + m_name);
            if (m_finish == ProbeFinish::WhenRun) Finished();
        });
    }

    void Hide() override { m_journal.push_back("hide " + m_name); }
    void Show() override { m_journal.push_back("show " + m_name); }
    void Destroy() override { m_journal.push_back("destroy " + m_name); }
    void OnChangeViewFromGestor(const frame::LoadedScene*, const frame::LoadedScene& a_current) override {
        m_journal.push_back("screen " + m_name + " " + a_current.Route());
        if (m_finish == ProbeFinish::OnScreenChange) Finished();
    }

private:
    std::string m_name;
    Journal& m_journal;
    ProbeFinish m_finish;
};

} // namespace services::test
