/*
 * Writes the address into the train before each navigation, because the next screen learns of it
 * only through the train it is given.
 */
#include "account/registration/ZVKRegisterEmailViewModel.h"

#include <optional>
#include <string>

#include "backend/dto/player/AuthenticatedPlayer.h"
#include "frame/navigation/INavigator.h"

namespace account {

void ZVKRegisterEmailViewModel::KeepEmailOfLoggedPlayer(std::string_view a_email) const {
    // With nobody logged in there is no stored player to change, and the call does nothing.
    if (const std::optional<backend::AuthenticatedPlayer> player = Manager().WhoIsLogged())
        Manager().UpdateAuthenticatedPlayer(player->UpdateEmail(std::string(a_email)));
}

void ZVKRegisterEmailViewModel::GoToTerms(std::string_view a_email) {
    Train().SetMail(a_email);
    Navigator().RegisterTermsConditions(Train());
}

void ZVKRegisterEmailViewModel::GoBack(std::string_view a_email) {
    // Takes the field's text as it stands, even if it was never sent to the backend.
    Train().SetMail(a_email);
    Navigator().RegisterPasswordConfirm(Train());
}

} // namespace account
