/*
 * Turns a duration and a start time into countdown text on a label. Start stores the duration, the
 * two formats and a clock reading; CountDown takes later readings of that same clock and rewrites
 * the label when ShownKey yields a new number. What is left is derived afresh from a_now, so
 * skipped frames cause no drift.
 */
#include "home/items/TournamentCountdown.h"

#include <cmath>
#include <utility>

#include "engine/ui/Label.h"
#include "frame/utils/StringExtensions.h"

namespace home {
namespace {

constexpr double SECONDS_PER_MINUTE = 60.0;
constexpr std::int64_t MINUTES_PER_HOUR = 60;

} // namespace

void TournamentCountdown::Start(std::int64_t a_milliseconds, std::string a_big, std::string a_small, float a_now) {
    m_initialTimeToGo = a_milliseconds;
    m_timeRepresentationBig = std::move(a_big);
    m_timeRepresentationSmall = std::move(a_small);
    m_startCountdown = a_now;
    // No time left maps to a negative key, so the first CountDown after a restart writes even an
    // unchanged number.
    m_shownKey = -1;
    m_started = true;
    m_timeOut = false;
}

bool TournamentCountdown::CountDown(engine::ui::Label* a_field, std::optional<std::string_view> a_prefix, float a_now) {
    if (!m_started || m_timeOut) return false;
    const double elapsed = static_cast<double>(a_now) - static_cast<double>(m_startCountdown);
    const double total = static_cast<double>(m_initialTimeToGo) / 1000.0;
    // Strictly less: at exactly zero left the label still gets a 0, and the time is up only after
    // that.
    if (total < elapsed) {
        m_timeOut = true;
        return true;
    }
    const double left = total - elapsed;
    const std::int64_t key = ShownKey(left);
    // Without a label the key is not stored, so one passed later still gets the present text.
    if (key == m_shownKey || a_field == nullptr) return false;
    m_shownKey = key;
    std::string text = Format(left, m_timeRepresentationBig, m_timeRepresentationSmall);
    a_field->SetText(a_prefix ? std::string(*a_prefix) + " " + text : std::move(text));
    return false;
}

std::string TournamentCountdown::Format(double a_secondsLeft, std::string_view a_big, std::string_view a_small) {
    const double minutes = a_secondsLeft / SECONDS_PER_MINUTE;
    if (minutes < 1.0) {
        const auto seconds = static_cast<std::int64_t>(std::trunc(a_secondsLeft)) % 60;
        return frame::StringExtensions::Replace(a_small, FIRST_PLACEHOLDER, std::to_string(seconds));
    }
    // 3725 seconds are 62 whole minutes, so the hours become 1 and the minutes 2.
    const auto wholeMinutes = static_cast<std::int64_t>(std::trunc(minutes));
    const std::string withHours =
        frame::StringExtensions::Replace(a_big, FIRST_PLACEHOLDER, std::to_string(wholeMinutes / MINUTES_PER_HOUR));
    return frame::StringExtensions::Replace(withHours, SECOND_PLACEHOLDER,
                                            std::to_string(wholeMinutes % MINUTES_PER_HOUR));
}

std::int64_t TournamentCountdown::ShownKey(double a_secondsLeft) {
    if (a_secondsLeft < SECONDS_PER_MINUTE) return static_cast<std::int64_t>(std::trunc(a_secondsLeft));
    // Above every seconds key, so that the last big reading differs from the first small one.
    return 60 + static_cast<std::int64_t>(std::trunc(a_secondsLeft / SECONDS_PER_MINUTE));
}

} // namespace home
