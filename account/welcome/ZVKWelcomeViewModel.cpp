/*
 * Sends the analytics hits of a choice before asking the gyroscope gate, so the choice is counted
 * even when the gate then keeps the next screen from opening.
 */
#include "account/welcome/ZVKWelcomeViewModel.h"

#include "frame/analytics/MyAnalytics.h"
#include "frame/device/CustomInput.h"
#include "frame/navigation/INavigator.h"
#include "services/session/ZVKRegisterDataTrain.h"

namespace account {

using frame::MyAnalytics;

bool ZVKWelcomeViewModel::HasGyro() {
    return frame::CustomInput::HasGyro_IfNotBlockAccess();
}

void ZVKWelcomeViewModel::GoToLogin() {
    MyAnalytics::Wellcome()[frame::WellcomeAction::Login].Send();
    if (HasGyro()) Navigator().Login();
}

// The welcome view calls this from the yes button of the age question, so the register choice is
// reported together with the age answer and not at the press of register.
void ZVKWelcomeViewModel::GoToRegister() {
    MyAnalytics::Wellcome()[frame::WellcomeAction::Register].Send();
    MyAnalytics::Registration()[frame::RegistrationAction::BotonSitengo14anos].Send();
    if (HasGyro()) Navigator().RegisterName(ZVKRegisterDataTrain(MinizeAppFlowType::RegistrationNative));
}

} // namespace account
