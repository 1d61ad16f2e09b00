#pragma once

#include <optional>
#include <string>

namespace platform {

// One hit sent to the analytics service: an event (category, action, and a label and value when set) or
// a screen view (the screen's name). A plain copyable record.
class AnalyticsHit {
public:
    enum class Kind { Event, ScreenView };

    [[nodiscard]] static AnalyticsHit Event(std::string a_category, std::string a_action,
                                            std::optional<std::string> a_label, std::optional<int> a_value);
    [[nodiscard]] static AnalyticsHit ScreenView(std::string a_screenName);

    // Fields
    [[nodiscard]] Kind HitKind() const noexcept { return m_kind; }
    [[nodiscard]] const std::string& Category() const noexcept { return m_category; }
    [[nodiscard]] const std::string& Action() const noexcept { return m_action; }
    [[nodiscard]] const std::optional<std::string>& Label() const noexcept { return m_label; }
    [[nodiscard]] const std::optional<int>& Value() const noexcept { return m_value; }
    [[nodiscard]] const std::string& ScreenName() const noexcept { return m_screenName; }

    // The printed form: event category="Home" action="VisualPantHome" value=0, or screen "Home".
    // A label or value that was not set is left out.
    [[nodiscard]] std::string Describe() const;

    bool operator==(const AnalyticsHit&) const = default;

private:
    Kind m_kind{Kind::Event};
    std::string m_category;
    std::string m_action;
    std::optional<std::string> m_label{};
    std::optional<int> m_value{};
    std::string m_screenName;
};

} // namespace platform
