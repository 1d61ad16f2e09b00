/*
 * Reads and replaces ICU's default locale and default time zone and keeps no copy of its own, so
 * the next read sees a change made directly through ICU too. Both setters check the name before
 * they touch the default, so a refused name leaves the former setting in place.
 */
#include "frame/utils/RegionalSettings.h"

#include <stdexcept>
#include <string>

#include <unicode/unistr.h>

namespace frame {

icu::Locale RegionalSettings::Culture() {
    return icu::Locale::getDefault();
}

void RegionalSettings::SetCulture(std::string_view a_localeName) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale locale = icu::Locale::forLanguageTag(icu::StringPiece(a_localeName), status);
    if (U_FAILURE(status) || locale.isBogus())
        throw std::invalid_argument("RegionalSettings: \"" + std::string(a_localeName) + "\" is not a culture name.");
    icu::Locale::setDefault(locale, status);
    if (U_FAILURE(status))
        throw std::invalid_argument("RegionalSettings: the culture \"" + std::string(a_localeName) +
                                    "\" could not be set.");
}

std::unique_ptr<icu::TimeZone> RegionalSettings::TimeZone() {
    // createDefault hands out a new object that the caller must delete, so it goes straight into a
    // unique_ptr.
    return std::unique_ptr<icu::TimeZone>(icu::TimeZone::createDefault());
}

void RegionalSettings::SetTimeZone(std::string_view a_zoneId) {
    std::unique_ptr<icu::TimeZone> zone(
        icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(icu::StringPiece(a_zoneId))));
    // ICU answers an unknown identifier with its "Etc/Unknown" zone instead of an error.
    if (!zone || *zone == icu::TimeZone::getUnknown())
        throw std::invalid_argument("RegionalSettings: \"" + std::string(a_zoneId) +
                                    "\" is not a time-zone identifier; use an IANA name such as \"Europe/Madrid\".");
    // ICU takes ownership of the zone here, so it must be released and not used afterwards.
    icu::TimeZone::adoptDefault(zone.release());
}

} // namespace frame
