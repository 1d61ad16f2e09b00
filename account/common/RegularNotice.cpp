/*
 * Turns two localisation keys into texts and opens a popup of the regular type with them for the
 * given number of seconds.
 */
#include "account/common/RegularNotice.h"

#include "frame/localization/ZVKLocalizationService.h"
#include "frame/notices/PopUp.h"

namespace account {

void ShowRegularNotice(std::string_view a_titleKey, std::string_view a_bodyKey, float a_seconds) {
    using frame::ZVKLocalizationService;
    // Both keys are resolved here, so the popup receives finished texts and never sees the keys.
    frame::PopUp::CreatePopup(frame::PopUpUIComponent::TypeOfPopup::regular,
                              ZVKLocalizationService::GetTextByKey(a_titleKey),
                              ZVKLocalizationService::GetTextByKey(a_bodyKey), a_seconds, {}, nullptr, nullptr);
}

} // namespace account
