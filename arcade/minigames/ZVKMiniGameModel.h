/*
 * Gives the mini-game models a shared constructor that stores the AR and authentication services
 * and passes the navigator to the view model base.
 */
#pragma once

#include <memory>
#include <utility>

#include "frame/mvvm/ZVKViewModelBase.h"
#include "services/ar/IARManager.h"
#include "services/session/IAuthenticationManager.h"

namespace arcade {

// The common base of the arcade mini-game models.
class ZVKMiniGameModel : public frame::ZVKViewModelBase {
public:
    ZVKMiniGameModel(frame::INavigator& a_navigator, std::unique_ptr<services::IARManager> a_arManager,
                     services::IAuthenticationManager& a_authentication)
        : ZVKViewModelBase(a_navigator), m_arManager(std::move(a_arManager)), m_authentication(a_authentication) {}

private:
    // Owned, so it is destroyed with the model.
    std::unique_ptr<services::IARManager> m_arManager;
    // Borrowed: the authentication manager must outlive the model.
    services::IAuthenticationManager& m_authentication;
};

} // namespace arcade
