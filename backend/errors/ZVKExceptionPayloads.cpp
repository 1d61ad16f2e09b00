/*
 * Builds the user-visible text of two backend errors at the moment they are printed. A broken
 * field rule goes from the backend's rule name to the form's own text, while a length error has
 * its two bounds written into a localised template.
 */
#include "backend/errors/ZVKExceptionPayloads.h"

#include <array>
#include <string_view>

#include "backend/errors/ZVKFormRegex.h"
#include "frame/localization/ZVKLocalizationService.h"
#include "platform/localization/LocalizationPackage.h"

namespace backend {

std::string InvalidMaskException::Print() const {
    using account::ZVKLocalRegistryValidation;
    // The names are compared exactly, case included.
    if (m_regex == "UsernameRegex")
        return account::ZVKFormRegex::WriteRegexText(ZVKLocalRegistryValidation::UsernameIncorrectFormat);
    if (m_regex == "MailRegex")
        return account::ZVKFormRegex::WriteRegexText(ZVKLocalRegistryValidation::MailIncorrectFormat);
    if (m_regex == "PasswordRegex")
        return account::ZVKFormRegex::WriteRegexText(ZVKLocalRegistryValidation::PasswordIncorrectFormat);
    return frame::ZVKLocalizationService::GetTextByKey("Error_UnknownRegex");
}

std::string LengthExceededException::Print() const {
    // These strings need names because the array holds only views of them, which must stay valid
    // until ApplyParameters has returned.
    const std::string minimum = std::to_string(m_min);
    const std::string maximum = std::to_string(m_max);
    const std::array<std::string_view, 2> bounds{minimum, maximum};
    return platform::LocalizationPackage::ApplyParameters(
        frame::ZVKLocalizationService::GetTextByKey("Error_LenghtExceeded"), bounds);
}

} // namespace backend
