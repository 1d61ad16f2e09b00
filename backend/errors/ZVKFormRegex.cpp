/*
 * Chooses the text shown for the result of a field check. Most results are looked up by key, and
 * the user name and password texts also pass through a helper that fills in the shared length
 * limits. The limits are only quoted here; no length is checked.
 */
#include "backend/errors/ZVKFormRegex.h"

#include <array>
#include <string_view>

#include "frame/localization/ZVKLocalizationService.h"
#include "platform/localization/LocalizationPackage.h"

namespace account {
namespace {

// The texts of the length rules quote the limits as "[0]" and "[1]".
std::string WithLengthLimits(std::string_view a_key) {
    // With the limits 4 and 20, "[0]" becomes "4" and "[1]" becomes "20".
    const std::string minimum = std::to_string(ZVKFormRegex::s_minimumLength);
    const std::string maximum = std::to_string(ZVKFormRegex::s_maximumLength);
    const std::array<std::string_view, 2> limits{minimum, maximum};
    return platform::LocalizationPackage::ApplyParameters(frame::ZVKLocalizationService::GetTextByKey(a_key), limits);
}

} // namespace

std::string ZVKFormRegex::WriteRegexText(ZVKLocalRegistryValidation a_validation) {
    switch (a_validation) {
    case ZVKLocalRegistryValidation::Valid:
        // A fixed text, not looked up, so it does not follow the language.
        return "No errors";
    case ZVKLocalRegistryValidation::UsernameIncorrectFormat:
        return WithLengthLimits("RegisterUser_ErrorUserRegex");
    case ZVKLocalRegistryValidation::MailIncorrectFormat:
        return frame::ZVKLocalizationService::GetTextByKey("RegisterMail_ErrorEmailRegex");
    case ZVKLocalRegistryValidation::PasswordIncorrectFormat:
        return WithLengthLimits("Error_PasswordRegex");
    case ZVKLocalRegistryValidation::PasswordIncorrectCoincidence:
        return frame::ZVKLocalizationService::GetTextByKey("UpdatePass_Error2");
    // Has no text of its own, so it leaves the switch for the fallback below.
    case ZVKLocalRegistryValidation::UsernameOrEmailIncorrectFormat:
        break;
    }
    return frame::ZVKLocalizationService::GetTextByKey("Error_UnknownRegex");
}

} // namespace account
