/*
 * Turns the login screen's outcomes into navigation, and on success also clears stored
 * registration state.
 */
#include "account/login/ZVKLoginViewModel.h"

#include "frame/navigation/INavigator.h"
#include "frame/storage/ComplexLocalStorage.h"
#include "services/session/ZVKRegisterDataTrain.h"

namespace account {

void ZVKLoginViewModel::Home() {
    // The key is removed before the navigation, so the home screen opens with no pending
    // registration stored.
    m_authentication.RegisterStorage().Remove(ZVKRegisterDataTrain::PendingRegisterKey);
    Navigator().Home(frame::NavigateFrom::Undefined);
}

void ZVKLoginViewModel::GoToForgotPassword() {
    // Starts a fresh train marked with the recovery flow.
    Navigator().ForgotPassword(ZVKRegisterDataTrain(MinizeAppFlowType::ForgotPassword));
}

void ZVKLoginViewModel::GoBack() {
    Navigator().Welcome();
}

} // namespace account
