/*
 * Runs the defence set-up screen: it draws a Pimbo through a capture camera into a texture, keeps
 * its accessories in step with the model and leads the player to the send. OnCreate puts the scene
 * in its hidden starting state, then OnFirstRun wires the buttons, subscribes to the model and
 * asks it for the current accessories. The first selection that arrives creates the Pimbo, whose
 * entrance ends in ShowInfo and so reveals the main group. Later selections come from the trunk
 * and pass through the model back to SetPimboDefense. That method also fills the model's
 * AccessoriesToUse, the list the send works from.
 */
#include "tournament/lobby/TournamentDefenseView.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/Lifetime.h"
#include "engine/core/Objects.h"
#include "engine/device/Screen.h"
#include "engine/math/Random.h"
#include "engine/storage/Preferences.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenEngine.h"
#include "engine/tween/UiTweens.h"
#include "frame/analytics/MyAnalytics.h"
#include "frame/localization/ZVKLocalizationService.h"
#include "frame/reactive/Listener.h"
#include "tapgame/pimbo/PimboAnimatorManager.h"
#include "tournament/lobby/TournamentPopUps.h"
#include "tournament/lobby/ShownPimbo.h"
#include "tournament/trunk/ItemPictures.h"
#include "tournament/trunk/TrunkViewpart.h"
#include "tournament/trunk/TrunkViewpartModel.h"

