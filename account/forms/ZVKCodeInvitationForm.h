/*
 * Declares a one-field form whose backend step yields an InvitationCodeDTO to the success handler.
 */
#pragma once

#include "account/forms/ZVKForm.h"
#include "account/forms/ZVKFormTextfieldNameOrEmail.h"
#include "backend/dto/player/InvitationCodeDTO.h"
#include "services/managers/IPlayerManager.h"

namespace account {

// The invitation code of the registration's end, checked by the player manager.
class ZVKCodeInvitationForm final : public ZVKForm<backend::InvitationCodeDTO> {
public:
    // The button, the widget and the player manager are held by reference and must outlive the
    // form.
    ZVKCodeInvitationForm(ZVKIFormButtonUI& a_button, ZVKFormFieldUI& a_code, services::IPlayerManager& a_players,
                          OnSuccess a_onSuccess, FailureCallback a_onFailure);

protected:
    void FormSpecificValidation(OnSuccess a_success, OnFailure a_failure) override;
    [[nodiscard]] bool SelectFirstFieldOnInit() const override;
    [[nodiscard]] std::vector<ZVKIFormField*> GetAffectedFields(const backend::ZVKException& a_error) const override;
    [[nodiscard]] bool ConditionsToEnableButton() const override;

private:
    services::IPlayerManager& m_players;
    // Refers to the field owned by the base's list; the field sits on the heap, so the reference
    // stays valid if the list grows.
    ZVKFormTextfieldNameOrEmail& m_code;
};

} // namespace account
