#pragma once

#include <optional>
#include <string>
#include <utility>

namespace frame {

// One analytics event: a category and an action fixed when it is made, and the label and value of its
// last send.
//
//   MyAnalytics::Home()[HomeAction::DeviceModel].Send(engine::Device::Model());
//   MyAnalytics::Torneo()[TorneoAction::EndGame].Send();                 // no label, value 0
//
// The events of the tables are shared, so the label and value of a send stay on the object until the
// next one. Sending never fails for the caller: a failure is written to the log. Main thread only.
class Analytic {
public:
    Analytic(std::string a_category, std::string a_action)
        : m_category(std::move(a_category)), m_action(std::move(a_action)) {}

    // Sending. No label leaves the hit without one; an empty label is sent as empty.
    void Send(std::optional<std::string> a_label = std::nullopt, int a_value = 0);

    // Fields
    [[nodiscard]] const std::string& Category() const noexcept { return m_category; }
    [[nodiscard]] const std::string& Action() const noexcept { return m_action; }
    [[nodiscard]] const std::optional<std::string>& Label() const noexcept { return m_label; }
    [[nodiscard]] int Value() const noexcept { return m_value; }

    void SetCategory(std::string a_category) { m_category = std::move(a_category); }
    void SetAction(std::string a_action) { m_action = std::move(a_action); }
    void SetLabel(std::optional<std::string> a_label) { m_label = std::move(a_label); }
    void SetValue(int a_value) noexcept { m_value = a_value; }

private:
    std::string m_category;
    std::string m_action;
    std::optional<std::string> m_label{};
    int m_value{};
};

} // namespace frame
