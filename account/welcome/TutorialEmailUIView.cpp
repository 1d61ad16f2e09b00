#include "account/welcome/TutorialEmailUIView.h"

#include <memory>

#include "account/forms/ZVKSetEmailForm.h"

namespace account {

void TutorialEmailUIView::OnConstruct() {
    // A refusal is shown, not taken for success: the player must not be thanked for an address the
    // backend did not keep.
    SetForm(std::make_unique<ZVKSetEmailForm>(FormButton(), Required(m_emailField, "m_emailField"), Model().Manager(),
                                              ZVKSetEmailForm::EmailUse::WithoutRegistration,
                                              Legated([this] { Model().EmailSent(); }), ErrorHandler()));
}

} // namespace account
