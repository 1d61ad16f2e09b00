/*
 * Keeps the data of one ranking row and starts the requests it needs. DownloadAvatar and
 * InitalizePublicProfile are called by the row's user; photos arrive through the two reactive
 * sprite properties, the profile through the caller's callback. The built-in photo fetches both go
 * through FetchInto. Callbacks that touch the model are bound to its lifetime, while the card's
 * button actions capture only the services and so do not depend on the row.
 */
#include "tournament/rankings/ZVKRankingCellModel.h"

#include <optional>
#include <utility>

#include "backend/dto/player/AuthenticatedPlayer.h"
#include "backend/dto/player/OtherPlayer.h"
#include "backend/dto/player/ProfileData.h"
#include "backend/media/Resource.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Log.h"
#include "frame/analytics/MyAnalytics.h"
#include "frame/navigation/INavigator.h"
#include "services/media/IMediaManager.h"
#include "services/session/IAuthenticationManager.h"
#include "tournament/rankings/PublicProfileUIComponent.h"

namespace tournament {

ZVKRankingCellModel::ZVKRankingCellModel(RankingEntry a_participation, frame::INavigator& a_navigator,
                                         services::IMediaManager& a_mediaManager,
                                         services::IAuthenticationManager& a_authentication, IsStatic a_isStatic,
                                         RankingEntryStyle a_forcedStyle, RankingViewSection a_section,
                                         ExternalDownloader a_externalDownloader)
    : m_participation(std::move(a_participation)), m_navigator(a_navigator), m_mediaManager(a_mediaManager),
      m_authentication(a_authentication), m_isStatic(a_isStatic), m_forcedStyle(a_forcedStyle), m_section(a_section),
      m_externalDownloader(std::move(a_externalDownloader)) {}

std::string ZVKRankingCellModel::UserName() const {
    const std::optional<backend::AuthenticatedPlayer> player = m_authentication.WhoIsLogged();
    return player ? player->UserName() : std::string();
}

// An external downloader replaces FetchInto completely. It gets m_avatarThumb by reference, so it
// may write there only while this model lives.
void ZVKRankingCellModel::DownloadAvatar() {
    const std::string thumb = m_participation.UploadIdThumb();
    if (thumb.empty()) return;
    if (m_externalDownloader) {
        m_externalDownloader(thumb, thumb, m_avatarThumb);
        return;
    }
    FetchInto(thumb, m_avatarThumb);
}

// The answer is written through a reference to the target, which holds because both targets are
// members of this model and the callback is bound to its lifetime.
void ZVKRankingCellModel::FetchInto(const std::string& a_uploadId, frame::ZVKReactiveProperty<Sprite>& a_target) {
    // No failure callback: the media manager logs the error and the avatar keeps its loading look.
    m_mediaManager.GetResourceFromCacheOrDownload(
        a_uploadId, a_uploadId,
        engine::BindToLifetime(
            GetLifetime(), [&a_target](const backend::Resource& a_photo) { a_target.SetValue(a_photo.ToSprite()); }),
        nullptr, backend::SaveIntoCache::Yes, backend::ForceDownload::No);
}

void ZVKRankingCellModel::InitalizePublicProfile(PublicProfileUIComponent& a_popUp, OnPlayerLoad a_onPlayerLoad) {
    const std::string photo = m_participation.PhotoBig();
    frame::INavigator& navigator = m_navigator;
    services::IAuthenticationManager& authentication = m_authentication;
    a_popUp.Init(
        !photo.empty(),
        // The options only show on the logged player's own card: the editor starts from that player.
        [&navigator, &authentication] {
            // With nobody logged the editor starts from a default-constructed player.
            navigator.ProfileEdit(
                backend::ProfileData(authentication.WhoIsLogged().value_or(backend::AuthenticatedPlayer())));
        },
        [&navigator, &authentication] {
            authentication.Logout(
                [&navigator] {
                    // Runs only once the log-out has succeeded; a failure is logged and the user
                    // stays on the current screen.
                    frame::MyAnalytics::Settings()[frame::SettingsAction::CloseSesion].Send();
                    navigator.Welcome();
                },
                [](const std::string& a_error) {
                    engine::Log::Error("ZVKRankingCellModel: the log-out failed: " + a_error);
                });
        });
    // Placed before the guard below, so the photo is requested on each call, even while a profile
    // request is still running.
    if (!photo.empty()) FetchInto(photo, m_avatarBig);
    if (m_downloadingProfile) return;
    m_downloadingProfile = true;
    m_authentication.GetOtherPlayer(
        m_participation.m_playerId,
        engine::BindToLifetime(GetLifetime(),
                               [this, a_onPlayerLoad](const backend::OtherPlayer& a_profile) {
                                   // Cleared before the callback, so that the callback may itself
                                   // ask for the profile again.
                                   m_downloadingProfile = false;
                                   if (a_onPlayerLoad) a_onPlayerLoad(&a_profile, std::string());
                               }),
        engine::BindToLifetime(GetLifetime(), [this, a_onPlayerLoad](const std::string& a_error) {
            // A failure must clear the flag too, or later calls would stop at the guard and send
            // no request.
            m_downloadingProfile = false;
            if (a_onPlayerLoad) a_onPlayerLoad(nullptr, a_error);
        }));
}

} // namespace tournament
