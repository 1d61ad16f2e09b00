/*
 * Runs the attack set-up screen, from presenting the opponent to starting the game. OnCreate hides
 * the content and prepares the render texture; OnFirstRun connects buttons, model values and model
 * callbacks. The opponent's arrival creates the character and starts the entrance, which ends by
 * revealing the main panel. Power-ups go from the trunk to the model and return through its
 * selected slots. Play shuts the doors before asking the model to start, and each refusal handler
 * decides what becomes of the doors and whether the player leaves.
 */
#include "tournament/lobby/TournamentAttackView.h"

#include <algorithm>
#include <utility>

#include "engine/core/Lifetime.h"
#include "engine/core/Objects.h"
#include "engine/device/Screen.h"
#include "engine/storage/Preferences.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenEngine.h"
#include "engine/tween/UiTweens.h"
#include "frame/analytics/MyAnalytics.h"
#include "frame/localization/ZVKLocalizationService.h"
#include "frame/reactive/Listener.h"
#include "frame/ui/NotificationPanelUIComponent.h"
#include "frame/ui/ZVKNoCameraPermision.h"
#include "frame/ui/ZVKNoCameraPermisionModel.h"
#include "frame/utils/StringExtensions.h"
#include "tapgame/pimbo/PimboAnimatorManager.h"
#include "tournament/lobby/DifficultyTiers.h"
#include "tournament/lobby/TicketBoxes.h"
#include "tournament/lobby/TournamentPopUps.h"
#include "tournament/trunk/ItemDetailModel.h"
#include "tournament/trunk/ItemDetailViewpart.h"
#include "tournament/trunk/ItemPictures.h"
#include "tournament/trunk/TrunkViewpart.h"
#include "tournament/trunk/TrunkViewpartModel.h"

