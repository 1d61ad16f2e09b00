/*
 * Carries out what the retry pop-up models share: the button sequences, sharing, closing and text
 * lookup. Each button action runs the concrete model's hook first and then shares or raises the
 * close event. The texts stay empty until a concrete constructor calls SetTexts, which relies on
 * the user name stored here.
 */
#include "frame/ui/ZVKPopUpRetryModel.h"

#include "frame/device/MobileUtilities.h"
#include "frame/localization/ZVKLocalizationService.h"
#include "frame/utils/StringExtensions.h"

namespace frame {

ZVKPopUpRetryModel::ZVKPopUpRetryModel(INavigator& a_navigator, const std::string& a_userName, int a_maxRetries,
                                       int a_retries, bool a_invitationValidated)
    : m_navigator(a_navigator), m_maxRetries(a_maxRetries), m_retries(a_retries),
      m_userName(StringExtensions::StringUpperCase(a_userName)), m_invitationValidated(a_invitationValidated) {
    // Added first, so it heads the handler order; it does nothing and needs no object.
    m_onClose.Add(CloseHandler::Bind<&ZVKPopUpRetryModel::NoOne>());
}

void ZVKPopUpRetryModel::InteractAction() {
    SpecificInteract();
    if (IsInfoState(m_state)) {
        // Returning here skips both the caller's extra action and Close, so the player can share
        // again.
        ShareCode();
        return;
    }
    // A copy: the action may replace the callback while it runs.
    if (const InteractCallback action = m_onInteractAction) action();
    // Comes last, so the extra action has finished before any close handler runs.
    Close();
}

void ZVKPopUpRetryModel::InsertCodeAction() {
    SpecificInsertCode();
    Close();
}

void ZVKPopUpRetryModel::Close() {
    m_onClose.Raise();
}

void ZVKPopUpRetryModel::ShareCode() const {
    MobileUtilities::Share(m_userName);
}

// Leaves m_btn2 untouched, so the second button's text stays empty.
void ZVKPopUpRetryModel::SetTexts(const char* a_titleKey, const char* a_subTitleKey, const char* a_infoKey,
                                  const char* a_btn1Key) {
    m_title = ZVKLocalizationService::GetTextByKey(a_titleKey);
    m_subTitle = ZVKLocalizationService::GetTextByKey(a_subTitleKey);
    // The name is the server's text, the localised sentence ours: only the sentence may carry markup.
    m_info = StringExtensions::Replace(ZVKLocalizationService::GetTextByKey(a_infoKey), "*",
                                       StringExtensions::EscapeRichText(m_userName));
    m_btn1 = ZVKLocalizationService::GetTextByKey(a_btn1Key);
}

} // namespace frame
