/*
 * Holds the construction and printing that the tournament events share; each derived event passes
 * its own prefix to PrintedText.
 */
#include "backend/dto/notification/events/ZVKTapperEventData.h"

#include <utility>

#include "backend/dto/notification/events/EventDataText.h"

namespace services {

ZVKTapperEventData::ZVKTapperEventData(std::string a_currentTapperId, std::string a_pendingTapperId,
                                       bool a_pendingResults)
    : m_currentTapperId(std::move(a_currentTapperId)), m_pendingTapperId(std::move(a_pendingTapperId)),
      m_pendingResults(a_pendingResults) {}

// The prefix brings its own underscore, so none is added after it: ids a and b with results
// pending give ActivatedTapperResponse_a_b_True.
std::string ZVKTapperEventData::PrintedText(std::string_view a_prefix) const {
    std::string text(a_prefix);
    text += m_currentTapperId;
    text += '_';
    text += m_pendingTapperId;
    text += '_';
    text += EventDataFlagText(m_pendingResults);
    return text;
}

} // namespace services
