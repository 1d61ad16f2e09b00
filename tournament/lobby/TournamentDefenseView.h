/*
 * Declares the screen component that joins scene objects, assigned through serialised fields, to
 * the handlers that drive them. The base class calls the protected hooks, and the private methods
 * are reached from button clicks, model notifications and tween callbacks. References can be empty
 * and are checked at each use, so a scene may leave parts out. Selection data stays in the
 * view-model; the view keeps only the objects it creates at run time.
 */
#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/AssetRef.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TemplateRef.h"
#include "engine/json/FieldList.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "frame/audio/GenericAudioSources.h"
#include "frame/mvvm/ZVKViewBase.h"
#include "frame/ui/InfoGenericViewPanelUIComponent.h"
#include "tapgame/games/SluiceManager.h"
#include "tapgame/pimbo/Pimbo.h"
#include "tournament/lobby/TournamentDefenseViewModel.h"

namespace tournament {

// The defence set-up ("TournamentDefense"): the player picks the pet, top and bottom that rivals will face
// in the trunk picker, may try them in a practice game, and sends them, which opens the lobby. Send is
// enabled once any slot is filled; an empty send asks first. Back from the try the doors open after 1 s
// over the Pimbo already in place.
//
// Opening the screen resets "DailyParticipation" to 0, so the next summary shows the streak prize again.
// The AR camera sleeps on this screen. Main thread only.
class TournamentDefenseView final
    : public engine::CopyableComponent<TournamentDefenseView, frame::ZVKViewBase<TournamentDefenseViewModel>> {
public:
    // Counts how often the help panel has been shown. The key is already in players' preferences,
    // so changing its spelling would start the count again.
    static constexpr std::string_view INFO_SHOWN_KEY{"DefenseInfoShowed"};
    static constexpr std::string_view DAILY_PARTICIPATION_KEY{"DailyParticipation"};
    // The panel opens by itself while the stored count is 0 to 4.
    static constexpr int INFO_SHOWINGS{5};
    // Seconds between the return from the try and the opening of the doors.
    static constexpr float DOORS_WAIT{1.0f};

    TournamentDefenseView() = default;

    // Pairs each serialised name with its member. The names have to match the scene data exactly,
    // including the two without the m_ prefix, and a new serialised member needs an entry here.
    static auto SerializedFields() {
        using engine::json::Field;
        using Self = TournamentDefenseView;
        return engine::json::FieldList(
            Field("m_subtitleText", &Self::m_subtitleText), Field("m_panelTitleText", &Self::m_panelTitleText),
            Field("m_back", &Self::m_back), Field("m_info", &Self::m_info), Field("m_sendBtn", &Self::m_sendBtn),
            Field("m_defenseBtn", &Self::m_defenseBtn), Field("m_confirmationBtn", &Self::m_confirmationBtn),
            Field("m_rawImage", &Self::m_rawImage), Field("m_vortex", &Self::m_vortex),
            Field("m_parent", &Self::m_parent), Field("m_canvas", &Self::m_canvas),
            Field("m_viewInfo", &Self::m_viewInfo), Field("m_wellcomeGroup", &Self::m_wellcomeGroup),
            Field("m_mainGroup", &Self::m_mainGroup), Field("m_byeGroup", &Self::m_byeGroup),
            Field("accessorySlots", &Self::accessorySlots), Field("TestCombination", &Self::TestCombination),
            Field("m_upsTemplate", &Self::m_upsTemplate), Field("m_pimboTemplate", &Self::m_pimboTemplate),
            Field("m_trunkViewpart", &Self::m_trunkViewpart), Field("m_capturingCamera", &Self::m_capturingCamera),
            Field("m_upsPanelAnchor", &Self::m_upsPanelAnchor), Field("m_handTap", &Self::m_handTap),
            Field("m_audioSourcesTemplate", &Self::m_audioSourcesTemplate), Field("m_mainClip", &Self::m_mainClip),
            Field("m_sendClip", &Self::m_sendClip), Field("m_entranceClips", &Self::m_entranceClips),
            Field("m_sluiceTemplate", &Self::m_sluiceTemplate));
    }

    // No configuration means that this screen asks for no AR view.
    [[nodiscard]] std::optional<frame::ARViewConfig> ARView() const override { return std::nullopt; }
    void BackButtonAction() override;

protected:
    // Runs before OnFirstRun and does not touch the model.
    void OnCreate() override;
    void OnFirstRun() override;
    // Detaches the capture camera from the texture that this view owns.
    void ExtendedDispose() override;

private:
    using Selection = TournamentDefenseViewModel::Selection;

    void ShowInfo();
    void ShowMainGroup();
    // Listener for the model's selection; an empty value is ignored.
    void SetPimboDefense(const std::optional<Selection>& a_selection);
    void InstatiatePimbo();
    void Entrance(tapgame::Pimbo& a_pimbo);
    void OpenTrunk();
    // Updates only the send button and the texts. The selection itself is published separately.
    void ExitTrunk(const Selection& a_selection);
    void CheckSelectedAccessories();
    void OnStartTransitionPlayGame();
    void SendButtonAction();
    void OnClickTestCombination();
    void OnTapperIsInDeathTime();
    // May create the doors on the first call, and may return null.
    [[nodiscard]] tapgame::SluiceManager* Doors();
    [[nodiscard]] engine::Vector3 CameraPosition() const;

    // Serialised
    engine::Ref<engine::ui::Label> m_subtitleText;
    engine::Ref<engine::ui::Label> m_panelTitleText;
    engine::Ref<engine::ui::Button> m_back;
    engine::Ref<engine::ui::Button> m_info;
    engine::Ref<engine::ui::Button> m_sendBtn;
    engine::Ref<engine::ui::Button> m_defenseBtn;
    // Starts the actual request, unlike m_sendBtn, which only leads to the farewell.
    engine::Ref<engine::ui::Button> m_confirmationBtn;
    // Shows on the screen what m_capturingCamera draws into m_renderTexture.
    engine::Ref<engine::ui::RawImage> m_rawImage;
    engine::TemplateRef m_vortex;
    // Used only for its local scale, which the Pimbo takes on before it shrinks away.
    engine::Ref<engine::ui::RectTransform> m_parent;
    // Parent for the trunk and for the question about an empty send.
    engine::Ref<engine::SceneObject> m_canvas;
    engine::Ref<frame::InfoGenericViewPanelUIComponent> m_viewInfo;
    engine::Ref<engine::ui::CanvasGroup> m_wellcomeGroup;
    engine::Ref<engine::ui::CanvasGroup> m_mainGroup;
    // Farewell group; it takes taps only after the send transition has ended.
    engine::Ref<engine::ui::CanvasGroup> m_byeGroup;
    // Icon images in the order pet, top, bottom. The parent of each carries the empty-slot frame.
    std::vector<engine::Ref<engine::ui::Image>> accessorySlots{};
    engine::Ref<engine::ui::Button> TestCombination;
    engine::TemplateRef m_upsTemplate;
    engine::TemplateRef m_pimboTemplate;
    engine::TemplateRef m_trunkViewpart;
    engine::Ref<engine::Camera> m_capturingCamera;
    engine::Ref<engine::SceneObject> m_upsPanelAnchor;
    // Destroyed when the trunk is first opened, so it is empty from then on.
    engine::Ref<engine::SceneObject> m_handTap;
    engine::TemplateRef m_audioSourcesTemplate;
    engine::AssetRef<engine::AudioClip> m_mainClip{};
    engine::AssetRef<engine::AudioClip> m_sendClip{};
    // One of these is picked at random for the entrance; the list may be empty.
    std::vector<engine::AssetRef<engine::AudioClip>> m_entranceClips{};
    engine::TemplateRef m_sluiceTemplate;

    // Run-time state
    engine::Ref<frame::GenericAudioSources> m_audioSources;
    // Empty until the first selection arrives, which is how SetPimboDefense recognises the first
    // one.
    engine::Ref<tapgame::Pimbo> m_pimbo;
    // Filled by Doors on first use and then reused for both opening and closing.
    engine::Ref<tapgame::SluiceManager> m_sluice;
    // Owns the texture while the camera holds a bare pointer to it.
    std::shared_ptr<engine::RenderTexture> m_renderTexture{};
};

} // namespace tournament
