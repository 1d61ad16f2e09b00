/*
 * Declares the lobby view, its tuning constants and its two groups of fields. The serialised group
 * is filled by name through SerializedFields and holds scene objects, templates and assets; the
 * run-time group is written by the view itself while it is open. The engine hooks drive it:
 * creation sets the starting page, the first run connects view and model, and the frame hook reads
 * swipes. Most private methods are steps called from those hooks, from button listeners or from
 * the model's published values.
 */
#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "backend/dto/store/StoreItemIdentifier.h"
#include "backend/dto/tapper/PimboInfoAttackDefenseDTO.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/AssetRef.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TemplateRef.h"
#include "engine/json/FieldList.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "frame/audio/GenericAudioSources.h"
#include "frame/mvvm/ZVKViewBase.h"
#include "frame/ui/InfoGenericViewPanelUIComponent.h"
#include "tournament/lobby/RewardPanel.h"
#include "tournament/lobby/TournamentIntroViewModel.h"

namespace tournament {

// The lobby ("TournamentIntro"): the player's Pimbo in its defence outfit and two pages, the attack page
// (prize, lives, tickets, the league pyramid and Start) and the defence page (five reward panels, one per
// defence tier). Start spends a life on the count it shows and opens the attack set-up; at 0 lives it
// shakes the count, blackens it and opens the lives panel. Start is ignored until the lobby data arrive.
//
// The AR camera sleeps on this screen. Main thread only.
class TournamentIntroView final
    : public engine::CopyableComponent<TournamentIntroView, frame::ZVKViewBase<TournamentIntroViewModel>> {
public:
    // Key of the stored count that ShowInfo reads and raises; under another key the count would
    // start again from 0.
    static constexpr std::string_view INFO_SHOWN_KEY{"IntroInfoShowed"};
    // The info panel opens by itself this many times; afterwards it is reached through its button.
    static constexpr int INFO_SHOWINGS{5};
    static constexpr float PAGE_TIME{0.25f};
    // Length of the shake on Start and also of the plain wait used when there is nothing to shake,
    // so it sets the delay before the next screen.
    static constexpr float SHAKE_TIME{1.2f};
    // A swipe must travel this share of the screen's width to turn the page.
    static constexpr float SWIPE_SHARE{0.2f};
    // The page numbers are also positions: the content's x is minus the page width times the
    // number, so they must match the order of the pages from left to right.
    static constexpr int ATTACK_PAGE{1};
    static constexpr int DEFENSE_PAGE{0};
    // With fewer owned power-ups than this, Start asks for confirmation first.
    static constexpr int MIN_POWER_UPS_TO_START{4};

    TournamentIntroView() = default;

    // Ties each saved name to its member. A new field that is to be filled from saved data needs
    // an entry here, and a changed name no longer matches data saved under the old one. The
    // run-time fields are left out on purpose of this split: the view sets them itself.
    static auto SerializedFields() {
        using engine::json::Field;
        using Self = TournamentIntroView;
        return engine::json::FieldList(
            Field("m_notificationTemplate", &Self::m_notificationTemplate), Field("m_vortex", &Self::m_vortex),
            Field("m_rewardPanelTemplate", &Self::m_rewardPanelTemplate),
            Field("m_confirmationTemplate", &Self::m_confirmationTemplate),
            Field("m_infoTickets", &Self::m_infoTickets), Field("m_infoPyramid", &Self::m_infoPyramid),
            Field("m_canvas", &Self::m_canvas), Field("m_pageWidth", &Self::m_pageWidth),
            Field("m_content", &Self::m_content), Field("m_defenseToAttackBtn", &Self::m_defenseToAttackBtn),
            Field("m_attackToDefenseBtn", &Self::m_attackToDefenseBtn), Field("m_startBtn", &Self::m_startBtn),
            Field("m_backBtn", &Self::m_backBtn), Field("m_infoLivesBtn", &Self::m_infoLivesBtn),
            Field("m_ticketsInfoBtn2", &Self::m_ticketsInfoBtn2), Field("m_pyramidBtn", &Self::m_pyramidBtn),
            Field("m_closeTicketsInfoBtn", &Self::m_closeTicketsInfoBtn),
            Field("m_closePyramidInfoBtn", &Self::m_closePyramidInfoBtn), Field("m_infoBtnAtk", &Self::m_infoBtnAtk),
            Field("m_infoBtnDef", &Self::m_infoBtnDef), Field("m_shopBtn", &Self::m_shopBtn),
            Field("m_continueBtn", &Self::m_continueBtn), Field("m_closeBtn", &Self::m_closeBtn),
            Field("m_prizeText", &Self::m_prizeText), Field("m_livesText", &Self::m_livesText),
            Field("m_ticketText", &Self::m_ticketText), Field("m_defenseScrollRect", &Self::m_defenseScrollRect),
            Field("m_mainGroup", &Self::m_mainGroup), Field("m_extraTicketsBox", &Self::m_extraTicketsBox),
            Field("m_sliderPanel", &Self::m_sliderPanel), Field("m_heartAnim", &Self::m_heartAnim),
            Field("m_firstTicketImage", &Self::m_firstTicketImage), Field("m_pyramid", &Self::m_pyramid),
            Field("m_pyramidLoading", &Self::m_pyramidLoading), Field("m_viewInfoAtk", &Self::m_viewInfoAtk),
            Field("m_viewInfoDef", &Self::m_viewInfoDef), Field("m_livesViewpart", &Self::m_livesViewpart),
            Field("m_ticketsSprites", &Self::m_ticketsSprites), Field("m_loadingSpinners", &Self::m_loadingSpinners),
            Field("m_audioSourcesTemplate", &Self::m_audioSourcesTemplate), Field("m_mainClip", &Self::m_mainClip),
            Field("m_substractLivesClip", &Self::m_substractLivesClip),
            Field("m_pimboTemplate", &Self::m_pimboTemplate), Field("m_capturingCamera", &Self::m_capturingCamera),
            Field("m_eyePercent", &Self::m_eyePercent), Field("m_leagueNameTexts", &Self::m_leagueNameTexts));
    }

    // An empty result means that this screen asks for no AR view.
    [[nodiscard]] std::optional<frame::ARViewConfig> ARView() const override { return std::nullopt; }
    void BackButtonAction() override;

    // The attack page is 1, the defence page 0; nothing before the lobby data have arrived.
    void ScrollIntro(int a_page);

protected:
    // Places the content on the attack page without a tween, before there are lobby data for
    // ScrollIntro to work with.
    void OnCreate() override;
    void OnFirstRun() override;
    // Passes on to Swipe unless a lives panel is open, so a drag on that panel does not turn the
    // page behind it.
    void ExtendedOnFrame() override;

private:
    void ShowInfo();
    void WireButtons();
    // Runs on each arrival of lobby data and hands the parts on to the three setters below.
    void InitIntroInfo(const std::optional<backend::PimboInfoAttackDefenseDTO>& a_dto);
    void SetMainTickets(const backend::PimboInfoAttackDefenseDTO& a_dto);
    // Works on the first call only; later data leave the reward panels as they are.
    void SetDefenseSection(const backend::PimboInfoAttackDefenseDTO& a_dto);
    void SetPyramid(int a_league, int a_skill, int a_maxSkill);
    // Makes the Pimbo and dresses it in the published accessories; an empty optional is ignored.
    void InstatiatePimbo(const std::optional<std::vector<backend::StoreItemIdentifier>>& a_accessories);
    void OnTapperIsInFirstDeathTime();
    // The Start button's listener, which decides between StartButtonAction and the confirmation.
    void CheckPowerUps();
    void StartButtonAction();
    void OpenLivesViewpart();
    // Showing the confirmation hides the main group and the pyramid, and hiding it brings both
    // back.
    void ShowConfirmation(bool a_shown);
    void SetPageButtonsInteractable(bool a_interactable);
    // Polls the mouse button once per frame and keeps the press point between frames in m_initT.
    void Swipe();
    void OnClick(const engine::Ref<engine::ui::Button>& a_button, void (TournamentIntroView::*a_action)());
    [[nodiscard]] float PageWidth() const;

    // Serialised
    engine::TemplateRef m_notificationTemplate;
    // Optional; when set, one copy is made under the view on the first run.
    engine::TemplateRef m_vortex;
    // Copied once per reward panel. The copies go under the template's own parent, so it must sit
    // in the list where they should appear.
    engine::Ref<RewardPanel> m_rewardPanelTemplate;
    // Switched on and off in place and not copied, unlike the other templates here.
    engine::Ref<engine::SceneObject> m_confirmationTemplate;
    engine::Ref<engine::SceneObject> m_infoTickets;
    engine::Ref<engine::SceneObject> m_infoPyramid;
    // Parent for the lives panel, and handed to the first-death-time pop-up.
    engine::Ref<engine::SceneObject> m_canvas;
    // Distance between the two pages in the content's anchored units; both the starting position
    // and the scroll target are worked out from it.
    float m_pageWidth{1080.0f};
    // Carries both pages; moving its anchored x is what turns the page.
    engine::Ref<engine::ui::RectTransform> m_content;
    engine::Ref<engine::ui::Button> m_defenseToAttackBtn;
    engine::Ref<engine::ui::Button> m_attackToDefenseBtn;
    engine::Ref<engine::ui::Button> m_startBtn;
    engine::Ref<engine::ui::Button> m_backBtn;
    engine::Ref<engine::ui::Button> m_infoLivesBtn;
    engine::Ref<engine::ui::Button> m_ticketsInfoBtn2;
    engine::Ref<engine::ui::Button> m_pyramidBtn;
    engine::Ref<engine::ui::Button> m_closeTicketsInfoBtn;
    engine::Ref<engine::ui::Button> m_closePyramidInfoBtn;
    engine::Ref<engine::ui::Button> m_infoBtnAtk;
    engine::Ref<engine::ui::Button> m_infoBtnDef;
    engine::Ref<engine::ui::Button> m_shopBtn;
    engine::Ref<engine::ui::Button> m_continueBtn;
    engine::Ref<engine::ui::Button> m_closeBtn;
    engine::Ref<engine::ui::Label> m_prizeText;
    engine::Ref<engine::ui::Label> m_livesText;
    engine::Ref<engine::ui::Label> m_ticketText;
    engine::Ref<engine::ui::ScrollRect> m_defenseScrollRect;
    // Its alpha goes to 0 while the confirmation is shown.
    engine::Ref<engine::ui::CanvasGroup> m_mainGroup;
    engine::Ref<engine::SceneObject> m_extraTicketsBox;
    // Receives the drag events that disable and enable the page buttons.
    engine::Ref<engine::SceneObject> m_sliderPanel;
    // Switched on when a start spends a life, and not touched when none are left.
    engine::Ref<engine::SceneObject> m_heartAnim;
    engine::Ref<engine::ui::Image> m_firstTicketImage;
    engine::Ref<engine::SceneObject> m_pyramid;
    engine::Ref<engine::SceneObject> m_pyramidLoading;
    engine::Ref<frame::InfoGenericViewPanelUIComponent> m_viewInfoAtk;
    engine::Ref<frame::InfoGenericViewPanelUIComponent> m_viewInfoDef;
    engine::TemplateRef m_livesViewpart;
    std::vector<std::shared_ptr<engine::Sprite>> m_ticketsSprites{};
    // Hidden when the first lobby data arrive.
    std::vector<engine::Ref<engine::SceneObject>> m_loadingSpinners{};
    engine::TemplateRef m_audioSourcesTemplate;
    engine::AssetRef<engine::AudioClip> m_mainClip{};
    engine::AssetRef<engine::AudioClip> m_substractLivesClip{};
    engine::TemplateRef m_pimboTemplate;
    // Its position alone is used, to place the Pimbo in front of it.
    engine::Ref<engine::Camera> m_capturingCamera;
    engine::Ref<engine::ui::Label> m_eyePercent;
    // Each of these labels gets the same text, the title with the league's name filled in.
    std::vector<engine::Ref<engine::ui::Label>> m_leagueNameTexts{};

    // Run-time state
    engine::Vector3 m_initT{};
    // Release point of the last swipe; together with m_initT it gives distance and direction.
    engine::Vector3 m_endT{};
    // Set on the first call of SetDefenseSection and not cleared in this class.
    bool m_defenseSeted{};
    // Empty if the template is missing or lacks the component; the Start flow then plays no sound.
    engine::Ref<frame::GenericAudioSources> m_audioSources;
    engine::Ref<engine::SceneObject> m_vortexInstance;
    engine::Ref<engine::SceneObject> m_pimbo;
    // Both the guard against a second lives panel and the switch that pauses swipes.
    engine::Ref<engine::SceneObject> m_currentLivesViewpart;
    std::vector<engine::Ref<engine::SceneObject>> m_extraTicketsList{};
};

} // namespace tournament
