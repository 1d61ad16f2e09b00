/*
 * Moves the password step on to the e-mail step or back to the name step, handing over the train.
 * Both moves check the flow type first, so a train of another flow throws before any navigation.
 */
#include "account/registration/ZVKRegisterPasswordConfirmViewModel.h"

#include "frame/navigation/INavigator.h"

namespace account {

void ZVKRegisterPasswordConfirmViewModel::GoToEmail() {
    RequireNativeRegistration("ZVKRegisterPasswordConfirmViewModel::GoToEmail");
    Navigator().RegisterEmail(Train());
}

void ZVKRegisterPasswordConfirmViewModel::GoBack() {
    RequireNativeRegistration("ZVKRegisterPasswordConfirmViewModel::GoBack");
    Navigator().RegisterName(Train());
}

} // namespace account