namespace tournament {
namespace {

constexpr engine::Vector3 WORLD_FORWARD{0.0f, 0.0f, 1.0f};
constexpr engine::Vector3 WORLD_UP{0.0f, 1.0f, 0.0f};
// Both entrance points are offsets from the capture camera. The Pimbo waits 3 units below it and 6
// ahead, then rises 1.9 units to y = -1.1 without changing its distance.
constexpr engine::Vector3 ENTRANCE_START{0.0f, -3.0f, 6.0f};
constexpr engine::Vector3 ENTRANCE_RISE{0.0f, -1.1f, 6.0f};

std::string Text(std::string_view a_key) {
    return frame::ZVKLocalizationService::GetTextByKey(a_key);
}

// Sends one analytics event for a button press, picked by the action.
void Torneo(frame::TorneoAction a_action) {
    frame::MyAnalytics::Torneo()[a_action].Send();
}

// Sets the alpha at once, unlike engine::tween::Fade, which animates it. A group that is not
// assigned is skipped.
void Fade(engine::ui::CanvasGroup* a_group, float a_alpha) {
    if (a_group != nullptr) a_group->SetAlpha(a_alpha);
}

// Kept apart from Fade because alpha does not decide who receives taps: a fully transparent group
// still blocks raycasts until this is switched off.
void CatchInput(engine::ui::CanvasGroup* a_group, bool a_catches) {
    if (a_group != nullptr) a_group->SetBlocksRaycasts(a_catches);
}

} // namespace

// ---- Opening

void TournamentDefenseView::OnCreate() {
    // Starting state: the welcome group is visible, while the main group is transparent and lets
    // taps through until ShowMainGroup. Send stays disabled until ExitTrunk has seen a selection
    // with a filled slot.
    if (engine::ui::RawImage* raw = m_rawImage.Get()) raw->Object().SetActive(true);
    if (engine::ui::Label* title = m_panelTitleText.Get()) title->SetText(Text("Tournament_EquipDefense_PushText"));
    if (engine::SceneObject* hand = m_handTap.Get()) hand->SetActive(false);
    if (engine::ui::Button* send = m_sendBtn.Get()) send->SetInteractable(false);
    Fade(m_mainGroup.Get(), 0.0f);
    CatchInput(m_mainGroup.Get(), false);
    CatchInput(m_byeGroup.Get(), false);
    Fade(m_wellcomeGroup.Get(), 1.0f);
    if (frame::InfoGenericViewPanelUIComponent* info = m_viewInfo.Get()) info->Object().SetActive(false);
    // The texture matches the screen in pixels. The lower bound of 1 keeps both sides valid if the
    // screen reports 0, so 0 x 0 becomes 1 x 1.
    m_renderTexture = std::make_shared<engine::RenderTexture>(std::max(1, engine::Screen::Width()),
                                                              std::max(1, engine::Screen::Height()), 24,
                                                              engine::RenderTextureFormat::ARGB32);
    // The camera gets a bare pointer and the raw image a shared one, so m_renderTexture has to
    // outlive the camera's use of it. ExtendedDispose takes the pointer back.
    if (engine::Camera* capture = m_capturingCamera.Get()) capture->SetTargetTexture(m_renderTexture.get());
    if (engine::ui::RawImage* raw = m_rawImage.Get()) raw->SetTexture(m_renderTexture);
    engine::Preferences::SetInt(DAILY_PARTICIPATION_KEY, 0);
    // The template is optional. Without it, or without the component on it, m_audioSources stays
    // empty and each sound call below is skipped.
    if (m_audioSourcesTemplate)
        if (auto* audio =
                engine::Instantiate(m_audioSourcesTemplate, &Object()).GetComponent<frame::GenericAudioSources>())
            m_audioSources = *audio;
}

void TournamentDefenseView::OnFirstRun() {
    // Model() is used from here on, so nothing may run before the view has been constructed with
    // one.
    if (!IsConstructed()) return;
    TournamentDefenseViewModel& model = Model();
    if (frame::GenericAudioSources* audio = m_audioSources.Get(); audio != nullptr && m_mainClip)
        audio->PlayMusic(m_mainClip.Shared(), 0.0f);
    // Ties a button to a member function for as long as the view's lifetime lasts. Buttons that
    // are not assigned are left out.
    const auto onClick = [this](const engine::Ref<engine::ui::Button>& a_button,
                                void (TournamentDefenseView::*a_action)()) {
        if (engine::ui::Button* button = a_button.Get())
            button->OnClick().AddListener(GetLifetime(), [this, a_action] { (this->*a_action)(); });
    };
    onClick(m_defenseBtn, &TournamentDefenseView::OpenTrunk);
    onClick(m_back, &TournamentDefenseView::BackButtonAction);
    onClick(m_sendBtn, &TournamentDefenseView::CheckSelectedAccessories);
    onClick(m_confirmationBtn, &TournamentDefenseView::SendButtonAction);
    onClick(TestCombination, &TournamentDefenseView::OnClickTestCombination);
    if (engine::ui::Button* info = m_info.Get())
        info->OnClick().AddListener(GetLifetime(), [this] {
            if (frame::InfoGenericViewPanelUIComponent* panel = m_viewInfo.Get()) panel->Object().SetActive(true);
        });
    if (m_vortex) (void)engine::Instantiate(m_vortex, &Object());
    // Subscribing comes before GetCurrentAccessories, because a selection handed back by the try
    // is published inside that call and not after a server answer.
    Disposables().Add(model.AccessoriesSelected().Subscribe(
        frame::Listener<std::optional<Selection>>::Bind<&TournamentDefenseView::SetPimboDefense>(*this)));
    // Set before the check is started, so that the answer finds this handler and not the model's
    // empty default.
    model.OnTapperIsInDeathTime = engine::BindToLifetime(GetLifetime(), [this] { OnTapperIsInDeathTime(); });
    model.CheckIfTapperInFirstDeathTime();
    model.GetCurrentAccessories();
    if (model.ComesBackFromTry()) {
        if (tapgame::SluiceManager* doors = Doors()) {
            doors->SetState(false);
            engine::tween::TweenEngine::Shared()
                .NewSequence()
                .AppendInterval(DOORS_WAIT)
                .AppendCallback([doors = engine::Ref<tapgame::SluiceManager>(*doors)] {
                    // The doors are held by a checked reference because they may be destroyed
                    // during the wait. The liveness token ties the sequence itself to the screen.
                    if (doors) doors->Open();
                })
                .SetLiveness(GetLifetime().Token());
        }
    }
}

void TournamentDefenseView::ExtendedDispose() {
    // The camera may outlast this view, and its target is a bare pointer to a texture the view
    // owns, so it is cleared before that texture goes.
    if (engine::Camera* capture = m_capturingCamera.Get()) capture->SetTargetTexture(nullptr);
}

void TournamentDefenseView::BackButtonAction() {
    Torneo(frame::TorneoAction::BotonBackDefensasTorneo);
    Model().Back();
}

// Creates the doors on first use and returns the same ones afterwards. The result is null when
// there is no template or it lacks a SluiceManager, and callers then go on without doors.
tapgame::SluiceManager* TournamentDefenseView::Doors() {
    if (tapgame::SluiceManager* doors = m_sluice.Get()) return doors;
    if (!m_sluiceTemplate) return nullptr;
    auto* doors = engine::Instantiate(m_sluiceTemplate, &Object()).GetComponent<tapgame::SluiceManager>();
    if (doors != nullptr) m_sluice = *doors;
    return doors;
}

// Falls back to the origin without a camera, so the entrance offsets then count from (0, 0, 0).
engine::Vector3 TournamentDefenseView::CameraPosition() const {
    const engine::Camera* camera = m_capturingCamera.Get();
    return camera != nullptr ? camera->GetTransform().Position() : engine::Vector3{};
}

// Decides whether the help panel comes before the controls. The stored count goes up with each
// showing: at 4 the panel appears a fifth time and 5 is saved, and from then on the main group
// appears directly.
void TournamentDefenseView::ShowInfo() {
    const int shown = engine::Preferences::GetInt(INFO_SHOWN_KEY, 0);
    frame::InfoGenericViewPanelUIComponent* info = m_viewInfo.Get();
    if (shown >= INFO_SHOWINGS) {
        if (info != nullptr) info->Object().SetActive(false);
        if (engine::SceneObject* hand = m_handTap.Get()) hand->SetActive(false);
        ShowMainGroup();
        return;
    }
    if (engine::SceneObject* hand = m_handTap.Get()) hand->SetActive(true);
    if (info != nullptr) {
        info->Object().SetActive(true);
        // The main group stays hidden and deaf to taps until the panel reports back, so the player
        // has to finish with the help first.
        info->Init(engine::BindToLifetime(GetLifetime(), [this] {
            ShowMainGroup();
            if (frame::InfoGenericViewPanelUIComponent* panel = m_viewInfo.Get()) panel->Object().SetActive(false);
        }));
    } else {
        ShowMainGroup();
    }
    engine::Preferences::SetInt(INFO_SHOWN_KEY, shown + 1);
}

// Taps are accepted from the start of the 0.25 s fade, not from its end.
void TournamentDefenseView::ShowMainGroup() {
    engine::ui::CanvasGroup* group = m_mainGroup.Get();
    if (group == nullptr) return;
    group->SetBlocksRaycasts(true);
    engine::tween::Fade(engine::tween::TweenEngine::Shared(), *group, 1.0f, 0.25f).SetLiveness(GetLifetime().Token());
}

// ---- The selection

void TournamentDefenseView::SetPimboDefense(const std::optional<Selection>& a_selection) {
    // Empty means that no selection is known yet, which differs from a known selection with three
    // empty slots.
    if (!a_selection) return;
    TournamentDefenseViewModel& model = Model();
    // The Pimbo is made with the first known selection, and ExitTrunk is called here because no
    // trunk has closed yet to set the send button and texts. If creation fails, m_pimbo stays
    // empty and the next selection tries again.
    if (!m_pimbo) {
        InstatiatePimbo();
        ExitTrunk(*a_selection);
    }
    // This is the model's own list, taken by reference and rebuilt each time. With a pet and a
    // bottom but no top it ends up as two items, pet then bottom.
    std::vector<backend::StoreItemIdentifier>& toUse = model.AccessoriesToUse();
    toUse.clear();
    // Slot images follow the selection's order: pet, top, bottom. Stopping at the shorter of the
    // two keeps both indexes in range, and an item whose image is not assigned does not enter the
    // list.
    for (std::size_t index = 0; index < a_selection->size() && index < accessorySlots.size(); ++index) {
        engine::ui::Image* slot = accessorySlots[index].Get();
        if (slot == nullptr) continue;
        // The slot's parent carries the image of the empty frame, which is shown only while the
        // slot has no icon.
        engine::ui::Image* frame =
            slot->Object().Parent() != nullptr ? slot->Object().Parent()->GetComponent<engine::ui::Image>() : nullptr;
        const std::optional<backend::StoreItemIdentifier>& item = (*a_selection)[index];
        if (!item) {
            if (frame != nullptr) frame->SetEnabled(true);
            slot->Object().SetActive(false);
            continue;
        }
        // The callback holds a reference to the slot instead of the view and checks it, since the
        // icon may arrive after the slot is gone. The frame is switched off together with the
        // icon's appearance, so the slot does not look blank while loading.
        LoadItemIcon(model.AssetBundleManager(), item->CategoryId(), item->SubcategoryId(), item->ItemId(),
                     [slot = accessorySlots[index]](std::shared_ptr<engine::Sprite> a_icon) {
                         engine::ui::Image* shown = slot.Get();
                         if (shown == nullptr) return;
                         shown->SetSprite(std::move(a_icon));
                         shown->Object().SetActive(true);
                         if (engine::SceneObject* parent = shown->Object().Parent())
                             if (auto* frameImage = parent->GetComponent<engine::ui::Image>())
                                 frameImage->SetEnabled(false);
                     });
        toUse.push_back(*item);
    }
    // Dressing gets all three slots, empty ones included, so that it sees which ones hold nothing.
    if (tapgame::Pimbo* pimbo = m_pimbo.Get())
        ShownPimbo::Dress(model.DressingManager(), {(*a_selection)[0], (*a_selection)[1], (*a_selection)[2]}, *pimbo);
}

void TournamentDefenseView::InstatiatePimbo() {
    tapgame::Pimbo* pimbo =
        ShownPimbo::Make(m_pimboTemplate, Object(), CameraPosition() + ENTRANCE_START, Model().DressingManager());
    if (pimbo == nullptr) return;
    m_pimbo = *pimbo;
    Entrance(*pimbo);
}

void TournamentDefenseView::Entrance(tapgame::Pimbo& a_pimbo) {
    engine::Transform& pimbo = a_pimbo.GetTransform();
    if (engine::Camera* camera = m_capturingCamera.Get()) a_pimbo.Object().SetParent(&camera->Object());
    // The target is a world position along the world axes, worked out once. A camera at (0, 2, 0)
    // gives (0, 2.5, 20), however the camera is turned.
    const engine::Vector3 target = CameraPosition() + WORLD_FORWARD * 20.0f + WORLD_UP * 0.5f;
    if (Model().ComesBackFromTry()) {
        Fade(m_wellcomeGroup.Get(), 0.0f);
        pimbo.SetPosition(target);
        ShowInfo();
        return;
    }
    engine::tween::TweenEngine& tweens = engine::tween::TweenEngine::Shared();
    const engine::Ref<tapgame::Pimbo> shown(a_pimbo);
    engine::tween::Sequence sequence = tweens.NewSequence().SetLiveness(GetLifetime().Token());
    // With the camera as parent, the offset is now a local position, so the Pimbo starts below the
    // camera's own view.
    sequence.AppendCallback([shown] {
        if (shown) shown->GetTransform().SetLocalPosition(ENTRANCE_START);
    });
    sequence.AppendInterval(0.25f);
    sequence.AppendCallback(engine::BindToLifetime(GetLifetime(), [this, shown] {
        tapgame::Pimbo* pimbo = shown.Get();
        if (pimbo == nullptr) return;
        if (tapgame::PimboAnimatorManager* animator = pimbo->AnimatorManagerOrNull()) animator->OnIntro();
        // The rise is a tween of its own that the sequence does not wait for. It takes 0.25 s of
        // the 1.8 s interval below, so it is over before the move to the target takes hold of the
        // same transform.
        engine::tween::LocalMove(engine::tween::TweenEngine::Shared(), pimbo->GetTransform(), ENTRANCE_RISE, 0.25f)
            .SetLiveness(GetLifetime().Token());
        frame::GenericAudioSources* audio = m_audioSources.Get();
        // The check for an empty list comes first because the random index needs at least one clip
        // to point to.
        if (audio != nullptr && !m_entranceClips.empty())
            audio->PlaySound(m_entranceClips[static_cast<std::size_t>(engine::Random::Shared().Range(
                                                 0, static_cast<int>(m_entranceClips.size())))]
                                 .Shared());
    }));
    sequence.AppendInterval(1.8f);
    if (engine::ui::CanvasGroup* welcome = m_wellcomeGroup.Get())
        sequence.Append(engine::tween::Fade(tweens, *welcome, 0.0f, 0.4f));
    sequence.Append(engine::tween::Move(tweens, pimbo, target, 0.45f));
    sequence.AppendInterval(0.5f);
    sequence.AppendCallback(engine::BindToLifetime(GetLifetime(), [this] { ShowInfo(); }));
}

// ---- The trunk

void TournamentDefenseView::OpenTrunk() {
    Torneo(frame::TorneoAction::BotonDefensasTorneo);
    // The pointing hand has done its work once the trunk is opened. It is destroyed for good, and
    // later uses check the reference.
    if (engine::SceneObject* hand = m_handTap.Get()) engine::Destroy(*hand);
    if (!m_trunkViewpart) return;
    engine::SceneObject* canvas = m_canvas.Get();
    auto* trunk = engine::Instantiate(m_trunkViewpart, canvas).GetComponent<TournamentViewParts::TrunkViewpart>();
    if (trunk == nullptr) return;
    TournamentDefenseViewModel& model = Model();
    trunk->Construct(std::make_shared<TournamentViewParts::TrunkViewpartModel>(
        model.StoreManager(), model.AssetBundleManager(), model.CurrentSelection(),
        canvas != nullptr ? &canvas->GetTransform() : nullptr,
        engine::BindToLifetime(GetLifetime(),
                               [this](const std::shared_ptr<engine::AudioClip>& a_clip) {
                                   if (frame::GenericAudioSources* audio = m_audioSources.Get())
                                       audio->PlaySound(a_clip);
                               }),
        engine::BindToLifetime(GetLifetime(), [this](const Selection& a_selection) {
            // ExitTrunk is called here because SetPimboDefense does so only while there is no
            // Pimbo. PrepareAccessories then publishes the selection, which redraws the slots and
            // dresses the Pimbo.
            ExitTrunk(a_selection);
            Model().PrepareAccessories(a_selection);
        })));
}

// One filled slot out of three is enough to enable the send, hide the subtitle and switch the
// title to its ready text.
void TournamentDefenseView::ExitTrunk(const Selection& a_selection) {
    const bool anyFilled =
        std::any_of(a_selection.begin(), a_selection.end(),
                    [](const std::optional<backend::StoreItemIdentifier>& a_slot) { return a_slot.has_value(); });
    if (engine::ui::Button* send = m_sendBtn.Get()) send->SetInteractable(anyFilled);
    if (engine::ui::Label* subtitle = m_subtitleText.Get()) subtitle->Object().SetActive(!anyFilled);
    if (engine::ui::Label* title = m_panelTitleText.Get())
        title->SetText(Text(anyFilled ? "Tournament_EquipDefense_PushText_Ready" : "Tournament_EquipDefense_PushText"));
}

// ---- Sending

void TournamentDefenseView::CheckSelectedAccessories() {
    Torneo(frame::TorneoAction::BotonEnviarDefensaTorneo);
    // This list, not the selection, decides whether the question is asked. With nothing in it the
    // transition waits for the player's consent.
    if (!Model().AccessoriesToUse().empty()) {
        OnStartTransitionPlayGame();
        return;
    }
    (void)AskYesNo(m_upsTemplate, m_canvas.Get(), "Tournament_EquipDefense_Popup_TitleTop",
                   "Tournament_EquipDefense_Popup_Text01", "Tournament_EquipDefense_Popup_Text02",
                   engine::BindToLifetime(GetLifetime(), [this] { OnStartTransitionPlayGame(); }));
}

// Plays the farewell but stores nothing: the request leaves only when the confirmation button in
// the bye group calls SendButtonAction.
void TournamentDefenseView::OnStartTransitionPlayGame() {
    if (frame::GenericAudioSources* audio = m_audioSources.Get(); audio != nullptr && m_sendClip)
        audio->PlaySound(m_sendClip.Shared());
    engine::tween::TweenEngine& tweens = engine::tween::TweenEngine::Shared();
    // The main group lets go of taps as the sequence starts and the bye group takes them only when
    // it is complete, so no button reacts in between.
    engine::tween::Sequence sequence = tweens.NewSequence()
                                           .OnStart([main = m_mainGroup] { CatchInput(main.Get(), false); })
                                           .OnComplete([bye = m_byeGroup] { CatchInput(bye.Get(), true); })
                                           .SetLiveness(GetLifetime().Token());
    if (engine::ui::CanvasGroup* main = m_mainGroup.Get())
        sequence.Append(engine::tween::Fade(tweens, *main, 0.0f, 0.25f));
    tapgame::Pimbo* pimbo = m_pimbo.Get();
    if (pimbo != nullptr) {
        engine::Transform& transform = pimbo->GetTransform();
        const engine::Vector3 scale =
            m_parent.Get() != nullptr ? m_parent->GetTransform().LocalScale() : engine::Vector3{1.0f, 1.0f, 1.0f};
        // The Pimbo first takes the scale of m_parent, or 1 without it, in 0.3 s. It then shrinks
        // to nothing in 2 s while turning 750 degrees, two full turns and 30 more, hence the mode
        // that allows angles beyond 360.
        sequence.Append(engine::tween::Scale(tweens, transform, scale, 0.3f));
        sequence.Append(engine::tween::Scale(tweens, transform, 0.0f, 2.0f).SetEase(engine::tween::Ease::OutSine));
        sequence.Join(engine::tween::Rotate(tweens, transform, {0.0f, 0.0f, 750.0f}, 2.0f,
                                            engine::tween::RotateMode::FastBeyond360));
    }
    // Joined to the shrinking, the bye group starts to appear 1.4 s into it and is fully visible
    // at 1.65 s, before the Pimbo has quite vanished.
    if (engine::ui::CanvasGroup* bye = m_byeGroup.Get())
        sequence.Join(engine::tween::Fade(tweens, *bye, 1.0f, 0.25f).SetDelay(1.4f));
}

// Passes on the current audio time, which the model hands to the next screen, or 0 without audio.
void TournamentDefenseView::SendButtonAction() {
    const frame::GenericAudioSources* audio = m_audioSources.Get();
    Model().Send(audio != nullptr ? audio->GetTime() : 0.0f);
}

// ---- Try and pop-ups

void TournamentDefenseView::OnClickTestCombination() {
    tapgame::SluiceManager* doors = Doors();
    if (doors == nullptr) {
        Model().TestCombination();
        return;
    }
    doors->SetState(true);
    // The try starts from the callback of Close, so the change of screen waits for the doors.
    doors->Close(engine::BindToLifetime(GetLifetime(), [this] { Model().TestCombination(); }));
}

void TournamentDefenseView::OnTapperIsInDeathTime() {
    // The anchor is the pop-up's parent and has to be active for the pop-up to be seen.
    if (engine::SceneObject* anchor = m_upsPanelAnchor.Get()) anchor->SetActive(true);
    ShowFirstDeathTimePopUp(m_upsTemplate, m_upsPanelAnchor.Get());
}

} // namespace tournament
