#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/AssetRef.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TemplateRef.h"
#include "engine/json/FieldList.h"
#include "engine/math/Vector2.h"
#include "engine/render/Material.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "tapgame/frame/GameClipCollections.h"
#include "tapgame/frame/TapperView.h"
#include "tapgame/games/MainGameBottom.h"
#include "tapgame/games/MainGameModel.h"

namespace backend {
class FinishedParticipationDTO;
}

namespace tapgame {

class EndAnimationBehaviour;
class PowerUpCanvas;
class SluiceManager;

// The main game's screen (route "Game-Main"): closed doors until the intro reveals the character, the
// power-up canvas from the end of the intro, the briefing theme and then the 90-second theme, the HUD's
// shake, the try-out's exit button, and the closing show that turns the match's result into a new
// character flying in front of the camera and bursting into tickets of the league won, before the doors
// close and the game is left.
//
// While the participation report is out the bottom panel says so; when it failed, the panel offers to
// send the same report again or to leave, and the back key leaves. Disposing the screen takes the intro
// camera and the characters off the shared AR rig, whenever it happens. Main thread only.
class MainGameView final : public engine::CopyableComponent<MainGameView, TapperView<MainGameModel>> {
public:
    static constexpr std::string_view REPORT_SENDING_KEY{"Tapper_ReportSending"};
    static constexpr std::string_view REPORT_FAILED_KEY{"Tapper_ReportFailed"};
    static constexpr std::string_view REPORT_RETRY_KEY{"Tapper_ReportRetry"};
    static constexpr std::string_view REPORT_EXIT_KEY{"Tapper_ReportExit"};
    static constexpr float SHAKE_RANDOMNESS = 90.0f;

    static auto SerializedFields() {
        using engine::json::Field;
        using V = MainGameView;
        return engine::json::FieldList(
            TapperView<MainGameModel>::SerializedFields(), Field("m_powerUpCanvas", &V::m_powerUpCanvasTemplate),
            Field("m_sluiceUIComponent", &V::m_sluiceUIComponent),
            Field("m_explosionParticles", &V::m_explosionParticles), Field("m_ticketMaterials", &V::m_ticketMaterials),
            Field("m_mainMusicCollection", &V::m_mainMusicCollection),
            Field("m_buttonExitTryCanvas", &V::m_buttonExitTryCanvas), Field("m_exitTryButton", &V::m_exitTryButton),
            Field("m_mainGameBottom", &V::m_mainGameBottom));
    }

    // A failed report's way out; nothing otherwise, as in every tap game.
    void BackButtonAction() override;

    // Reading, for tests; null until the screen has started.
    [[nodiscard]] PowerUpCanvas* GetPowerUpCanvas() const noexcept { return m_powerUpCanvas.Get(); }
    [[nodiscard]] SluiceManager* Sluice() const noexcept { return m_goSluice.Get(); }
    [[nodiscard]] engine::AudioSource* MainMusic() const noexcept { return m_mainMusic.Get(); }
    [[nodiscard]] MainGameBottom* Bottom() const noexcept { return m_mainGameBottom.Get(); }

protected:
    void OnStart() override;
    void OnStartIntroAnimation() override;
    void OnEndIntroAnimation() override;
    void OnCustomChangeGameState(MainGameState a_state) override;
    void ExtendedDispose() override;

private:
    void BindModelHooks();
    void ShowTryCanvas();
    void BindReportPanel();
    void OnReportState(const ParticipationReportState& a_state);
    void EndParticipation(const backend::FinishedParticipationDTO& a_result);
    void BurstTickets(int a_league);
    void CloseSluice();

    // The model's hooks.
    void ChangeMusicVolume(float a_volume, float a_seconds);
    void ScreenShake(float a_seconds, engine::Vector2 a_strength, int a_vibrato);
    void PauseMusic(float a_seconds);

    engine::TemplateRef m_powerUpCanvasTemplate{};
    engine::TemplateRef m_sluiceUIComponent{};
    engine::TemplateRef m_explosionParticles{};
    std::vector<engine::AssetRef<engine::Material>> m_ticketMaterials{};
    engine::Ref<MainMusicCollection> m_mainMusicCollection{};
    engine::Ref<engine::ui::Canvas> m_buttonExitTryCanvas{};
    engine::Ref<engine::ui::Button> m_exitTryButton{};
    engine::Ref<MainGameBottom> m_mainGameBottom{};
    engine::Ref<PowerUpCanvas> m_powerUpCanvas{};
    engine::Ref<SluiceManager> m_goSluice{};
    engine::Ref<engine::AudioSource> m_mainMusic{};
    std::shared_ptr<EndAnimationBehaviour> m_endAnimation{};
};

} // namespace tapgame
