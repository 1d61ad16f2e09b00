/*
 * Stores the label and value on the event, then reports that same event.
 */
#include "frame/analytics/Analytic.h"

#include "frame/analytics/AnalyticManager.h"

namespace frame {

void Analytic::Send(std::optional<std::string> a_label, int a_value) {
    m_label = std::move(a_label);
    m_value = a_value;
    AnalyticManager::Report(*this);
}

} // namespace frame
