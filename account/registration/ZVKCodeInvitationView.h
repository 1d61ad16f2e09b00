#pragma once

#include "account/forms/ZVKFormFieldUI.h"
#include "account/forms/ZVKUserForm.h"
#include "account/registration/ZVKCodeInvitationViewModel.h"
#include "backend/dto/player/InvitationCodeDTO.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TemplateRef.h"
#include "engine/json/FieldList.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "frame/ui/ZVKMonoPopUpRetry.h"

namespace account {

// The invitation-code step ("CodeInvitation"): an offer panel and, beside it, the code entry. Use code
// slides to the entry, back slides to the offer; skip ends the registration without a code. An accepted
// code ends it with a pop-up whose closing opens the congratulations. Main thread only.
class ZVKCodeInvitationView final
    : public engine::CopyableComponent<ZVKCodeInvitationView, ZVKUserForm<ZVKCodeInvitationViewModel>> {
public:
    // Seconds of the slide between the two panels.
    static constexpr float TIME_DISCPLACEMENT{0.5f};

    static auto SerializedFields() {
        using engine::json::Field;
        using Self = ZVKCodeInvitationView;
        return engine::json::FieldList(
            ZVKUserForm::SerializedFields(), Field("BodyHasPlayed", &Self::m_bodyHasPlayed),
            Field("NameOrEmailField", &Self::m_nameOrEmailField), Field("RetryTemplate", &Self::m_retryTemplate),
            Field("IntroSubView", &Self::m_introSubView), Field("CodeSubView", &Self::m_codeSubView),
            Field("UseCode", &Self::m_useCode), Field("Next", &Self::m_next), Field("BackIntro", &Self::m_backIntro));
    }

    // The back key and the entry's back button slide back to the offer.
    void BackButtonAction() override { SlideTo(0.0f); }
    // The pop-up shown for an accepted code; null before.
    [[nodiscard]] frame::ZVKMonoPopUpRetry* RetryComponent() const { return m_retryComponent.Get(); }

    // The offer's buttons
    void BtnUseCode();
    void BtnNext() { Model().Skip(); }
    void BtnBackIntro() { Model().BackToTerms(); }

protected:
    void OnConstruct() override;
    void OnFirstRun() override;
    void ExtendedDispose() override;

private:
    void OnCodeAccepted(const backend::InvitationCodeDTO& a_invitation);
    // Moves both panels to (x, 0).
    void SlideTo(float a_x);

    engine::Ref<engine::SceneObject> m_bodyHasPlayed;
    engine::Ref<ZVKFormFieldUI> m_nameOrEmailField;
    engine::TemplateRef m_retryTemplate;
    engine::Ref<engine::ui::RectTransform> m_introSubView;
    engine::Ref<engine::ui::RectTransform> m_codeSubView;
    engine::Ref<engine::ui::Button> m_useCode;
    engine::Ref<engine::ui::Button> m_next;
    engine::Ref<engine::ui::Button> m_backIntro;
    engine::Ref<frame::ZVKMonoPopUpRetry> m_retryComponent;
    engine::tween::Sequence m_slide{};
};

} // namespace account
