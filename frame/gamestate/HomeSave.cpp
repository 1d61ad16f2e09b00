/*
 * Stamps a home state with the device clock's UTC time as text and parses that text back; both
 * directions share DATE_PATTERN, so a changed pattern no longer reads copies already stored.
 */
#include "frame/gamestate/HomeSave.h"

#include "engine/core/DeviceClock.h"
#include "frame/utils/DateTimeExtensions.h"
#include "frame/utils/InvariantDateFormat.h"

namespace frame {

HomeSave::HomeSave(backend::HomeViewDTO a_home)
    : m_home(std::move(a_home)),
      m_lastDate(InvariantDateFormat::Format(
          DateTimeExtensions::TimeStampToDateTime(static_cast<double>(engine::DeviceClock::UtcNowUnixMilliseconds())),
          DATE_PATTERN)) {}

DateTime HomeSave::LastDate() const {
    return InvariantDateFormat::ParseExact(m_lastDate, DATE_PATTERN, DateTimeKind::Utc);
}

} // namespace frame
