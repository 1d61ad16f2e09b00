#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "backend/dto/tapper/FinishedParticipationDTO.h"
#include "engine/math/Vector2.h"
#include "frame/reactive/ZVKReactiveProperty.h"
#include "services/ar/IARManager.h"
#include "services/assetbundles/IAssetBundleManager.h"
#include "services/managers/ITapperManager.h"
#include "services/session/IAuthenticationManager.h"
#include "tapgame/defences/IDefenseManager.h"
#include "tapgame/frame/TapperModel.h"
#include "tapgame/frame/ViewHook.h"
#include "tapgame/frame/ZVKMiniGames.h"
#include "tapgame/games/IMainGameModeManager.h"
#include "tapgame/pimbo/IDressingManager.h"
#include "tapgame/powerups/IPowerUpManager.h"

namespace services {
class AssetBundleQuery;
}

namespace tapgame {

// Where the match's result stands once the match has ended.
enum class ParticipationReportState : int {
    NotSent = 0,   // the match has not ended
    Sending = 1,   // the report is out and its answer awaited
    Failed = 2,    // the report failed; it can be sent again, or the player can leave
    Delivered = 3, // FinishedDTO holds the result
};

// The 90-second main game against an opponent's dressed Pimbo, with the player's power-ups and the
// opponent's defences; the mode manager says what the match means (a tournament match or a try-out).
//
//   auto model = std::make_unique<MainGameModel>(navigator, std::move(ar), session, std::move(tapper),
//                                                std::move(powerUps), std::move(defences), std::move(dressing),
//                                                std::move(assets), std::make_unique<TournamentGameManager>("Rival"));
//   model->Update();                        // the view, once per frame
//   model->FinishedDTO().Subscribe(…);      // the view: the closing show, then EndGame()
//
// The power-ups' and defences' assets load in one query started by the constructor; when it ends (also
// when some asset is missing: the game goes on with what arrived) the power-ups and then the defences
// are initialised and the game enters Intro. At End the characters go, the defences and power-ups are
// killed and restarted, and the report goes out; a failed report can be sent again (RetryParticipationReport)
// or left (LeaveWithoutResult). The same clean-up runs when the model is disposed before its match ended.
// Null managers are left out (tests of single parts). Main thread only; identity type.
class MainGameModel final : public TapperModel {
public:
    using MusicVolumeHook = ViewHook<void(float, float)>;
    using PauseMusicHook = ViewHook<void(float)>;
    using ScreenShakeHook = ViewHook<void(float, engine::Vector2, int)>;

    static constexpr std::int64_t GAME_TIME = 90000;

    MainGameModel(frame::INavigator& a_navigator, std::unique_ptr<services::IARManager> a_arManager,
                  services::IAuthenticationManager& a_authentication,
                  std::unique_ptr<services::ITapperManager> a_tapperManager,
                  std::unique_ptr<IPowerUpManager> a_powerUpManager, std::unique_ptr<IDefenseManager> a_defenseManager,
                  std::unique_ptr<IDressingManager> a_dressingManager,
                  std::unique_ptr<services::IAssetBundleManager> a_assetBundleManager,
                  std::unique_ptr<IMainGameModeManager> a_modeManager);
    ~MainGameModel() override;

    [[nodiscard]] ZVKMiniGames ArcadeType() const override { return ZVKMiniGames::Main; }

    // The world's speed ----------------------------------------------------------------------------------------
    // 1 normally, 0 while the Samurai freezes the world. Defence timers, character movement and chases
    // multiply their time steps by it. Set to 1 by every main game's constructor and disposal.
    [[nodiscard]] static float SlowdownSpeed() noexcept { return s_slowdownSpeed; }
    static void SetSlowdownSpeed(float a_speed) noexcept { s_slowdownSpeed = a_speed; }

    // The match ------------------------------------------------------------------------------------------------
    // The closing show is over: the mode leaves the game.
    void EndGame();
    // After a failed report: the same report again.
    void RetryParticipationReport();
    // After a failed report: home, without the result.
    void LeaveWithoutResult();
    // Every live character goes, through its destroy callback, and leaves PimboList.
    void DestroyCharacters();
    // Every defence is killed and restarted, in the manager's order.
    void RestartDefenses();

    // Reading --------------------------------------------------------------------------------------------------
    // The mode; null only in tests of single parts.
    [[nodiscard]] IMainGameModeManager* Manager() const noexcept { return m_modeManager.get(); }
    [[nodiscard]] services::ITapperManager* TapperManager() const noexcept { return m_tapperManager.get(); }
    [[nodiscard]] IPowerUpManager* PowerUpManager() const noexcept { return m_powerUpManager.get(); }
    [[nodiscard]] IDefenseManager* DefenseManager() const noexcept { return m_defenseManager.get(); }
    [[nodiscard]] services::IAssetBundleManager* AssetBundleManager() const noexcept {
        return m_assetBundleManager.get();
    }
    // Set once, when the mode delivers the match's result.
    [[nodiscard]] frame::ZVKReactiveProperty<backend::FinishedParticipationDTO>& FinishedDTO() noexcept {
        return m_finishedDTO;
    }
    [[nodiscard]] const frame::ZVKReactiveProperty<backend::FinishedParticipationDTO>& FinishedDTO() const noexcept {
        return m_finishedDTO;
    }
    [[nodiscard]] frame::ZVKReactiveProperty<ParticipationReportState>& ReportState() noexcept { return m_reportState; }
    // The errors text of the last failed report.
    [[nodiscard]] const std::string& ReportFailure() const noexcept { return m_reportFailure; }

    // Hooks bound by the view ----------------------------------------------------------------------------------
    // Fades the main music to a volume over seconds.
    [[nodiscard]] MusicVolumeHook& ChangeMusicVolume() noexcept { return m_changeMusicVolume; }
    // Pauses the main music for seconds.
    [[nodiscard]] PauseMusicHook& PauseMusic() noexcept { return m_pauseMusic; }
    // Shakes the HUD for seconds, with a 2D strength and a vibrato.
    [[nodiscard]] ScreenShakeHook& ScreenShake() noexcept { return m_screenShake; }

protected:
    void CustomUpdate() override;
    void ExtendedDispose() override;

private:
    void OnPreloaded();
    void OnGameStateChanged(const MainGameState& a_state);
    // Characters, defences, power-ups: at End, or at disposal when the match did not end. Runs once.
    void CleanUpMatch();
    void SendReport();
    void OnReportDelivered(const backend::FinishedParticipationDTO& a_result);
    void OnReportFailed(const std::string& a_errors);

    inline static float s_slowdownSpeed{1.0f};

    MusicVolumeHook m_changeMusicVolume{};
    PauseMusicHook m_pauseMusic{};
    ScreenShakeHook m_screenShake{};
    frame::ZVKReactiveProperty<backend::FinishedParticipationDTO> m_finishedDTO{};
    frame::ZVKReactiveProperty<ParticipationReportState> m_reportState{ParticipationReportState::NotSent};
    std::string m_reportFailure{};
    bool m_cleanedUp{};
    std::unique_ptr<services::ITapperManager> m_tapperManager;
    std::unique_ptr<IPowerUpManager> m_powerUpManager;
    std::unique_ptr<IDefenseManager> m_defenseManager;
    std::unique_ptr<services::IAssetBundleManager> m_assetBundleManager;
    std::shared_ptr<services::AssetBundleQuery> m_query{};
    std::unique_ptr<IMainGameModeManager> m_modeManager;
};

} // namespace tapgame
