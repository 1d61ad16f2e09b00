/*
 * Plays the tutorial steps of the home on its overlay: a skippable opening dialogue, then separate
 * steps for the tournament, the counters and the store. Steps that reveal an item generate it and
 * pass it to ShowItem, which drives LookAtAndReturnAnimation to turn the camera rig, show the
 * item, place a 3D marker and turn back. Steps about a counter fade the overlay in and meanwhile
 * blink the counter under a 2D marker. The look animation keeps its progress and target rotation
 * in members, so one run at a time is possible and a new one kills the last.
 */
#include "home/legacy/TutorialHomeBehaviour.h"

#include <memory>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/render/Camera.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenEngine.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "frame/analytics/MyAnalytics.h"
#include "frame/localization/ZVKLocalizationService.h"
#include "home/legacy/OldZVKHomeView.h"
#include "home/tutorial/AppTutorialEnviroment.h"
#include "home/tutorial/TutorialMarker.h"
#include "home/tutorial/TutorialScript.h"
#include "home/widgets/ZVKLuxMoneyViewpart.h"
#include "services/ar/IARManager.h"

namespace home {
namespace {

using engine::tween::TweenEngine;

std::string Text(std::string_view a_key) {
    return frame::ZVKLocalizationService::GetTextByKey(std::string(a_key));
}

void Send(frame::TutorialAction a_action) {
    frame::MyAnalytics::Tutorial()[a_action].Send();
}

// Adds a listener that removes itself on its first press; the button's own listeners still run.
void AddSelfRemovingListener(engine::ui::Button& a_button) {
    // The listener needs its own id to remove itself, but the id exists only once AddListener
    // returns. The shared pointer lets the lambda see the value assigned afterwards.
    auto id = std::make_shared<engine::ui::ListenerId>();
    *id = a_button.OnClick().AddListener(a_button.GetLifetime(),
                                         [button = engine::Ref<engine::ui::Button>(a_button), id] {
                                             if (engine::ui::Button* live = button.Get())
                                                 live->OnClick().RemoveListener(*id);
                                         });
}

} // namespace

// ---- The opening dialogue

void TutorialHomeBehaviour::AskStartTutorial(TutorialScript& a_script) {
    // The first callback enters the tutorial and the second goes on to the skip confirmation. They
    // capture this raw, so this object must still exist when the question is answered.
    a_script.AskQuestion(
        Text("Tutorial_Skip_01"),
        [this](TutorialScript& a_answered) {
            Send(frame::TutorialAction::BotonEntrarTutorial);
            OnStartTutorial(a_answered);
        },
        [this](TutorialScript& a_answered) {
            Send(frame::TutorialAction::BotonSkipTutorial);
            AssureSkipTutorial(a_answered);
        },
        Text("Tutorial_Skip_02"));
}

void TutorialHomeBehaviour::AssureSkipTutorial(TutorialScript& a_script) {
    // Confirming only records the action and starts no further step from here; cancelling returns
    // to AskStartTutorial, so the two questions can alternate without limit.
    a_script.AskQuestion(
        Text("Tutorial_Skip_03"), [](TutorialScript&) { Send(frame::TutorialAction::BotonSkipTutorialConfirma); },
        [this](TutorialScript& a_answered) {
            Send(frame::TutorialAction::BotonSkipTutorialCancelar);
            AskStartTutorial(a_answered);
        },
        "");
}

void TutorialHomeBehaviour::OnStartTutorial(TutorialScript& a_script) {
    a_script.ShowText(Text("Tutorial_TitleTop_Welcome"), Text("Tutorial_0_PracticeArcade"));
    // The item is generated before ArcadeItem() is read, because ShowItem does nothing when given
    // null.
    a_script.OnEnd([this] {
        m_zvkHomeView.GenerateArcadeItem(true);
        ShowItem(m_zvkHomeView.ArcadeItem());
    });
}

// ---- Later steps

void TutorialHomeBehaviour::Tutorial_Ranked() {
    AppTutorialEnviroment* overlay = m_zvkHomeView.AppTutorialEnviroment();
    if (overlay == nullptr) return;
    TutorialScript script(*overlay);
    script.ShowTextUp(Text("Tutorial_WinMoneyinTournament_Text"));
    script.OnEnd([this] {
        m_zvkHomeView.GenerateRankedItem(true);
        ShowItem(m_zvkHomeView.TournamentItem());
    });
}

void TutorialHomeBehaviour::Tutorial_TryClickArcadeDuringRanked() {
    AppTutorialEnviroment* overlay = m_zvkHomeView.AppTutorialEnviroment();
    if (overlay == nullptr || overlay->CanvasGroup() == nullptr) return;
    // Input is blocked and the overlay made opaque at once, without FadeOverlayIn, so the warning
    // is visible immediately.
    overlay->BlockRaycast(true);
    overlay->CanvasGroup()->SetAlpha(1.0f);
    TutorialScript script(*overlay);
    script.ShowTextUp(Text("Tutorial_AdvertenceNoArcade"));
    script.DuringEnd([overlay = engine::Ref<AppTutorialEnviroment>(*overlay)] {
        AppTutorialEnviroment* live = overlay.Get();
        if (live == nullptr || live->CanvasGroup() == nullptr) return;
        // Raycasts are released only when the fade has completed, so the overlay keeps blocking
        // input while it is still visible. The overlay is looked up again there because it may
        // have gone during the fade.
        engine::tween::Fade(TweenEngine::Shared(), *live->CanvasGroup(), 0.0f, TutorialScript::TIME_FADE)
            .OnComplete([overlay] {
                if (AppTutorialEnviroment* still = overlay.Get()) still->BlockRaycast(false);
            });
    });
}

void TutorialHomeBehaviour::Tutorial_Dudid() {
    // The text waits for the fade to finish, whereas the marker and blinking below start right
    // away. The overlay is fetched again in the callback because it may be gone by then.
    FadeOverlayIn([this] {
        if (AppTutorialEnviroment* overlay = m_zvkHomeView.AppTutorialEnviroment()) {
            TutorialScript script(*overlay);
            script.ShowText(Text("Tutorial_TopWinDudid"), Text("Tutorial_TextDudidExplain"));
            script.Stop();
        }
    });
    ZVKLuxMoneyViewpart* display = m_zvkHomeView.LuxMoneyView();
    if (display == nullptr) return;
    if (const engine::ui::Image* icon = display->DudidIcon()) PutTutorial2DMarkerOn(*icon);
    if (engine::ui::Button* dudid = display->LuxBtn()) AddSelfRemovingListener(*dudid);
}

void TutorialHomeBehaviour::Tutorial_Wallet() {
    FadeOverlayIn([this] {
        if (AppTutorialEnviroment* overlay = m_zvkHomeView.AppTutorialEnviroment()) {
            TutorialScript script(*overlay);
            script.ShowTextDown(Text("Tutorial_InfoTextWallet"));
            script.Stop();
        }
    });
    ZVKLuxMoneyViewpart* display = m_zvkHomeView.LuxMoneyView();
    if (display == nullptr) return;
    if (const engine::ui::Image* icon = display->MoneyIcon()) PutTutorial2DMarkerOn(*icon);
    // The other counter's button is disabled for this step, which points at the money button.
    if (engine::ui::Button* dudid = display->LuxBtn()) dudid->SetInteractable(false);
    if (engine::ui::Button* money = display->MoneyBtn()) AddSelfRemovingListener(*money);
}

void TutorialHomeBehaviour::Tutorial_Store() {
    AppTutorialEnviroment* overlay = m_zvkHomeView.AppTutorialEnviroment();
    if (overlay == nullptr) return;
    TutorialScript script(*overlay);
    script.ShowText(Text("Tutorial_FinalTopText"), Text("Tutorial_FinalFreeStore"));
    // The empty callback means that no item is revealed and the view is not turned after this
    // text.
    script.OnEnd([] {});
}

void TutorialHomeBehaviour::FadeOverlayIn(std::function<void()> a_then) {
    AppTutorialEnviroment* overlay = m_zvkHomeView.AppTutorialEnviroment();
    // Without an overlay or its canvas group a_then is not called, so the step's text is not
    // shown.
    if (overlay == nullptr || overlay->CanvasGroup() == nullptr) return;
    engine::ui::CanvasGroup& group = *overlay->CanvasGroup();
    group.SetAlpha(0.0f);
    engine::tween::Fade(TweenEngine::Shared(), group, 1.0f, OVERLAY_FADE_IN_SECONDS).OnComplete(std::move(a_then));
}

// ---- The shared moves

template <typename TItem> void TutorialHomeBehaviour::ShowItem(TItem* a_item) {
    // The template body can stay in this source file because the steps that use it are here too; a
    // call from another source file with a new item type would not link.
    if (a_item == nullptr) return;
    const engine::Camera* camera = m_zvkHomeView.Camera();
    if (camera == nullptr) {
        // Without the camera permission there is no view to turn: the item simply stays.
        engine::Log::Warning("TutorialHomeBehaviour: without the camera permission the view is not turned to the item");
        return;
    }
    engine::SceneObject& item = a_item->Object();
    // The item is hidden until the view has reached it, and the player's own view control is held
    // until the animation completes. Both happen after the camera check, so a home without a
    // camera keeps its item visible.
    item.SetActive(false);
    m_zvkHomeView.SetAbleToMoveView(false);
    // This is the full offset from camera to item, not a unit vector. It steers the turn and later
    // places the marker, so both use the position the item had at this moment.
    const engine::Vector3 direction = item.GetTransform().Position() - camera->Object().GetTransform().Position();
    const engine::Ref<engine::SceneObject> shown(item);
    LookAtAndReturnAnimation(
        direction,
        [shown] {
            if (engine::SceneObject* live = shown.Get()) live->SetActive(true);
        },
        [this, direction] { PutTutorial3DMarker(direction); },
        [this] {
            if (AppTutorialEnviroment* overlay = m_zvkHomeView.AppTutorialEnviroment()) overlay->BlockRaycast(false);
            m_zvkHomeView.SetAbleToMoveView(true);
        });
}

void TutorialHomeBehaviour::LookAtAndReturnAnimation(engine::Vector3 a_direction, std::function<void()> a_onArrive,
                                                     std::function<void()> a_onCreateMarker,
                                                     std::function<void()> a_onComplete) {
    const engine::Camera* camera = m_zvkHomeView.Camera();
    // The camera's parent is what gets turned, not the camera itself.
    engine::Transform* rig = camera != nullptr ? camera->Object().GetTransform().Parent() : nullptr;
    if (rig == nullptr) {
        engine::Log::Warning("TutorialHomeBehaviour: the AR camera has no parent to turn; the view stays");
        return;
    }
    m_index = 0.0f;
    // Kept in a member because the return tween reads it on its updates, long after this method
    // has ended.
    m_lookRotation = m_arManager.TranslateLookAt(a_direction);
    // Stops a run still in progress, which would otherwise turn the same rig and write the same
    // m_index.
    m_animation.Kill();
    TweenEngine& tweens = TweenEngine::Shared();
    // Ties the sequence to the home view's lifetime, since its callbacks capture this and the
    // view.
    m_animation = tweens.NewSequence().SetLiveness(m_zvkHomeView.GetLifetime().Token());
    m_animation.Append(engine::tween::Rotate(tweens, *rig, m_lookRotation.EulerAngles(), TURN_SECONDS));
    // The overlay's fade-out is joined to the turn, so both start together. If the fade is no
    // longer than the turn, the item appears at 2.5 s, the marker at 5.5 s, and the return runs
    // from 7.5 s to 8.5 s.
    if (AppTutorialEnviroment* overlay = m_zvkHomeView.AppTutorialEnviroment(); overlay && overlay->CanvasGroup())
        m_animation.Join(engine::tween::Fade(tweens, *overlay->CanvasGroup(), 0.0f, TutorialScript::TIME_FADE));
    const engine::Ref<engine::Transform> live(*rig);
    m_animation.AppendInterval(ARRIVE_WAIT_SECONDS)
        .AppendCallback(std::move(a_onArrive))
        .AppendInterval(MARKER_WAIT_SECONDS)
        .AppendCallback(std::move(a_onCreateMarker))
        .AppendInterval(RETURN_WAIT_SECONDS)
        .Append(
            tweens.To([this] { return m_index; }, [this](float a_value) { m_index = a_value; }, 1.0f, RETURN_SECONDS)
                .OnUpdate([this, live] {
                    // The end point is the AR camera's current rotation, read again on each
                    // update, so the rig lands where the device points now even if it moved. With
                    // m_index at 0.5 the rig is halfway between the look rotation and that one.
                    if (engine::Transform* turning = live.Get())
                        turning->SetRotation(
                            engine::Quaternion::Slerp(m_lookRotation, m_arManager.GetCameraRotation(), m_index));
                }))
        .OnComplete(std::move(a_onComplete));
}

void TutorialHomeBehaviour::PutTutorial2DMarkerOn(const engine::ui::Graphic& a_graphic) {
    ZVKLuxMoneyViewpart* display = m_zvkHomeView.LuxMoneyView();
    AppTutorialEnviroment* overlay = m_zvkHomeView.AppTutorialEnviroment();
    if (display == nullptr || overlay == nullptr || overlay->CanvasGroup() == nullptr) return;
    engine::SceneObject& shown = display->Object();
    engine::SceneObject& above = overlay->CanvasGroup()->Object();
    // Moves the whole counter under the overlay's canvas group; nothing here moves it back.
    shown.GetTransform().SetParent(&above.GetTransform());
    if (auto* rect = dynamic_cast<engine::ui::RectTransform*>(&shown.GetTransform())) {
        // After the change of parent, the left and right offsets are zeroed while the vertical
        // ones are kept, so the counter spans its anchors horizontally at its former vertical
        // offsets.
        rect->SetOffsetMin({0.0f, rect->OffsetMin().y});
        rect->SetOffsetMax({0.0f, rect->OffsetMax().y});
    }
    const engine::Ref<engine::SceneObject> blinking(shown);
    // Builds a callback that switches the counter on or off, holding only a weak reference in case
    // the counter is destroyed during the blinking.
    const auto show = [blinking](bool a_on) {
        return [blinking, a_on] {
            if (engine::SceneObject* live = blinking.Get()) live->SetActive(a_on);
        };
    };
    engine::tween::Sequence blink =
        TweenEngine::Shared().NewSequence().SetLiveness(m_zvkHomeView.GetLifetime().Token());
    // Four rounds of 0.3 s off and 0.3 s on take 2.4 s. Each round ends with show(true), so the
    // counter is left visible.
    for (int time = 0; time < BLINKS; ++time)
        blink.AppendCallback(show(false))
            .AppendInterval(BLINK_SECONDS)
            .AppendCallback(show(true))
            .AppendInterval(BLINK_SECONDS);
    // The marker template is optional: without it the counter still blinks.
    if (!m_zvkHomeView.Marker2D()) return;
    engine::SceneObject& marker = engine::Instantiate(*m_zvkHomeView.Marker2D(), &above);
    // Read after the counter has been moved and its offsets changed, so a graphic inside it gives
    // its final place.
    marker.GetTransform().SetPosition(a_graphic.Object().GetTransform().Position());
}

void TutorialHomeBehaviour::PutTutorial3DMarker(engine::Vector3 a_direction) {
    const engine::Camera* camera = m_zvkHomeView.Camera();
    if (camera == nullptr || !m_zvkHomeView.Marker3D()) return;
    engine::SceneObject& marker = engine::Instantiate(*m_zvkHomeView.Marker3D(), &m_zvkHomeView.Object());
    // Activates the copy explicitly, in case the template itself is kept inactive.
    marker.SetActive(true);
    engine::Transform& transform = marker.GetTransform();
    const engine::Transform& eye = camera->Object().GetTransform();
    // The direction is not normalised, so the constant acts as a fraction of its length: for
    // ShowItem's offset to an item 2 units away, the marker stands 1.6 units from the eye. The
    // eye's position is read now, not when the turn began.
    transform.SetPosition(eye.Position() + a_direction * MARKER_DISTANCE);
    // Must follow SetPosition, because the facing depends on where the marker stands.
    transform.LookAt(eye);
    transform.SetLocalScale({MARKER_SCALE, MARKER_SCALE, MARKER_SCALE});
}

} // namespace home
