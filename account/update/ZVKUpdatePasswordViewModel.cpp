/*
 * Returns to the profile editor with the model's own record, including an address set earlier
 * through UpdateEmail.
 */
#include "account/update/ZVKUpdatePasswordViewModel.h"

#include "frame/navigation/INavigator.h"

namespace account {

void ZVKUpdatePasswordViewModel::GoBack() {
    Navigator().ProfileEdit(m_profile);
}

} // namespace account
