#pragma once

#include <memory>
#include <string_view>

#include <unicode/locid.h>
#include <unicode/timezone.h>

namespace frame {

// The device's culture and time zone, as culture-aware texts and local times read them.
//
//   RegionalSettings::SetCulture("tr-TR");
//   RegionalSettings::SetTimeZone("Asia/Tokyo");
//   const std::unique_ptr<icu::TimeZone> zone = RegionalSettings::TimeZone();
//
// Both are the process-wide ICU defaults, so every ICU formatter made without an explicit locale or
// zone follows them too. At start they are what the host reports; tests set both explicitly and never
// depend on the machine's settings. Main thread only: changing them is not synchronised.
class RegionalSettings {
public:
    RegionalSettings() = delete;

    // Culture
    [[nodiscard]] static icu::Locale Culture();
    // A BCP 47 language tag ("en-US", "tr-TR"); throws std::invalid_argument for a malformed one.
    static void SetCulture(std::string_view a_localeName);

    // Time zone
    [[nodiscard]] static std::unique_ptr<icu::TimeZone> TimeZone();
    // An IANA zone identifier ("Europe/Madrid"); throws std::invalid_argument for one ICU does not know.
    static void SetTimeZone(std::string_view a_zoneId);
};

} // namespace frame
