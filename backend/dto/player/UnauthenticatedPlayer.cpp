/*
 * Checks the three sign-in values in order and stores them only if all pass.
 */
#include "backend/dto/player/UnauthenticatedPlayer.h"

#include <stdexcept>
#include <utility>

namespace backend {

UnauthenticatedPlayer::UnauthenticatedPlayer(std::string a_userName, std::string a_password,
                                             std::optional<std::string> a_email) {
    if (a_userName.empty()) throw std::invalid_argument("User name can not be empty");
    if (a_password.empty()) throw std::invalid_argument("Password can not be empty");
    // An absent e-mail is accepted; the first test also keeps the second from reading an empty
    // optional.
    if (a_email && a_email->empty()) throw std::invalid_argument("Email can not be empty");
    // The moves come last because they may empty the parameters that the checks read.
    m_userName = std::move(a_userName);
    m_password = std::move(a_password);
    m_email = std::move(a_email);
}

} // namespace backend
