#pragma once

#include <cstdint>
#include <memory>

#include "services/ar/IARManager.h"
#include "services/assetbundles/IAssetBundleManager.h"
#include "services/session/IAuthenticationManager.h"
#include "tapgame/frame/MainGameState.h"
#include "tapgame/frame/RegularTapDetection.h"
#include "tapgame/frame/TapperModel.h"
#include "tapgame/pimbo/IDressingManager.h"

namespace services {
class AssetBundleQuery;
}

namespace tapgame {

// The model of the arcade's own tap games, the classic and the Booster game: the plain tap as their only
// weapon, an asset query that holds only its (no) assets, and the arcade's result screen for world 1 with
// the score when the game ends.
//
//   class ClassicGameModel final : public ArcadeTapperModel {
//       ClassicGameModel(…) : ArcadeTapperModel(…, 60000) {}
//       ZVKMiniGames ArcadeType() const override { return ZVKMiniGames::Classic; }
//   };
//
// With no assets the query ends inside the constructor, so the model is in Intro before its screen opens.
// The tap detection runs every frame in every state; it reaches the character only while its taps are on.
// Main thread only; identity type.
class ArcadeTapperModel : public TapperModel {
public:
    // The arcade world whose result screen the games open.
    static constexpr int ARCADE_WORLD = 1;

    ~ArcadeTapperModel() override;

protected:
    ArcadeTapperModel(frame::INavigator& a_navigator, std::unique_ptr<services::IARManager> a_arManager,
                      services::IAuthenticationManager& a_authentication,
                      std::unique_ptr<IDressingManager> a_dressingManager,
                      std::unique_ptr<services::IAssetBundleManager> a_assetBundleManager, std::int64_t a_gameTime);

    // Runs the tap detection; a game adding its own step calls this first.
    void CustomUpdate() override;
    // What the game does at its end before the result screen opens; nothing by default.
    virtual void BeforeResultScreen() {}

private:
    void OnPreloaded();
    void OnGameStateChanged(const MainGameState& a_state);

    RegularTapDetection m_tapDetection;
    std::unique_ptr<services::IAssetBundleManager> m_assetBundleManager;
    std::shared_ptr<services::AssetBundleQuery> m_query{};
};

} // namespace tapgame
