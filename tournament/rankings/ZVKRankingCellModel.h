#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "frame/mvvm/ZVKViewPartModel.h"
#include "frame/reactive/ZVKReactiveProperty.h"
#include "tournament/rankings/RankingEntry.h"
#include "tournament/rankings/RankingViewSection.h"

namespace backend {
class OtherPlayer;
}

namespace engine {
class Sprite;
}

namespace frame {
class INavigator;
}

namespace services {
class IAuthenticationManager;
class IMediaManager;
} // namespace services

namespace tournament {

class PublicProfileUIComponent;

// The model of one ranking row: its entry, its avatar once downloaded, and the public profile of its
// player.
//
//   auto row = std::make_shared<ZVKRankingCellModel>(entry, navigator, media, session, IsStatic::No,
//                                                    RankingEntryStyle::None, RankingViewSection::Now);
//   row->AvatarThumb().Subscribe(…);   row->DownloadAvatar();
//   row->InitalizePublicProfile(card, [](const backend::OtherPlayer* a_profile) { … });   // null: it failed
//
// The services outlive the model (the ranking screen's model keeps them). Answers that arrive after the
// model is gone are dropped. Main thread only.
class ZVKRankingCellModel final : public frame::ZVKViewPartModel {
public:
    using Sprite = std::shared_ptr<engine::Sprite>;
    // Replaces the built-in download of the thumbnail: (key, upload id, where the sprite goes).
    using ExternalDownloader =
        std::function<void(const std::string&, const std::string&, frame::ZVKReactiveProperty<Sprite>&)>;
    // The profile of the row's player, or null when it could not be fetched; the text is the failure's.
    using OnPlayerLoad = std::function<void(const backend::OtherPlayer*, const std::string&)>;
    enum class IsStatic { No, Yes };

    ZVKRankingCellModel(RankingEntry a_participation, frame::INavigator& a_navigator,
                        services::IMediaManager& a_mediaManager, services::IAuthenticationManager& a_authentication,
                        IsStatic a_isStatic, RankingEntryStyle a_forcedStyle, RankingViewSection a_section,
                        ExternalDownloader a_externalDownloader = nullptr);

    [[nodiscard]] const RankingEntry& Participation() const noexcept { return m_participation; }
    [[nodiscard]] frame::ZVKReactiveProperty<Sprite>& AvatarThumb() noexcept { return m_avatarThumb; }
    [[nodiscard]] frame::ZVKReactiveProperty<Sprite>& AvatarBig() noexcept { return m_avatarBig; }
    [[nodiscard]] std::int64_t TapTimeDelta() const noexcept { return m_tapTimeDelta; }
    void SetTapTimeDelta(std::int64_t a_milliseconds) noexcept { m_tapTimeDelta = a_milliseconds; }
    [[nodiscard]] RankingEntryStyle ForcedStyle() const noexcept { return m_forcedStyle; }
    [[nodiscard]] RankingViewSection ActualViewSection() const noexcept { return m_section; }
    [[nodiscard]] bool IsStaticRow() const noexcept { return m_isStatic == IsStatic::Yes; }
    // The logged player's user name; empty with nobody logged.
    [[nodiscard]] std::string UserName() const;

    // The thumbnail into AvatarThumb; nothing without a thumbnail id.
    void DownloadAvatar();
    // Prepares the card, fetches the big photo into AvatarBig and asks for the player's profile once at a
    // time.
    void InitalizePublicProfile(PublicProfileUIComponent& a_popUp, OnPlayerLoad a_onPlayerLoad);

private:
    void FetchInto(const std::string& a_uploadId, frame::ZVKReactiveProperty<Sprite>& a_target);

    RankingEntry m_participation;
    frame::INavigator& m_navigator;
    services::IMediaManager& m_mediaManager;
    services::IAuthenticationManager& m_authentication;
    IsStatic m_isStatic;
    RankingEntryStyle m_forcedStyle;
    RankingViewSection m_section;
    ExternalDownloader m_externalDownloader;
    frame::ZVKReactiveProperty<Sprite> m_avatarThumb{Sprite{}};
    frame::ZVKReactiveProperty<Sprite> m_avatarBig{Sprite{}};
    std::int64_t m_tapTimeDelta{};
    bool m_downloadingProfile{};
};

} // namespace tournament