namespace tournament {
namespace {

// Distances are measured along the world's z axis, not the camera's own direction, so the
// capturing camera is expected to look that way.
constexpr engine::Vector3 WORLD_FORWARD{0.0f, 0.0f, 1.0f};
constexpr float PIMBO_DISTANCE{8.0f};

std::string Text(std::string_view a_key) {
    return frame::ZVKLocalizationService::GetTextByKey(a_key);
}

void Torneo(frame::TorneoAction a_action) {
    frame::MyAnalytics::Torneo()[a_action].Send();
}

// Objects left unset in the template, or already destroyed, are passed over, so callers need no
// check.
void SetShown(const engine::Ref<engine::SceneObject>& a_object, bool a_shown) {
    if (engine::SceneObject* object = a_object.Get()) object->SetActive(a_shown);
}

} // namespace

// ---- Opening

void TournamentAttackView::OnCreate() {
    // Hidden and deaf to touches until Entrance fades the group in; otherwise the buttons could be
    // pressed during the presentation.
    if (engine::ui::CanvasGroup* main = m_mainGroup.Get()) {
        main->SetAlpha(0.0f);
        main->SetBlocksRaycasts(false);
    }
    if (engine::ui::CanvasGroup* card = m_presentationGroup.Get()) card->SetAlpha(0.0f);
    SetShown(m_loading, true);
    // The lower limit of 1 keeps the texture's size valid even if the screen reports 0 for a side.
    m_renderTexture = std::make_shared<engine::RenderTexture>(std::max(1, engine::Screen::Width()),
                                                              std::max(1, engine::Screen::Height()), 24,
                                                              engine::RenderTextureFormat::ARGB32);
    // The camera receives a plain pointer while the view holds the texture in m_renderTexture,
    // which is why ExtendedDispose detaches it.
    if (engine::Camera* capture = m_capturingCamera.Get()) capture->SetTargetTexture(m_renderTexture.get());
    if (engine::ui::RawImage* raw = m_rawImage.Get()) raw->SetTexture(m_renderTexture);
    if (m_audioSourcesTemplate)
        if (auto* audio =
                engine::Instantiate(m_audioSourcesTemplate, &Object()).GetComponent<frame::GenericAudioSources>())
            m_audioSources = *audio;
}

void TournamentAttackView::OnFirstRun() {
    // Everything below reads the model, so a view that was never constructed stays in its loading
    // state.
    if (!IsConstructed()) return;
    TournamentAttackViewModel& model = Model();
    if (frame::GenericAudioSources* audio = m_audioSources.Get(); audio != nullptr && m_mainClip)
        audio->PlayMusic(m_mainClip.Shared(), 0.0f);
    if (engine::ui::Label* play = m_playButtonText.Get()) play->SetText(Text("Common_PlayMayus"));
    if (engine::ui::Label* equip = m_equipButtonText.Get()) equip->SetText(Text("Tournament_EquipTitle"));
    // Shows one life fewer than the total: 3 lives read "2".
    if (engine::ui::Label* lives = m_livesText.Get()) lives->SetText(std::to_string(model.IntroDTO().TotalLives() - 1));
    SetMainTickets();
    WireButtons();
    // Subscriptions go into Disposables so that they end with the view; the listeners are members
    // and must not be called after it.
    Disposables().Add(model.OponentDTO().Subscribe(
        frame::Listener<std::optional<backend::PimboOponentDTO>>::Bind<&TournamentAttackView::InstatiatePimbo>(*this)));
    Disposables().Add(
        model.PowerUpsSelected().Subscribe(frame::Listener<Slots>::Bind<&TournamentAttackView::ExitTrunk>(*this)));
    // Asks for the current value at once, so the Play button starts in the model's state instead
    // of the template's.
    Disposables().Add(model.PlayReady().Subscribe(
        frame::Listener<bool>::Bind<&TournamentAttackView::OnPlayReady>(*this), frame::NotifyOnSubscribe::Yes));
    model.GetEnemyAccessories();
    // This and the callbacks below are bound to the view's lifetime, because the model holds them
    // and may answer a request after the view has closed.
    model.OnPlayerCanNotPlayToTapperByDeviceAlreadyPlayed =
        engine::BindToLifetime(GetLifetime(), [this] { OnDeviceAlreadyPlayedTapper(); });
    model.OnPlayerCanNotPlayToTapperByInactiveTapper =
        engine::BindToLifetime(GetLifetime(), [this] { OnInactiveTapper(); });
    model.OnTapperIsInSecondDeathTime =
        engine::BindToLifetime(GetLifetime(), [this] { OnTapperIsInSecondDeathTime(); });
    model.OnNoCameraPermision = engine::BindToLifetime(GetLifetime(), [this] { OnNoCameraPermision(); });
    model.OnPlayRequestFailed =
        engine::BindToLifetime(GetLifetime(), [this](const std::string& a_error) { OnPlayRequestFailed(a_error); });
    // Subscribed before UpdateGameState, so that the state it brings finds its listener. The
    // refusal callbacks are set by then as well.
    Disposables().Add(model.Tapper().Subscribe(
        frame::Listener<std::optional<backend::HomeViewDTO>>::Bind<&TournamentAttackView::OnchangeState>(*this)));
    model.UpdateGameState();
}

void TournamentAttackView::ExtendedDispose() {
    // Releases the camera from the texture before the view lets go of it; the camera would
    // otherwise keep a pointer to freed memory.
    if (engine::Camera* capture = m_capturingCamera.Get()) capture->SetTargetTexture(nullptr);
}

void TournamentAttackView::WireButtons() {
    // The panel's close action captures a Ref, so it does nothing once the panel is destroyed.
    if (frame::InfoGenericViewPanelUIComponent* info = m_viewInfo.Get())
        info->Init([panel = m_viewInfo] {
            if (panel) panel->Object().SetActive(false);
        });
    // Connects a button only if it is set, and ties the listener to the view's lifetime. The raw
    // this captured by the actions below depends on that.
    const auto onClick = [this](const engine::Ref<engine::ui::Button>& a_button, std::function<void()> a_action) {
        if (engine::ui::Button* button = a_button.Get())
            button->OnClick().AddListener(GetLifetime(), std::move(a_action));
    };
    onClick(m_btnInfo, [this] {
        if (frame::InfoGenericViewPanelUIComponent* info = m_viewInfo.Get()) info->Object().SetActive(true);
    });
    onClick(m_ticketsInfoBtn, [this] { SetShown(m_infoTickets, true); });
    onClick(m_closeTicketsInfoBtn, [this] { SetShown(m_infoTickets, false); });
    onClick(m_playButton, [this] { CheckSelectedPowerUps(); });
    onClick(m_btnBack, [this] { BackButtonAction(); });
    onClick(m_equipButton, [this] { OpenTrunk(); });
}

void TournamentAttackView::SetMainTickets() {
    const backend::PimboInfoAttackDefenseDTO& info = Model().IntroDTO();
    // The widgets are given by position: count, ticket picture, box template, sprites.
    // m_extraTicketsList keeps the copies, so a repeated call replaces the boxes instead of adding
    // to them.
    TicketBoxes::Show(info.TicketsNumber(), info.League(), TicketCounts::Order::BronzeFirst,
                      {m_ticketText.Get(), m_firstTicketImage.Get(), m_extraTicketsBox.Get(), &m_ticketsSprites},
                      m_extraTicketsList);
}

// ---- The opponent

void TournamentAttackView::InstatiatePimbo(const std::optional<backend::PimboOponentDTO>& a_opponent) {
    // An empty value means no opponent has arrived yet. Once a character exists, later values are
    // ignored, so a second notification cannot create another character or restart the entrance.
    if (!a_opponent || m_pimbo) return;
    SetShown(m_loadingEnemyImage, false);
    SetShown(m_loading, false);
    SetShown(m_loadingBtn, false);
    // The translated title carries a * where the name belongs; it is replaced by the user name in
    // bold.
    if (engine::ui::Label* name = m_enemyName.Get())
        name->SetText(frame::StringExtensions::Replace(Text("Tournament_DefensesTitle"), "*",
                                                       "<b>" + a_opponent->UserName() + "</b>"));
    // Difficulty 45 is tier 2, which OpponentLevel maps to level 3, so the title key ends in _03.
    if (engine::ui::Label* level = m_enemyLevel.Get())
        level->SetText(Text(LevelTitleKey(OpponentLevel(a_opponent->Difficulty()))));
    if (engine::ui::Label* present = m_presentName.Get()) present->SetText(a_opponent->UserName());
    const engine::Camera* camera = m_capturingCamera.Get();
    // Without a camera the position is counted from the origin, giving (0, 0, 8).
    const engine::Vector3 at =
        (camera != nullptr ? camera->GetTransform().Position() : engine::Vector3{}) + WORLD_FORWARD * PIMBO_DISTANCE;
    TournamentAttackViewModel& model = Model();
    tapgame::Pimbo* pimbo = ShownPimbo::Make(m_pimboTemplate, Object(), at, model.DressingManager());
    if (pimbo != nullptr) {
        // Set before the outfit is requested; this is also the mark that the check at the top of
        // the method looks for.
        m_pimbo = *pimbo;
        // The outfit may come after the character is gone, so the callback keeps a Ref and tests
        // it.
        model.DressPimbo(ShownPimbo::SlotsOf(a_opponent->DressedAccessories()),
                         [shown = engine::Ref<tapgame::Pimbo>(*pimbo)](const tapgame::PimboOutfit& a_outfit) {
                             if (shown) shown->DressUp(a_outfit);
                         });
    }
    SetOponentDefense(a_opponent->DressedAccessories());
    // Runs last, with names, level and defence already requested or set, since the entrance
    // reveals them.
    if (pimbo != nullptr) Entrance(*pimbo);
}

void TournamentAttackView::SetOponentDefense(const std::vector<backend::StoreItemIdentifier>& a_accessories) {
    for (std::size_t index = 0; index < OponentDefense.size(); ++index) {
        engine::ui::Button* button = OponentDefense[index].Get();
        if (button == nullptr) continue;
        // Buttons beyond the accessories are hidden: with two items and three buttons, index 2
        // disappears.
        if (index >= a_accessories.size()) {
            button->Object().SetActive(false);
            continue;
        }
        const backend::StoreItemIdentifier& item = a_accessories[index];
        // The list is copied into the callback because the parameter is only a reference and the
        // icon may arrive after this call returns. The button is looked up again for the same
        // reason.
        LoadItemIcon(
            Model().AssetBundleManager(), item.CategoryId(), item.SubcategoryId(), item.ItemId(),
            engine::BindToLifetime(GetLifetime(), [this, index, a_accessories](std::shared_ptr<engine::Sprite> a_icon) {
                engine::ui::Button* shown = OponentDefense[index].Get();
                if (shown == nullptr) return;
                // A button becomes usable only with its icon: the first child is hidden, the
                // picture is enabled and the click listener is added here, so an item whose icon
                // never comes cannot be opened.
                shown->SetInteractable(true);
                if (shown->Object().ChildCount() > 0) shown->Object().GetChild(0).SetActive(false);
                if (auto* image = shown->Object().GetComponent<engine::ui::Image>()) {
                    image->SetSprite(std::move(a_icon));
                    image->SetEnabled(true);
                }
                shown->OnClick().AddListener(GetLifetime(), [this, a_accessories, index] {
                    OponentDefenseAction(a_accessories, static_cast<int>(index));
                });
            }));
    }
}

void TournamentAttackView::OponentDefenseAction(const std::vector<backend::StoreItemIdentifier>& a_accessories,
                                                int a_focus) {
    // The detail gets the whole accessory list plus the position of the pressed one, so the index
    // must refer to the same list the buttons were filled from.
    if (!m_itemDetailViewpart) return;
    auto* detail = engine::Instantiate(m_itemDetailViewpart, m_canvasScaler.Get())
                       .GetComponent<TournamentViewParts::ItemDetailViewpart>();
    if (detail != nullptr)
        detail->Construct(std::make_shared<TournamentViewParts::ItemDetailModel>(Model().AssetBundleManager(),
                                                                                 a_accessories, a_focus));
}

void TournamentAttackView::Entrance(tapgame::Pimbo& a_pimbo) {
    engine::Camera* camera = m_capturingCamera.Get();
    engine::tween::TweenEngine& tweens = engine::tween::TweenEngine::Shared();
    const engine::Ref<tapgame::Pimbo> shown(a_pimbo);
    // Worked out while the sequence is being built, so it is a fixed world position, 20 units from
    // where the camera stands now.
    const engine::Vector3 far =
        (camera != nullptr ? camera->GetTransform().Position() : engine::Vector3{}) + WORLD_FORWARD * 20.0f;
    // Steps run one after another, except that Join runs beside the step appended before it. With
    // both groups set, the waits and moves add up to 0.25 + 2.2 + 0.45 + 0.25 + 3.0 + 0.25 + 0.3 =
    // 6.7 seconds. The liveness token ties the sequence to the view.
    engine::tween::Sequence sequence = tweens.NewSequence().SetLiveness(GetLifetime().Token());
    sequence.AppendCallback([shown, camera = m_capturingCamera] {
        tapgame::Pimbo* pimbo = shown.Get();
        if (pimbo == nullptr) return;
        // Parented to the camera first, because the local positions here and in later steps are
        // relative to it. The start at y -3 lies below the pose that the next move reaches.
        if (camera) pimbo->Object().SetParent(&camera->Object());
        pimbo->GetTransform().SetLocalPosition({0.0f, -3.0f, 6.0f});
    });
    sequence.AppendInterval(0.25f);
    sequence.AppendCallback(engine::BindToLifetime(GetLifetime(), [this, shown] {
        tapgame::Pimbo* pimbo = shown.Get();
        if (pimbo == nullptr) return;
        if (tapgame::PimboAnimatorManager* animator = pimbo->AnimatorManagerOrNull()) animator->OnIntro();
        // A separate tween, not part of the sequence: its 0.25 seconds pass within the 2.2 second
        // wait that follows.
        engine::tween::LocalMove(engine::tween::TweenEngine::Shared(), pimbo->GetTransform(), {0.0f, -1.1f, 6.0f},
                                 0.25f)
            .SetLiveness(GetLifetime().Token());
    }));
    sequence.AppendInterval(2.2f);
    // Moves in world space towards the fixed point, whereas the later LocalMove is relative to the
    // parent.
    sequence.Append(engine::tween::Move(tweens, a_pimbo.GetTransform(), far, 0.45f));
    if (engine::ui::CanvasGroup* card = m_presentationGroup.Get())
        sequence.Append(engine::tween::Fade(tweens, *card, 1.0f, 0.25f));
    sequence.AppendInterval(3.0f);
    sequence.Append(engine::tween::LocalMove(tweens, a_pimbo.GetTransform(), {0.0f, 0.8f, 20.0f}, 0.25f));
    if (engine::ui::CanvasGroup* main = m_mainGroup.Get()) {
        // Touches are let through as the fade begins, not when it ends, so the buttons react while
        // the panel is still appearing. This undoes the block set in OnCreate.
        sequence.Join(engine::tween::Fade(tweens, *main, 1.0f, 0.25f).OnStart([group = m_mainGroup] {
            if (group) group->SetBlocksRaycasts(true);
        }));
    }
    if (engine::ui::CanvasGroup* card = m_presentationGroup.Get())
        sequence.Join(engine::tween::Fade(tweens, *card, 0.0f, 0.25f));
    sequence.AppendInterval(0.3f);
    sequence.AppendCallback(engine::BindToLifetime(GetLifetime(), [this] { ShowInfo(); }));
}

void TournamentAttackView::ShowInfo() {
    // The count is kept in the preferences, so it carries over between sessions. The hand hint
    // appears while the stored value is below INFO_SHOWINGS, and each showing adds one: the first
    // finds 0 and stores 1.
    const int shown = engine::Preferences::GetInt(INFO_SHOWN_KEY, 0);
    if (shown >= INFO_SHOWINGS) {
        SetShown(m_handTap, false);
        if (frame::InfoGenericViewPanelUIComponent* info = m_viewInfo.Get()) info->Object().SetActive(false);
        return;
    }
    SetShown(m_handTap, true);
    engine::Preferences::SetInt(INFO_SHOWN_KEY, shown + 1);
}

// ---- Power-ups

void TournamentAttackView::OpenTrunk() {
    Torneo(frame::TorneoAction::BotonEquipateTorneoAtaque);
    // The hint has served its purpose once the player opens the trunk.
    SetShown(m_handTap, false);
    if (!m_trunkViewpart) return;
    engine::SceneObject* canvas = m_canvasScaler.Get();
    auto* trunk = engine::Instantiate(m_trunkViewpart, canvas).GetComponent<TournamentViewParts::TrunkViewpart>();
    if (trunk == nullptr) return;
    TournamentAttackViewModel& model = Model();
    // The trunk starts from the slots currently selected, so reopening it keeps earlier choices.
    // It reports back through two callbacks, one to play a sound and one to hand over the slots;
    // both are bound to this view's lifetime.
    trunk->Construct(std::make_shared<TournamentViewParts::TrunkViewpartModel>(
        model.StoreManager(), model.AssetBundleManager(), model.PowerUpsSelected().Value(),
        canvas != nullptr ? &canvas->GetTransform() : nullptr,
        engine::BindToLifetime(GetLifetime(),
                               [this](const std::shared_ptr<engine::AudioClip>& a_clip) {
                                   if (frame::GenericAudioSources* audio = m_audioSources.Get())
                                       audio->PlaySound(a_clip);
                               }),
        engine::BindToLifetime(GetLifetime(), [this](const Slots& a_slots) {
            // One filled slot is enough to change the panel's title; emptying them all brings the
            // first title back.
            const bool anyFilled =
                std::any_of(a_slots.begin(), a_slots.end(),
                            [](const std::optional<backend::TournamentPowerUp>& a_slot) { return a_slot.has_value(); });
            if (engine::ui::Label* title = m_panelTitleText.Get())
                title->SetText(Text(anyFilled ? "Tournament_EquipTitle_02" : "Tournament_EquipTitle"));
            // The choice goes to the model only. The slot pictures are not drawn here but in
            // ExitTrunk, which listens to the model's selected power-ups.
            Model().PreparePowerUps(a_slots);
        })));
}

void TournamentAttackView::ExitTrunk(const Slots& a_slots) {
    // Stops at the shorter of the two lists, so neither a spare slot nor a spare picture is read
    // out of range.
    for (std::size_t index = 0; index < a_slots.size() && index < PowerUpSlots.size(); ++index) {
        engine::ui::Image* slot = PowerUpSlots[index].Get();
        if (slot == nullptr) continue;
        const std::optional<backend::TournamentPowerUp>& chosen = a_slots[index];
        if (!chosen) {
            // An emptied slot is hidden at once, while a filled one is activated only when its
            // icon has arrived.
            slot->Object().SetActive(false);
            continue;
        }
        LoadItemIcon(Model().AssetBundleManager(), chosen->CategoryId(), chosen->SubcategoryId(), chosen->ItemId(),
                     [slot = PowerUpSlots[index]](std::shared_ptr<engine::Sprite> a_icon) {
                         if (engine::ui::Image* shown = slot.Get()) {
                             shown->SetSprite(std::move(a_icon));
                             shown->Object().SetActive(true);
                         }
                     });
    }
}

// ---- Play

void TournamentAttackView::OnPlayReady(const bool& a_ready) {
    if (engine::ui::Button* play = m_playButton.Get()) play->SetInteractable(a_ready);
}

void TournamentAttackView::CheckSelectedPowerUps() {
    Torneo(frame::TorneoAction::BotonJugarTorneoAtaque);
    // With a power-up ready the game starts directly. Without one the player is asked first, and
    // only the confirming answer leads to PlayGame.
    if (!Model().PowerUpsToUse().empty()) {
        PlayGame();
        return;
    }
    (void)AskYesNo(m_notificationTemplate, m_canvasScaler.Get(), "Tournament_EquipAttack_Popup_TitleTop",
                   "Tournament_EquipAttack_Popup_Text01", "Tournament_EquipAttack_Popup_Text02",
                   engine::BindToLifetime(GetLifetime(), [this] { PlayGame(); }));
}

void TournamentAttackView::PlayGame() {
    // A second Play while the doors are shut or the server is asked changes nothing.
    if (goSluice || Model().WaitingForPlayedConfirmation()) return;
    // The doors are only a transition: when no template is set, the game is requested straight
    // away.
    if (!m_SluiceUIComponent) {
        Model().PlayActualGame();
        return;
    }
    auto* doors = engine::Instantiate(m_SluiceUIComponent, &Object()).GetComponent<tapgame::SluiceManager>();
    if (doors == nullptr) return;
    // Remembered before closing starts, because the check at the top of PlayGame treats a set
    // goSluice as a game already being started.
    goSluice = *doors;
    doors->SetState(true);
    // The request is sent only when the doors have closed, so the answer, whether a start or a
    // refusal, finds them shut.
    doors->Close(engine::BindToLifetime(GetLifetime(), [this] { Model().PlayActualGame(); }));
}

void TournamentAttackView::OpenDoors() {
    tapgame::SluiceManager* doors = goSluice.Get();
    if (doors == nullptr) return;
    // goSluice stays set until the opening has finished and DestroyDoors runs, so Play is ignored
    // during the animation.
    doors->Open(engine::BindToLifetime(GetLifetime(), [this] { DestroyDoors(); }));
}

void TournamentAttackView::DestroyDoors() {
    if (tapgame::SluiceManager* doors = goSluice.Get()) engine::Destroy(doors->Object());
    // Clearing the reference is what allows PlayGame to make new doors. With none present the
    // method changes nothing, so it may be called at any time.
    goSluice = {};
}

// ---- The tournament state and the refusals

void TournamentAttackView::OnchangeState(const std::optional<backend::HomeViewDTO>& a_state) {
    if (!a_state) return;
    // The model has read this state already: one it could not read never reaches here.
    const home::ZVKGameState state = a_state->Status();
    // Both states mean there is nothing left to play, so the player gets the same exit question as
    // from the back button. Other states leave the screen alone.
    if (state == home::ZVKGameState::Inactive || state == home::ZVKGameState::WaitingResults) BackButtonAction();
}

void TournamentAttackView::OnInactiveTapper() {
    // Shows no notice of its own: it refreshes the state, and OnchangeState reacts if the
    // tournament has ended.
    OpenDoors();
    Model().UpdateGameState();
}

void TournamentAttackView::Notice(const std::string& a_title, const std::string& a_text0, const std::string& a_text1,
                                  std::function<void()> a_then) {
    // Without a notice to confirm, the follow-up runs immediately, so a handler that leaves the
    // screen still does so.
    if (!m_notificationTemplate) {
        if (a_then) a_then();
        return;
    }
    auto* panel = engine::Instantiate(m_notificationTemplate, m_canvasScaler.Get())
                      .GetComponent<frame::NotificationPanelUIComponent>();
    if (panel == nullptr) return;
    panel->InitNotification(
        a_title, a_text0, a_text1, Text("Common_Ok"),
        [shown = engine::Ref<frame::NotificationPanelUIComponent>(*panel), then = std::move(a_then)] {
            // The pop-up is closed before the follow-up runs, since that may leave the view. An
            // empty follow-up just closes it.
            ClosePopUp(shown);
            if (then) then();
        },
        frame::NotificationStyle(frame::TitleColors::Red, frame::ButtonColors::White), nullptr,
        frame::SoundType::Default);
}

void TournamentAttackView::OnTapperIsInSecondDeathTime() {
    // The doors are removed at once, without the opening animation, because confirming the notice
    // leaves the screen. The exit, and the analytics event before it, wait for that confirmation.
    DestroyDoors();
    Notice(Text("TapBar_PopupPlay_Less1minuteTop"),
           "<color='red'>" + Text("TapBar_PopupPlay_Less1minute_Top") + "</color>",
           Text("TapBar_PopupPlay_Less1minute_Text"), engine::BindToLifetime(GetLifetime(), [this] {
               Torneo(frame::TorneoAction::BotonJugarNoquedaSufTiempo);
               Model().OnTryExitView();
           }));
}

void TournamentAttackView::OnDeviceAlreadyPlayedTapper() {
    // Handled like the last-minute refusal: doors gone at once, then out of the view after the
    // notice.
    DestroyDoors();
    Notice(Text("Common_Ups"), Text("Home_DevicePlayed_TapperDescription"), Text("Home_DevicePlayed_TapperText"),
           engine::BindToLifetime(GetLifetime(), [this] { Model().OnTryExitView(); }));
}

void TournamentAttackView::OnNoCameraPermision() {
    if (!m_noCameraPermisionTemplate) return;
    engine::SceneObject& panel = engine::Instantiate(m_noCameraPermisionTemplate, &Object());
    if (auto* noCamera = panel.GetComponent<frame::ZVKNoCameraPermision>())
        noCamera->Construct(std::make_shared<frame::ZVKNoCameraPermisionModel>());
}

void TournamentAttackView::OnPlayRequestFailed(const std::string& a_error) {
    // Here the player stays: the doors open again and the notice has no follow-up, so Play can be
    // tried once more after they are gone.
    OpenDoors();
    // Refusals whose code carries no text of its own still tell the player something went wrong.
    Notice(Text("Common_Ups"), a_error.empty() ? Text("Tournament_PlayRequestFailed") : a_error, "", nullptr);
}

void TournamentAttackView::BackButtonAction() {
    // Both the back button and a state change lead here, so an exit question already on screen is
    // not doubled. m_exitPopUp is a Ref to the pop-up, and once that is destroyed the question can
    // be asked again.
    if (m_exitPopUp) return;
    if (engine::SceneObject* popUp = AskYesNo(
            m_notificationTemplate, m_canvasScaler.Get(), "Tournament_PopupOut_Title", "Tournament_PopupOut_Text1",
            "Tournament_PopupOut_Text2", engine::BindToLifetime(GetLifetime(), [this] { Model().OnTryExitView(); })))
        m_exitPopUp = *popUp;
}

} // namespace tournament
