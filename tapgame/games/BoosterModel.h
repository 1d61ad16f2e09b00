#pragma once

#include <cstdint>
#include <memory>

#include "tapgame/frame/ZVKMiniGames.h"
#include "tapgame/games/ArcadeTapperModel.h"
#include "tapgame/games/TapSpeedDetector.h"

namespace tapgame {

// The 20-second tap-speed game of the arcade: a point per tap, and the measured taps per second that
// drive the screen's effects. At the end the character goes and the arcade's result screen opens.
// Main thread only.
class BoosterModel final : public ArcadeTapperModel {
public:
    static constexpr std::int64_t GAME_TIME = 20000;

    BoosterModel(frame::INavigator& a_navigator, std::unique_ptr<services::IARManager> a_arManager,
                 services::IAuthenticationManager& a_authentication,
                 std::unique_ptr<IDressingManager> a_dressingManager,
                 std::unique_ptr<services::IAssetBundleManager> a_assetBundleManager);

    [[nodiscard]] ZVKMiniGames ArcadeType() const override { return ZVKMiniGames::Booster; }

    [[nodiscard]] float GetTapSpeed() const noexcept { return m_tapSpeedDetector.TapsPerSecond(); }
    void AddTap() { m_tapSpeedDetector.AddEntry(); }

protected:
    void CustomUpdate() override;
    void BeforeResultScreen() override;

private:
    TapSpeedDetector m_tapSpeedDetector{};
};

} // namespace tapgame
