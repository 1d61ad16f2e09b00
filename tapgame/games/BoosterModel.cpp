/*
 * Feeds the tap-speed detector from the arcade model's update and clears the first character away
 * before the result screen. Taps enter through AddTap, and GetTapSpeed reads what the detector
 * makes of them.
 */
#include "tapgame/games/BoosterModel.h"

#include <utility>

#include "tapgame/pimbo/MainGamePimboModel.h"

namespace tapgame {

BoosterModel::BoosterModel(frame::INavigator& a_navigator, std::unique_ptr<services::IARManager> a_arManager,
                           services::IAuthenticationManager& a_authentication,
                           std::unique_ptr<IDressingManager> a_dressingManager,
                           std::unique_ptr<services::IAssetBundleManager> a_assetBundleManager)
    : ArcadeTapperModel(a_navigator, std::move(a_arManager), a_authentication, std::move(a_dressingManager),
                        std::move(a_assetBundleManager), GAME_TIME) {}

void BoosterModel::CustomUpdate() {
    ArcadeTapperModel::CustomUpdate();
    m_tapSpeedDetector.Update();
}

void BoosterModel::BeforeResultScreen() {
    const auto pimbos = PimboList().GetList();
    // Only the first character goes; an empty list is left alone.
    if (pimbos.Count() > 0) pimbos[0]->DestroySceneObject()();
}

} // namespace tapgame
