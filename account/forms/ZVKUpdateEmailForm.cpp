/*
 * Runs a form with the current and the new e-mail address. The current one is compared on the
 * device first, and only if it passes does the new one go to UpdateEmail. A mismatch is reported
 * through the same failure callback as a backend error, so marking the field and choosing the text
 * need no separate path.
 */
#include "account/forms/ZVKUpdateEmailForm.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <utility>

#include "backend/dto/player/AuthenticatedPlayer.h"
#include "backend/errors/ZVKException.h"
#include "frame/localization/ZVKLocalizationService.h"

namespace account {

ZVKUpdateEmailForm::ZVKUpdateEmailForm(ZVKIFormButtonUI& a_button, ZVKFormFieldUI& a_currentEmail,
                                       ZVKFormFieldUI& a_newEmail, services::IAuthenticationManager& a_authentication,
                                       OnSuccess a_onSuccess, FailureCallback a_onFailure)
    : ZVKForm<>(a_button, std::move(a_onSuccess), std::move(a_onFailure)), m_authentication(a_authentication),
      m_currentEmail(MakeField<ZVKFormTextfieldEmail>(a_currentEmail)),
      m_newEmail(MakeField<ZVKFormTextfieldEmail>(a_newEmail)) {
    m_currentEmail.SetPlaceholderKey("UpdateEmail_PlaceholderUpadateEmailActual");
    m_newEmail.SetPlaceholderKey("UpdateEmail_PlaceholderUpadateEmailNew");
    AddFields();
    FinishConstruction("UpdateEmail_Button");
}

void ZVKUpdateEmailForm::FormSpecificValidation(OnSuccess a_success, OnFailure a_failure) {
    if (!IsTheAccountsEmail(m_currentEmail.Value())) {
        // Reported at once, without a request; GetAffectedFields and GetFormSpecificError both
        // handle this code by pointing at the current address.
        a_failure(backend::ZVKException::SpecialCases::InvalidCurrentPassword());
        return;
    }
    m_authentication.UpdateEmail(m_newEmail.Value(), std::move(a_success), std::move(a_failure));
}

bool ZVKUpdateEmailForm::IsTheAccountsEmail(std::string_view a_email) const {
    const std::optional<backend::AuthenticatedPlayer> player = m_authentication.WhoIsLogged();
    // Nothing to compare with, so the check passes instead of blocking a user whose address the
    // device does not hold.
    if (!player || player->Email().empty()) return true;
    const std::string& stored = player->Email();
    // Ranges of different length are unequal, so a trailing space fails. Case is folded byte by
    // byte: "Ana" equals "ana", but in the C locale an accented capital in UTF-8 differs from its
    // small letter. The unsigned char parameters matter, because std::tolower is undefined for
    // negative values other than EOF.
    return std::ranges::equal(stored, a_email, [](unsigned char a_left, unsigned char a_right) {
        return std::tolower(a_left) == std::tolower(a_right);
    });
}

bool ZVKUpdateEmailForm::SelectFirstFieldOnInit() const {
    return true;
}

std::vector<ZVKIFormField*> ZVKUpdateEmailForm::GetAffectedFields(const backend::ZVKException& a_error) const {
    // Only the new address is sent, so a complaint about format or length can only concern that
    // field.
    if (HasCode(a_error, {backend::ZVKError::InvalidMask, backend::ZVKError::LengthExceeded})) return {&m_newEmail};
    if (HasCode(a_error, {backend::ZVKError::InvalidCurrentPassword})) return {&m_currentEmail};
    return {};
}

std::string ZVKUpdateEmailForm::GetFormSpecificError(const backend::ZVKException& a_error) const {
    if (HasCode(a_error, {backend::ZVKError::InvalidCurrentPassword}))
        return frame::ZVKLocalizationService::GetTextByKey("UpdateEmail_ErrorCurrentEmail");
    return {};
}

bool ZVKUpdateEmailForm::ConditionsToEnableButton() const {
    // Both fields need text; a filled current address with an empty new one keeps this false.
    return !m_currentEmail.IsEmpty() && !m_newEmail.IsEmpty();
}

} // namespace account
