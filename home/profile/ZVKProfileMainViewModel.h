#pragma once

#include <memory>
#include <optional>
#include <string>

#include "backend/dto/player/AuthenticatedPlayer.h"
#include "backend/dto/player/MyProfileDTO.h"
#include "frame/mvvm/ZVKViewModelBase.h"
#include "frame/reactive/ZVKReactiveProperty.h"

namespace services {
class IAuthenticationManager;
class IMediaManager;
class IPlayerManager;
} // namespace services

namespace tournament {
class PublicProfileUIComponent;
}

namespace home {

// The profile hub: the logged player's public-profile card and the ways to the profile edit, the
// settings and the wallet.
//
//   auto model = std::make_unique<ZVKProfileMainViewModel>(session, make.NewMediaManager(),
//                                                          make.NewPlayerManager(), navigator);
//   model->ProfileDTO().Subscribe(…, NotifyOnSubscribe::Yes);     // an empty record, then the answer
//   model->InitializePublicProfile(card);                          // photo and the card's two options
//
// The model asks for the player's profile when it is built; a failure is logged and leaves the empty
// record. Answers that arrive after the model is gone are dropped. Main thread only; owned by its view.
class ZVKProfileMainViewModel final : public frame::ZVKViewModelBase {
public:
    ZVKProfileMainViewModel(services::IAuthenticationManager& a_authenticationManager,
                            std::unique_ptr<services::IMediaManager> a_mediaManager,
                            std::unique_ptr<services::IPlayerManager> a_playerManager, frame::INavigator& a_navigator);
    ~ZVKProfileMainViewModel() override;

    // The logged player's user name when the model was built; empty with nobody logged.
    [[nodiscard]] const std::string& UserName() const noexcept { return m_userName; }
    [[nodiscard]] frame::ZVKReactiveProperty<backend::MyProfileDTO>& ProfileDTO() noexcept { return m_profileDTO; }

    // Prepares the card for the logged player: its avatar, its edit and log-out options, and the photo
    // once it is fetched.
    void InitializePublicProfile(tournament::PublicProfileUIComponent& a_card);

    // Where the sections lead
    void GoToEditProfile();
    void GoToSettings();
    void GoToWallet();
    void OnClickOnProfileAvatar();
    void GoBack();

private:
    void EditProfile();
    void LogOut();

    services::IAuthenticationManager& m_authenticationManager;
    std::unique_ptr<services::IMediaManager> m_mediaManager;
    std::unique_ptr<services::IPlayerManager> m_playerManager;
    std::optional<backend::AuthenticatedPlayer> m_loggedPlayer;
    std::string m_userName;
    frame::ZVKReactiveProperty<backend::MyProfileDTO> m_profileDTO{backend::MyProfileDTO{}};
};

} // namespace home
