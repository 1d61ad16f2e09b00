/*
 * Builds event and screen-view hits through two factories, each filling only its own kind's
 * fields, and turns a hit into text according to that kind.
 */
#include "platform/analytics/AnalyticsHit.h"

#include <utility>

namespace platform {

AnalyticsHit AnalyticsHit::Event(std::string a_category, std::string a_action, std::optional<std::string> a_label,
                                 std::optional<int> a_value) {
    AnalyticsHit hit;
    hit.m_kind = Kind::Event;
    hit.m_category = std::move(a_category);
    hit.m_action = std::move(a_action);
    hit.m_label = std::move(a_label);
    hit.m_value = a_value;
    return hit;
}

AnalyticsHit AnalyticsHit::ScreenView(std::string a_screenName) {
    AnalyticsHit hit;
    hit.m_kind = Kind::ScreenView;
    hit.m_screenName = std::move(a_screenName);
    return hit;
}

std::string AnalyticsHit::Describe() const {
    if (m_kind == Kind::ScreenView) return "screen \"" + m_screenName + "\"";
    std::string text = "event category=\"" + m_category + "\" action=\"" + m_action + "\"";
    if (m_label) text += " label=\"" + *m_label + "\"";
    // Tests whether a value was set, not the number itself, so a value of 0 is still printed as
    // value=0.
    if (m_value) text += " value=" + std::to_string(*m_value);
    return text;
}

} // namespace platform
