#pragma once

#include <optional>
#include <string_view>

namespace platform {
class LocalizationPackage;
}

namespace frame {

// The start-up language rule: a device set to Catalan, or to a language the engine does not recognise,
// gets "Spanish (Castilian)"; every other language is left to the localisation package's own choice.
//
//   ApplyDeviceLanguageRule(device.SystemLanguage(), platform::ActiveLocalization::Package());
//
// a_systemLanguage is the engine's name of the device's system language ("Catalan", "English"); the
// engine reports "Unknown" for a language it does not recognise, and an empty name counts the same.

// The language the rule imposes, or nothing when the package keeps its own choice.
[[nodiscard]] std::optional<std::string_view> ForcedLanguageForDevice(std::string_view a_systemLanguage) noexcept;

// Sets the package's current language when the rule imposes one.
void ApplyDeviceLanguageRule(std::string_view a_systemLanguage, platform::LocalizationPackage& a_package);

} // namespace frame
