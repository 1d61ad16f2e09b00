/*
 * Feeds the profile hub with the logged player's data and turns its taps into navigation. The
 * constructor copies the logged player once and requests the profile, which lands in m_profileDTO
 * for subscribers. InitializePublicProfile later uses the same copy to set up the card and fetch
 * its photo. Callbacks that touch the model are tied to its lifetime, while the photo callback
 * depends only on the card.
 */
#include "home/profile/ZVKProfileMainViewModel.h"

#include <utility>

#include "backend/dto/player/ProfileData.h"
#include "backend/media/Resource.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "frame/analytics/MyAnalytics.h"
#include "frame/navigation/INavigator.h"
#include "frame/reactive/FetchInto.h"
#include "home/profile/SettingsLogout.h"
#include "services/managers/IPlayerManager.h"
#include "services/media/IMediaManager.h"
#include "services/session/IAuthenticationManager.h"
#include "tournament/rankings/PublicProfileUIComponent.h"

namespace home {
namespace {

constexpr std::string_view OWNER = "ZVKProfileMainViewModel";

} // namespace

// m_userName is computed from m_loggedPlayer, which works because the header declares
// m_loggedPlayer first; members initialise in declaration order, not in the order of this list.
ZVKProfileMainViewModel::ZVKProfileMainViewModel(services::IAuthenticationManager& a_authenticationManager,
                                                 std::unique_ptr<services::IMediaManager> a_mediaManager,
                                                 std::unique_ptr<services::IPlayerManager> a_playerManager,
                                                 frame::INavigator& a_navigator)
    : ZVKViewModelBase(a_navigator), m_authenticationManager(a_authenticationManager),
      m_mediaManager(std::move(a_mediaManager)), m_playerManager(std::move(a_playerManager)),
      m_loggedPlayer(a_authenticationManager.WhoIsLogged()),
      m_userName(m_loggedPlayer ? m_loggedPlayer->UserName() : std::string()) {
    // The request goes out from the constructor body, when m_profileDTO already exists to take the
    // answer.
    m_playerManager->GetMyProfile(frame::FetchInto::Property(GetLifetime(), m_profileDTO),
                                  frame::FetchInto::LogFailure(OWNER, "the profile"));
}

// Defined here because the header only forward-declares the managers, and destroying a unique_ptr
// needs the complete type.
ZVKProfileMainViewModel::~ZVKProfileMainViewModel() = default;

void ZVKProfileMainViewModel::InitializePublicProfile(tournament::PublicProfileUIComponent& a_card) {
    const bool hasPicture = m_loggedPlayer && m_loggedPlayer->HasPicture();
    // The card keeps these callbacks and may still be there when the model is gone, so both are
    // bound to the model's lifetime rather than capturing this bare.
    a_card.Init(hasPicture, engine::BindToLifetime(GetLifetime(), [this] { EditProfile(); }),
                engine::BindToLifetime(GetLifetime(), [this] { LogOut(); }));
    // Init has already run, so a player without a picture, or nobody logged, still gets a card
    // with both options. Past this point m_loggedPlayer is known to hold a value.
    if (!hasPicture) return;
    // The card may be closed, or the screen left, before the photo arrives.
    const std::string& uploadId = m_loggedPlayer->UploadIdMain();
    // The lambda holds a Ref to the card and not the model, so a photo that arrives late is shown
    // if the card still resolves and is otherwise ignored.
    m_mediaManager->GetResourceFromCacheOrDownload(
        uploadId, uploadId,
        [card = engine::Ref<tournament::PublicProfileUIComponent>(a_card)](const backend::Resource& a_photo) {
            if (tournament::PublicProfileUIComponent* live = card.Get()) live->SetPhoto(a_photo.ToSprite());
        },
        frame::FetchInto::LogFailure(OWNER, "the photo"), backend::SaveIntoCache::Yes, backend::ForceDownload::No);
}

void ZVKProfileMainViewModel::EditProfile() {
    // With no record given, the edit screen works on the logged player.
    Navigator().ProfileEdit(std::nullopt);
}

void ZVKProfileMainViewModel::LogOut() {
    LogOutToWelcome(m_authenticationManager, Navigator(), "ZVKProfileMainViewModel");
}

// The section reports the tap before navigating; the card's own edit option calls EditProfile
// directly and sends no such event.
void ZVKProfileMainViewModel::GoToEditProfile() {
    frame::MyAnalytics::MyProfile()[frame::MyProfileAction::TapMicuentaEnMyProfile].Send();
    EditProfile();
}

void ZVKProfileMainViewModel::GoToSettings() {
    frame::MyAnalytics::MyProfile()[frame::MyProfileAction::SettingsFromProfile].Send();
    Navigator().ProfileSettings();
}

void ZVKProfileMainViewModel::GoToWallet() {
    frame::MyAnalytics::MyProfile()[frame::MyProfileAction::TapWalletEnMyProfile].Send();
    Navigator().Wallet(frame::NavigateFrom::House);
}

// Only reports the tap; it opens no screen.
void ZVKProfileMainViewModel::OnClickOnProfileAvatar() {
    frame::MyAnalytics::MyProfile()[frame::MyProfileAction::TapFotoMyProfile].Send();
}

void ZVKProfileMainViewModel::GoBack() {
    Navigator().Home(frame::NavigateFrom::Undefined);
}

} // namespace home
