/*
 * Turns date-time values into text and back through an ICU formatter that is built anew for each
 * call, so no state is shared between calls. Both directions go through the same factory, which
 * fixes the locale, the GMT zone and the calendar; a text written with a pattern is therefore read
 * back under the same rules. Ticks and ICU's milliseconds since 1970 are converted into each other
 * on the way.
 */
#include "frame/utils/InvariantDateFormat.h"

#include <cmath>
#include <memory>
#include <stdexcept>

#include <unicode/gregocal.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>

namespace frame {
namespace {

// A formatter that reads and writes a UDate as the UTC reading of the proleptic Gregorian calendar, so a
// date-time value's fields pass through unchanged, also before the calendar reform of 1582.
std::unique_ptr<icu::SimpleDateFormat> MakeFormatter(std::string_view a_pattern) {
    const icu::Locale invariant("en_US_POSIX");
    UErrorCode status = U_ZERO_ERROR;
    auto calendar = std::make_unique<icu::GregorianCalendar>(icu::TimeZone::getGMT()->clone(), invariant, status);
    // ICU calls do nothing once status holds a failure, so the one check below covers the
    // calendar, this change and the pattern.
    if (U_SUCCESS(status)) calendar->setGregorianChange(U_DATE_MIN, status);
    auto formatter = std::make_unique<icu::SimpleDateFormat>(icu::UnicodeString::fromUTF8(icu::StringPiece(a_pattern)),
                                                             invariant, status);
    if (U_FAILURE(status))
        throw std::invalid_argument("InvariantDateFormat: \"" + std::string(a_pattern) + "\" is not a date pattern.");
    // The formatter owns the calendar from here on, hence the release.
    formatter->adoptCalendar(calendar.release());
    return formatter;
}

UDate ReadingAsUDate(const DateTime& a_value) {
    // The cast comes before the division, so parts of a millisecond stay as a fraction; readings
    // before 1970 come out negative.
    return static_cast<double>(a_value.Ticks() - DateTime::UnixEpochTicks) / DateTime::TicksPerMillisecond;
}

} // namespace

std::string InvariantDateFormat::Format(const DateTime& a_value, std::string_view a_pattern) {
    const std::unique_ptr<icu::SimpleDateFormat> formatter = MakeFormatter(a_pattern);
    icu::UnicodeString text;
    formatter->format(ReadingAsUDate(a_value), text);
    std::string result;
    return text.toUTF8String(result);
}

DateTime InvariantDateFormat::ParseExact(std::string_view a_text, std::string_view a_pattern, DateTimeKind a_kind) {
    const std::unique_ptr<icu::SimpleDateFormat> formatter = MakeFormatter(a_pattern);
    // Strict fields refuse "31/02/2018" instead of rolling it over into March.
    formatter->setLenient(false);
    const icu::UnicodeString text = icu::UnicodeString::fromUTF8(icu::StringPiece(a_text));
    icu::ParsePosition position(0);
    const UDate moment = formatter->parse(text, position);
    // ICU accepts fewer digits than the pattern writes; writing the result back and comparing makes the
    // parse exact.
    icu::UnicodeString written;
    // The error test comes first, so a failed parse is never written back. With "dd/MM/yyyy",
    // "5/03/2018" parses but is written as "05/03/2018" and is refused; trailing text fails the
    // index test.
    const bool matched = position.getErrorIndex() < 0 && position.getIndex() == text.length() &&
                         formatter->format(moment, written) == text;
    if (!matched)
        throw std::invalid_argument("InvariantDateFormat: \"" + std::string(a_text) +
                                    "\" does not match the pattern \"" + std::string(a_pattern) + "\".");
    // Rounding, not truncating, removes the tiny error the floating-point milliseconds may carry.
    const auto ticks = static_cast<std::int64_t>(std::llround(moment * DateTime::TicksPerMillisecond));
    try {
        // A range error becomes std::invalid_argument, so callers handle one exception type for
        // every refused text.
        return DateTime::FromTicks(DateTime::UnixEpochTicks + ticks, a_kind);
    } catch (const std::out_of_range&) {
        throw std::invalid_argument("InvariantDateFormat: \"" + std::string(a_text) + "\" lies outside 0001 to 9999.");
    }
}

} // namespace frame
