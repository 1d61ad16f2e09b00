/*
 * Answers whether a player is logged in, counting a null manager as nobody logged in.
 */
#include "services/notifications/kinds/NotificationChecks.h"

#include "services/session/IAuthenticationManager.h"

namespace services {

bool IsLogged(const IAuthenticationManager* a_authenticationManager) {
    return a_authenticationManager != nullptr && a_authenticationManager->HasLoggedPlayer();
}

} // namespace services
