/*
 * Leaves the name step, forwards with the name in the train or back to the welcome screen with the
 * train forgotten.
 */
#include "account/registration/ZVKRegisterNameViewModel.h"

#include "frame/navigation/INavigator.h"

namespace account {

void ZVKRegisterNameViewModel::GoToPassword(std::string a_name) {
    // Checked before the train is changed or any screen opened.
    RequireNativeRegistration("ZVKRegisterNameViewModel::GoToPassword");
    Train().SetName(std::move(a_name));
    Navigator().RegisterPasswordConfirm(Train());
}

void ZVKRegisterNameViewModel::GoBack() {
    ForgetTrain();
    Navigator().Welcome();
}

} // namespace account
