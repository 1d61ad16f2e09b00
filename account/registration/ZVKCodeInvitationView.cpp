/*
 * Runs the invitation-code step as two panels that slide together, an offer and a code entry.
 * OnConstruct builds the form, and a code it accepts arrives in OnCodeAccepted. From there the
 * model ends the registration and supplies a pop-up model, which the view puts on the shared
 * canvas. Closing that model is what leads on to the congratulations, so each path through
 * OnCodeAccepted either shows it or closes it.
 */
#include "account/registration/ZVKCodeInvitationView.h"

#include <memory>

#include "account/common/ScreenButtons.h"
#include "account/forms/ZVKCodeInvitationForm.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/tween/TweenEngine.h"
#include "engine/tween/UiTweens.h"
#include "frame/analytics/MyAnalytics.h"
#include "frame/notices/PopUp.h"
#include "frame/ui/ZVKPopUpCodeAceptedModel.h"

namespace account {

void ZVKCodeInvitationView::OnConstruct() {
    // Demanded before anything else because the Return listener below uses the field without a
    // null check.
    ZVKFormFieldUI& code = Required(m_nameOrEmailField, "NameOrEmailField");
    SetForm(std::make_unique<ZVKCodeInvitationForm>(
        FormButton(), code, Model().PlayerManager(),
        Legated([this](const backend::InvitationCodeDTO& a_invitation) { OnCodeAccepted(a_invitation); }),
        ErrorHandler()));
    // Added after the form's own Return handling, which submits a code that is not empty.
    code.AddListenerOnGoForward(GetLifetime(), [this] { m_nameOrEmailField->DeselectAndHideKeyboard(); });
}

void ZVKCodeInvitationView::OnFirstRun() {
    // The body has to start visible, since OnCodeAccepted hides it behind the pop-up.
    if (engine::SceneObject* body = m_bodyHasPlayed.Get()) body->SetActive(true);
    WireClick<&ZVKCodeInvitationView::BtnUseCode>(m_useCode, *this);
    WireClick<&ZVKCodeInvitationView::BtnNext>(m_next, *this);
    WireClick<&ZVKCodeInvitationView::BtnBackIntro>(m_backIntro, *this);
}

void ZVKCodeInvitationView::BtnUseCode() {
    const engine::ui::RectTransform* intro = m_introSubView.Get();
    // A negative x moves to the left: with an offer 1080 wide both panels go to -1080, and
    // BackButtonAction brings them back to 0. Without an offer panel the target is 0.
    SlideTo(intro != nullptr ? -intro->GetRect().width : 0.0f);
    frame::MyAnalytics::Registration()[frame::RegistrationAction::BotonIntroCodigoRegistro].Send();
}

void ZVKCodeInvitationView::SlideTo(float a_x) {
    // A slide still running is stopped first; otherwise a quick tap on back would leave two
    // sequences pulling the same panels to different places.
    m_slide.Kill();
    engine::tween::TweenEngine& tweens = engine::tween::TweenEngine::Shared();
    engine::tween::Sequence slide = tweens.NewSequence();
    // Both panels get the same target and are joined, so they move at the same time. A panel that
    // is not set is left out.
    for (const engine::Ref<engine::ui::RectTransform>* panel : {&m_introSubView, &m_codeSubView})
        if (engine::ui::RectTransform* rect = panel->Get())
            slide = slide.Join(engine::tween::MoveAnchored(tweens, *rect, {a_x, 0.0f}, TIME_DISCPLACEMENT));
    // Bound to the view's lifetime, as the tweens work on panels the view only refers to.
    m_slide = slide.SetLiveness(GetLifetime().Token());
}

void ZVKCodeInvitationView::OnCodeAccepted(const backend::InvitationCodeDTO& a_invitation) {
    // Comes before the checks on the pop-up: the registration is ended and the player updated even
    // when nothing can be shown.
    const std::shared_ptr<frame::ZVKPopUpCodeAceptedModel> popUpModel = Model().AcceptInvitation(a_invitation);
    engine::SceneObject* canvas = engine::FindObject(frame::PopUp::CANVAS_NAME);
    if (canvas == nullptr || !m_retryTemplate) {
        // Without its pop-up the player would stay here for good, so the step goes on as the pop-up would.
        engine::Log::Warning("ZVKCodeInvitationView: no \"PopUpCanvas\" or no RetryTemplate for the accepted code; "
                             "the congratulations open at once");
        popUpModel->Close();
        return;
    }
    auto* popUp = engine::Instantiate(*m_retryTemplate, canvas).GetComponent<frame::ZVKMonoPopUpRetry>();
    if (popUp == nullptr) {
        engine::Log::Error("ZVKCodeInvitationView: RetryTemplate has no ZVKMonoPopUpRetry");
        popUpModel->Close();
        return;
    }
    // Kept before Construct so that ExtendedDispose can find the pop-up.
    m_retryComponent = *popUp;
    if (engine::SceneObject* body = m_bodyHasPlayed.Get()) body->SetActive(false);
    popUp->Construct(popUpModel);
}

// The pop-up is created under the canvas and not under this view, so it has to be destroyed
// explicitly. The reference is null when no code was accepted.
void ZVKCodeInvitationView::ExtendedDispose() {
    m_slide.Kill();
    if (frame::ZVKMonoPopUpRetry* popUp = m_retryComponent.Get()) engine::Destroy(popUp->Object());
}

} // namespace account
