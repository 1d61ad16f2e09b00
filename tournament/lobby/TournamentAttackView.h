/*
 * Declares the screen component that ties serialised scene references to
 * TournamentAttackViewModel. The model speaks to it in two ways: reactive values (Tapper,
 * OponentDTO, PlayReady, PowerUpsSelected) carry state that lasts, and plain callbacks carry
 * single events such as a refusal or a missing camera permission. The On... handlers below have
 * the parameter types of those values and callbacks. SerializedFields lists the references that
 * come from saved data, while the members under the run-time heading stay out of it and start at
 * their defaults.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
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
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RawImage.h"
#include "frame/audio/GenericAudioSources.h"
#include "frame/mvvm/ZVKViewBase.h"
#include "frame/ui/InfoGenericViewPanelUIComponent.h"
#include "tapgame/games/SluiceManager.h"
#include "tapgame/pimbo/Pimbo.h"
#include "tournament/lobby/TournamentAttackViewModel.h"

namespace tournament {

// The attack set-up ("TournamentAttack"): the opponent's Pimbo, name, level and defence accessories, the
// player's lives and tickets, the four power-up slots filled in the trunk picker, and Play, which shuts the
// doors and asks the server whether the player may play before the tournament game opens.
//
// Play stays non-interactable until the tournament state and the opponent's outfit are known. Without the
// camera permission the no-camera panel shows over the doors; a refused or failed may-play request opens
// the doors again with a pop-up, and Play works again. The AR camera sleeps here. Main thread only.
class TournamentAttackView final
    : public engine::CopyableComponent<TournamentAttackView, frame::ZVKViewBase<TournamentAttackViewModel>> {
public:
    static constexpr std::string_view INFO_SHOWN_KEY{"AttackInfoShowed"};
    static constexpr int INFO_SHOWINGS{5};

    TournamentAttackView() = default;

    // Static, so the layout can be read without an instance, and a member so that it may form
    // pointers to private fields. Its return type is deduced, which means the body has to stay in
    // the header, ahead of the code that calls it.
    static auto SerializedFields() {
        using engine::json::Field;
        using Self = TournamentAttackView;
        // Each key is plain text that the compiler cannot check against its member. Renaming a
        // member is harmless while its key stays the same; changing a key, even to mend its
        // spelling, cuts it off from data saved under the old one. A new serialised member needs
        // an entry here as well as its declaration.
        return engine::json::FieldList(
            Field("m_canvasScaler", &Self::m_canvasScaler), Field("m_btnBack", &Self::m_btnBack),
            Field("m_btnInfo", &Self::m_btnInfo), Field("m_ticketsInfoBtn", &Self::m_ticketsInfoBtn),
            Field("m_closeTicketsInfoBtn", &Self::m_closeTicketsInfoBtn), Field("m_playButton", &Self::m_playButton),
            Field("m_equipButton", &Self::m_equipButton), Field("m_panelTitleText", &Self::m_panelTitleText),
            Field("m_enemyName", &Self::m_enemyName), Field("m_enemyLevel", &Self::m_enemyLevel),
            Field("m_presentName", &Self::m_presentName), Field("m_playButtonText", &Self::m_playButtonText),
            Field("m_equipButtonText", &Self::m_equipButtonText), Field("m_livesText", &Self::m_livesText),
            Field("m_ticketText", &Self::m_ticketText), Field("m_firstTicketImage", &Self::m_firstTicketImage),
            Field("m_extraTicketsBox", &Self::m_extraTicketsBox), Field("m_ticketsSprites", &Self::m_ticketsSprites),
            Field("PowerUpSlots", &Self::PowerUpSlots), Field("OponentDefense", &Self::OponentDefense),
            Field("m_presentationGroup", &Self::m_presentationGroup), Field("m_mainGroup", &Self::m_mainGroup),
            Field("m_rawImage", &Self::m_rawImage), Field("m_capturingCamera", &Self::m_capturingCamera),
            Field("m_pimboTemplate", &Self::m_pimboTemplate),
            Field("m_audioSourcesTemplate", &Self::m_audioSourcesTemplate), Field("m_mainClip", &Self::m_mainClip),
            Field("m_loading", &Self::m_loading), Field("m_loadingEnemyImage", &Self::m_loadingEnemyImage),
            Field("m_loadingBtn", &Self::m_loadingBtn), Field("m_handTap", &Self::m_handTap),
            Field("m_viewInfo", &Self::m_viewInfo), Field("m_infoTickets", &Self::m_infoTickets),
            Field("m_notificationTemplate", &Self::m_notificationTemplate),
            Field("m_trunkViewpart", &Self::m_trunkViewpart),
            Field("m_itemDetailViewpart", &Self::m_itemDetailViewpart),
            Field("m_SluiceUIComponent", &Self::m_SluiceUIComponent),
            Field("m_noCameraPermisionTemplate", &Self::m_noCameraPermisionTemplate));
    }

    [[nodiscard]] std::optional<frame::ARViewConfig> ARView() const override { return std::nullopt; }
    // The exit question: yes goes home.
    void BackButtonAction() override;

protected:
    void OnCreate() override;
    void OnFirstRun() override;
    void ExtendedDispose() override;

private:
    using Slots = TournamentAttackViewModel::Slots;

    void WireButtons();
    void SetMainTickets();
    // The argument has the value type of the model's OponentDTO, which holds nothing until
    // GetEnemyAccessories succeeds, so an empty optional is an input to expect.
    void InstatiatePimbo(const std::optional<backend::PimboOponentDTO>& a_opponent);
    void SetOponentDefense(const std::vector<backend::StoreItemIdentifier>& a_accessories);
    void OponentDefenseAction(const std::vector<backend::StoreItemIdentifier>& a_accessories, int a_focus);
    void Entrance(tapgame::Pimbo& a_pimbo);
    void ShowInfo();
    void OpenTrunk();
    // Slots keeps positions: with {A, empty, B, empty}, B stays at index 2. The model's
    // PowerUpsToUse is the packed form {A, B}, so its indices must not be used for slots.
    void ExitTrunk(const Slots& a_slots);
    void CheckSelectedPowerUps();
    // The model's PlayActualGame returns without raising a callback when PlayReady is false or a
    // request is in flight. Doors shut before such a call would get no signal to open again, so
    // those two states matter before shutting them.
    void PlayGame();
    // PlayReady is written only when it changes, and it can fall back to false when a later
    // tournament state has no current game, so both directions need handling.
    void OnPlayReady(const bool& a_ready);
    // The model drops empty, repeated and unreadable states before they reach Tapper; the empty
    // optional is its value before the first good state.
    void OnchangeState(const std::optional<backend::HomeViewDTO>& a_state);
    // The model raises its callback of this name on three roads: a plain no to may-play, a
    // death-time refusal of may-play, and the same refusal of the opponent request. The last can
    // come before Play was ever pressed, so closed doors cannot be assumed.
    void OnTapperIsInSecondDeathTime();
    void OnDeviceAlreadyPlayedTapper();
    // The model raises this before it sends anything and leaves its waiting flag false, so Play
    // can be tried again at once.
    void OnNoCameraPermision();
    // Gets the printed error text. The model keeps the failed request at this point, so the next
    // Play repeats it; time-outs do not come this way.
    void OnPlayRequestFailed(const std::string& a_error);
    void OnInactiveTapper();
    void OpenDoors();
    void DestroyDoors();
    // A one-button notice under the canvas whose button runs a_then after it closes the notice.
    void Notice(const std::string& a_title, const std::string& a_text0, const std::string& a_text1,
                std::function<void()> a_then);

    // Serialised
    engine::Ref<engine::SceneObject> m_canvasScaler;
    engine::Ref<engine::ui::Button> m_btnBack;
    engine::Ref<engine::ui::Button> m_btnInfo;
    engine::Ref<engine::ui::Button> m_ticketsInfoBtn;
    engine::Ref<engine::ui::Button> m_closeTicketsInfoBtn;
    engine::Ref<engine::ui::Button> m_playButton;
    engine::Ref<engine::ui::Button> m_equipButton;
    engine::Ref<engine::ui::Label> m_panelTitleText;
    engine::Ref<engine::ui::Label> m_enemyName;
    engine::Ref<engine::ui::Label> m_enemyLevel;
    engine::Ref<engine::ui::Label> m_presentName;
    engine::Ref<engine::ui::Label> m_playButtonText;
    engine::Ref<engine::ui::Label> m_equipButtonText;
    engine::Ref<engine::ui::Label> m_livesText;
    engine::Ref<engine::ui::Label> m_ticketText;
    engine::Ref<engine::ui::Image> m_firstTicketImage;
    engine::Ref<engine::SceneObject> m_extraTicketsBox;
    std::vector<std::shared_ptr<engine::Sprite>> m_ticketsSprites{};
    // The length comes from serialised data, while the model's Slots is fixed at four. An index
    // taken from Slots fits here only if the saved list has at least four images.
    std::vector<engine::Ref<engine::ui::Image>> PowerUpSlots{};
    std::vector<engine::Ref<engine::ui::Button>> OponentDefense{};
    engine::Ref<engine::ui::CanvasGroup> m_presentationGroup;
    engine::Ref<engine::ui::CanvasGroup> m_mainGroup;
    engine::Ref<engine::ui::RawImage> m_rawImage;
    engine::Ref<engine::Camera> m_capturingCamera;
    engine::TemplateRef m_pimboTemplate;
    engine::TemplateRef m_audioSourcesTemplate;
    engine::AssetRef<engine::AudioClip> m_mainClip{};
    engine::Ref<engine::SceneObject> m_loading;
    engine::Ref<engine::SceneObject> m_loadingEnemyImage;
    engine::Ref<engine::SceneObject> m_loadingBtn;
    engine::Ref<engine::SceneObject> m_handTap;
    engine::Ref<frame::InfoGenericViewPanelUIComponent> m_viewInfo;
    engine::Ref<engine::SceneObject> m_infoTickets;
    engine::TemplateRef m_notificationTemplate;
    engine::TemplateRef m_trunkViewpart;
    engine::TemplateRef m_itemDetailViewpart;
    engine::TemplateRef m_SluiceUIComponent;
    engine::TemplateRef m_noCameraPermisionTemplate;

    // Run-time state
    engine::Ref<frame::GenericAudioSources> m_audioSources;
    // Missing from SerializedFields, like its neighbours in this block, so it is unset on a
    // freshly loaded screen until run-time code fills it.
    engine::Ref<tapgame::Pimbo> m_pimbo;
    engine::Ref<tapgame::SluiceManager> goSluice;
    engine::Ref<engine::SceneObject> m_exitPopUp;
    std::vector<engine::Ref<engine::SceneObject>> m_extraTicketsList{};
    // Shared ownership: resetting this pointer frees the texture only when no other holder is
    // left.
    std::shared_ptr<engine::RenderTexture> m_renderTexture{};
};

} // namespace tournament
