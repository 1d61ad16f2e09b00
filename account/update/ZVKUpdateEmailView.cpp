/*
 * Builds the e-mail form from the two address fields and, once it reports success, shows a notice,
 * updates the profile record and returns to the editor.
 */
#include "account/update/ZVKUpdateEmailView.h"

#include <memory>

#include "account/common/RegularNotice.h"
#include "account/forms/ZVKUpdateEmailForm.h"

namespace account {

void ZVKUpdateEmailView::OnConstruct() {
    SetForm(std::make_unique<ZVKUpdateEmailForm>(FormButton(), Required(m_oldPass, "m_oldPass"),
                                                 Required(m_newPass, "m_newPass"), Model().Manager(),
                                                 Legated([this] { OnEmailChanged(); }), ErrorHandler()));
}

void ZVKUpdateEmailView::OnEmailChanged() {
    ShowRegularNotice("UpdateEmail_SuccessfullyPopupTitle", "UpdateEmail_SuccessfullyPopupDesc", NOTICE_SECONDS);
    // Must come before GoBack, which hands over the record as it stands; in the other order the
    // editor would get the old address.
    Model().UpdateEmail(m_newPass->GetText());
    Model().GoBack();
}

} // namespace account
