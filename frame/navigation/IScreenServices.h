#pragma once

#include <memory>

namespace platform {
class SocialSdk;
}

namespace services {
class ARCameraComponent;
class IAuthenticationManager;
} // namespace services

namespace store {
class HostedShopManager;
}

namespace frame {

class GameStateListener;
class IScreenFactory;

// What the navigator hands to screen models: the application's long-lived services, and the factory of
// the fresh collaborators each navigation builds. The application controller provides it.
class IScreenServices {
public:
    virtual ~IScreenServices() = default;
    IScreenServices(const IScreenServices&) = delete;
    IScreenServices& operator=(const IScreenServices&) = delete;

    [[nodiscard]] virtual services::IAuthenticationManager& AuthenticationManager() = 0;
    [[nodiscard]] virtual GameStateListener& GetGameStateListener() = 0;
    // Shared with the merchandising screen while it is open; null until the shop client is built.
    [[nodiscard]] virtual std::shared_ptr<store::HostedShopManager> HostedShopManager() = 0;
    [[nodiscard]] virtual IScreenFactory& Factory() = 0;
    // The template of the one AR camera rig every screen drives; null in a scene without one.
    [[nodiscard]] virtual services::ARCameraComponent* ARCamera() const = 0;
    // The social-network SDK, one for the app's life; a finished registration starts it.
    [[nodiscard]] virtual platform::SocialSdk& SocialSdk() = 0;

protected:
    IScreenServices() = default;
};

} // namespace frame
