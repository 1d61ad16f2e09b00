#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "tapgame/frame/ZVKMiniGames.h"
#include "tapgame/games/ArcadeTapperModel.h"

namespace tapgame {

// The one-minute classic tap game of the arcade: an undressed Pimbo, the plain tap, a point per tap and
// the arcade's result screen at the end, at the very frame the countdown ends. Main thread only.
class ClassicGameModel final : public ArcadeTapperModel {
public:
    static constexpr std::int64_t GAME_TIME = 60000;

    ClassicGameModel(frame::INavigator& a_navigator, std::unique_ptr<services::IARManager> a_arManager,
                     services::IAuthenticationManager& a_authentication,
                     std::unique_ptr<IDressingManager> a_dressingManager,
                     std::unique_ptr<services::IAssetBundleManager> a_assetBundleManager)
        : ArcadeTapperModel(a_navigator, std::move(a_arManager), a_authentication, std::move(a_dressingManager),
                            std::move(a_assetBundleManager), GAME_TIME) {}

    [[nodiscard]] ZVKMiniGames ArcadeType() const override { return ZVKMiniGames::Classic; }
};

} // namespace tapgame
