/*
 * Leaves the recovery for the login screen without passing the train on.
 */
#include "account/login/ZVKForgotPasswordViewModel.h"

#include "frame/navigation/INavigator.h"

namespace account {

void ZVKForgotPasswordViewModel::GoToLogin() {
    Navigator().Login();
}

} // namespace account
