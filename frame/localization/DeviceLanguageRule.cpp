/*
 * Maps certain device languages to the default one and writes that into the package; for the rest
 * the package is not touched.
 */
#include "frame/localization/DeviceLanguageRule.h"

#include "frame/localization/ZVKLocalizationService.h"
#include "platform/localization/LocalizationPackage.h"

namespace frame {

std::optional<std::string_view> ForcedLanguageForDevice(std::string_view a_systemLanguage) noexcept {
    // The match is exact and case-sensitive: "Catalan" gives "Spanish (Castilian)", while
    // "catalan" or "English" gives nullopt.
    if (a_systemLanguage == "Catalan" || a_systemLanguage == "Unknown" || a_systemLanguage.empty())
        return ZVKLocalizationService::DefaultLanguage;
    return std::nullopt;
}

void ApplyDeviceLanguageRule(std::string_view a_systemLanguage, platform::LocalizationPackage& a_package) {
    if (const std::optional<std::string_view> language = ForcedLanguageForDevice(a_systemLanguage))
        a_package.SetCurrentLanguage(*language);
}

} // namespace frame
