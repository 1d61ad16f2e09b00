#pragma once

#include <memory>
#include <string_view>

#include <unicode/locid.h>
#include <unicode/timezone.h>

#include "frame/utils/RegionalSettings.h"

namespace frame {

// Sets the culture and time zone for one test and puts the previous ones back afterwards, so that no
// test depends on the machine's settings or on another test.
class ScopedRegionalSettings {
public:
    ScopedRegionalSettings(std::string_view a_culture, std::string_view a_zoneId)
        : m_culture(RegionalSettings::Culture()), m_zone(RegionalSettings::TimeZone()) {
        RegionalSettings::SetCulture(a_culture);
        RegionalSettings::SetTimeZone(a_zoneId);
    }
    ~ScopedRegionalSettings() {
        UErrorCode status = U_ZERO_ERROR;
        icu::Locale::setDefault(m_culture, status);
        icu::TimeZone::adoptDefault(m_zone.release());
    }
    ScopedRegionalSettings(const ScopedRegionalSettings&) = delete;
    ScopedRegionalSettings& operator=(const ScopedRegionalSettings&) = delete;

private:
    icu::Locale m_culture;
    std::unique_ptr<icu::TimeZone> m_zone;
};

} // namespace frame
