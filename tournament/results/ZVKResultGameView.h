#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/AssetRef.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TemplateRef.h"
#include "engine/json/FieldList.h"
#include "engine/math/Color.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleSystemRenderer.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "frame/mvvm/ZVKViewBase.h"
#include "tournament/results/TicketsBox.h"
#include "tournament/results/ZVKResultGameViewModel.h"

namespace frame {
class GenericAudioSources;
}

namespace tapgame {
class Pimbo;
}

namespace tournament {

class BoxAnimator;

// The tournament result screen ("ResultGame"). The first page shows the player's dressed Pimbo spinning in
// with the Dudid, power-ups and money won; with tickets, the next button turns to the prize box, into which
// each league's tickets fly while their counter runs down, before the box reveals a win (the money flies
// up, claim and play again show) or a loss (play again shows). Without tickets the first page offers play
// again at once. Back, by button or device key, leads home.
//
//   Navigator().ResultGame(tapperId);    // the navigator builds the model and opens the template
//
// The box's animator calls TextAnim(0) from its idle state and WinOrLose() from its mixing state. Every
// timeline is bound to the screen's life. Main thread only.
class ZVKResultGameView final
    : public engine::CopyableComponent<ZVKResultGameView, frame::ZVKViewBase<ZVKResultGameViewModel>> {
public:
    // The box page's timings, in seconds.
    static constexpr float PAGE_FADE_SECONDS{0.5f};
    static constexpr float PIMBO_SPIN_SECONDS{2.0f};
    static constexpr float PRESENTATION_FADE_SECONDS{0.3f};
    static constexpr float TICKETS_FLIGHT_SECONDS{2.0f};
    static constexpr float COUNT_DELAY_SECONDS{0.6f};
    static constexpr float COUNT_SECONDS{2.0f};
    static constexpr float REVEAL_DELAY_SECONDS{1.5f};
    static constexpr float REVEAL_SECONDS{2.0f};
    static constexpr float BACKDROP_SECONDS{15.0f};
    // Every counter but the one counting stands back at this scale.
    static constexpr float WAITING_COUNTER_SCALE{0.7f};
    static constexpr float CAMERA_BOX_TILT_DEGREES{17.0f};
    static constexpr float CAMERA_REVEAL_DEGREES{15.0f};
    static constexpr engine::Vector2 MONEY_FLIGHT_END{0.0f, 845.0f};

    ZVKResultGameView() = default;

    static auto SerializedFields() {
        using engine::json::Field;
        using Self = ZVKResultGameView;
        return engine::json::FieldList(
            Field("m_presentation", &Self::m_presentation), Field("m_result", &Self::m_result),
            Field("m_loto", &Self::m_loto), Field("m_won", &Self::m_won), Field("m_lose", &Self::m_lose),
            Field("m_loseBg", &Self::m_loseBg), Field("m_backBtn", &Self::m_backBtn),
            Field("m_nextBtn", &Self::m_nextBtn), Field("m_playAgainBtn", &Self::m_playAgainBtn),
            Field("m_wallet", &Self::m_wallet), Field("m_dudidWonContainer", &Self::m_dudidWonContainer),
            Field("m_dudidWonText", &Self::m_dudidWonText), Field("m_loadingDudid", &Self::m_loadingDudid),
            Field("m_powerUpsWonContainer", &Self::m_powerUpsWonContainer), Field("m_powerUp", &Self::m_powerUp),
            Field("m_moneyWonText", &Self::m_moneyWonText), Field("m_ticketBox", &Self::m_ticketBox),
            Field("m_ticketsSprites", &Self::m_ticketsSprites), Field("m_ticketsMaterials", &Self::m_ticketsMaterials),
            Field("m_particleSystem", &Self::m_particleSystem),
            Field("m_particleSystemRenderer", &Self::m_particleSystemRenderer),
            Field("m_boxTemplate", &Self::m_boxTemplate), Field("m_boxParent", &Self::m_boxParent),
            Field("m_pimboTemplate", &Self::m_pimboTemplate), Field("m_capturingCamera", &Self::m_capturingCamera),
            Field("CanvasContentResult", &Self::m_canvasContentResult), Field("m_background", &Self::m_background),
            Field("m_backgroundGradient", &Self::m_backgroundGradient), Field("m_lines", &Self::m_lines),
            Field("m_linesGradient", &Self::m_linesGradient),
            Field("m_audioSourcesTemplate", &Self::m_audioSourcesTemplate), Field("m_mainClip", &Self::m_mainClip),
            Field("m_rateAppViewPart", &Self::m_rateAppViewPart));
    }

    // The screen runs the AR camera with every AR setting off.
    [[nodiscard]] std::optional<frame::ARViewConfig> ARView() const override { return frame::ARViewConfig{}; }
    void BackButtonAction() override { Model().OnClickedBack(); }

    // Steps of the box page
    // Counter a_index counts its tickets down while they fly into the box; the last one then mixes the box.
    void TextAnim(std::size_t a_index);
    void Mix();
    void WinOrLose();
    void SetChest();

    // What the screen made, for its tests
    [[nodiscard]] const std::vector<engine::Ref<TicketsBox>>& TicketsBoxes() const noexcept { return m_ticketsBoxes; }
    [[nodiscard]] tapgame::Pimbo* ShownPimbo() const noexcept { return m_pimbo.Get(); }
    [[nodiscard]] BoxAnimator* BoxPrize() const noexcept { return m_boxPrize.Get(); }

protected:
    void OnConstruct() override;
    void OnFirstRun() override;
    void ExtendedOnFrame() override;
    void ExtendedDispose() override { m_lifetime.End(); }

private:
    void LoadResultInfo(const backend::TapperResultDTO& a_result);
    void ShowPowerUps(const std::vector<backend::StoreItemIdentifier>& a_powerUps);
    void LoadTickets(const backend::TicketsNumber& a_tickets);
    void InstantiateTicketBox(backend::League a_league, int a_amount);
    void InstatiatePimbo(const ZVKResultGameViewModel::Accessories& a_accessories);
    void SpinPimboIn(tapgame::Pimbo& a_pimbo);
    void OnShowRateApp(const bool& a_show);
    void OnResultFailed(const bool& a_failed);
    void OnNext();
    void OnBack() { BackButtonAction(); }
    void OnPlayAgain() { Model().OnClickedPlayAgain(); }
    void OnClaim() { Model().OnClickedClaim(); }
    void RevealWin(engine::tween::Sequence& a_reveal);
    void RevealLoss(engine::tween::Sequence& a_reveal);
    [[nodiscard]] engine::tween::Sequence NewScreenSequence() const;

    engine::Ref<engine::ui::CanvasGroup> m_presentation;
    engine::Ref<engine::ui::CanvasGroup> m_result;
    engine::Ref<engine::ui::CanvasGroup> m_loto;
    engine::Ref<engine::ui::CanvasGroup> m_won;
    engine::Ref<engine::ui::CanvasGroup> m_lose;
    engine::Ref<engine::ui::CanvasGroup> m_loseBg;
    engine::Ref<engine::ui::Button> m_backBtn;
    engine::Ref<engine::ui::Button> m_nextBtn;
    engine::Ref<engine::ui::Button> m_playAgainBtn;
    engine::Ref<engine::ui::Button> m_wallet;
    engine::Ref<engine::SceneObject> m_dudidWonContainer;
    engine::Ref<engine::ui::Label> m_dudidWonText;
    engine::Ref<engine::ui::Image> m_loadingDudid;
    engine::Ref<engine::SceneObject> m_powerUpsWonContainer;
    engine::Ref<engine::SceneObject> m_powerUp;
    engine::Ref<engine::ui::Label> m_moneyWonText;
    engine::Ref<TicketsBox> m_ticketBox;
    std::vector<std::shared_ptr<engine::Sprite>> m_ticketsSprites{};
    std::vector<std::shared_ptr<engine::Material>> m_ticketsMaterials{};
    engine::Ref<engine::ParticleSystem> m_particleSystem;
    engine::Ref<engine::ParticleSystemRenderer> m_particleSystemRenderer;
    engine::TemplateRef m_boxTemplate;
    engine::Ref<engine::SceneObject> m_boxParent;
    engine::TemplateRef m_pimboTemplate;
    engine::Ref<engine::Camera> m_capturingCamera;
    engine::Ref<engine::ui::Canvas> m_canvasContentResult;
    engine::Ref<engine::ui::Image> m_background;
    // Colour keys spread evenly from 0 to 1.
    std::vector<engine::Color> m_backgroundGradient{};
    engine::Ref<engine::ui::Image> m_lines;
    std::vector<engine::Color> m_linesGradient{};
    engine::TemplateRef m_audioSourcesTemplate;
    engine::AssetRef<engine::AudioClip> m_mainClip;
    engine::TemplateRef m_rateAppViewPart;

    std::vector<engine::Ref<TicketsBox>> m_ticketsBoxes{};
    float m_moneyWon{};
    engine::Ref<BoxAnimator> m_boxPrize;
    engine::Ref<tapgame::Pimbo> m_pimbo;
    engine::Ref<frame::GenericAudioSources> m_audioSources;
    engine::Lifetime m_lifetime;
};

} // namespace tournament
