/*
 * Builds the password form from its three fields and, once it reports success, shows a notice and
 * returns to the profile editor.
 */
#include "account/update/ZVKUpdatePasswordView.h"

#include <memory>

#include "account/common/RegularNotice.h"
#include "account/forms/ZVKUpdatePasswordForm.h"

namespace account {

void ZVKUpdatePasswordView::OnConstruct() {
    // The order is old, new, repeated. All three fields have the same type, so a swapped pair
    // would still compile.
    SetForm(std::make_unique<ZVKUpdatePasswordForm>(FormButton(), Required(m_oldPass, "m_oldPass"),
                                                    Required(m_newPass, "m_newPass"),
                                                    Required(m_repeatPass, "m_repeatPass"), Model().Manager(),
                                                    Legated([this] { OnPasswordChanged(); }), ErrorHandler()));
}

void ZVKUpdatePasswordView::OnPasswordChanged() {
    ShowRegularNotice("UpdatePass_SuccessfullyPopupTitle", "UpdatePass_SuccessfullyPopupDesc", NOTICE_SECONDS);
    // The profile record goes back unchanged, as this screen alters nothing in it.
    Model().GoBack();
}

} // namespace account
