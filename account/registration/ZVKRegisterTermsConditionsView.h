#pragma once

#include "account/forms/ZVKFormToggleUI.h"
#include "account/forms/ZVKRegisterView.h"
#include "account/registration/ZVKRegisterTermsConditionsViewModel.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/json/FieldList.h"
#include "engine/ui/Button.h"

namespace account {

// The terms step ("RegisterTermsAndConditions"): two boxes, the terms (which the button needs) and the
// sharing of won money; the links open the privacy policy and the terms of use. Accepted terms lead to
// the invitation code. Back returns to the e-mail step. Main thread only.
class ZVKRegisterTermsConditionsView final
    : public engine::CopyableComponent<ZVKRegisterTermsConditionsView,
                                       ZVKRegisterView<ZVKRegisterTermsConditionsViewModel>> {
public:
    static auto SerializedFields() {
        using engine::json::Field;
        using Self = ZVKRegisterTermsConditionsView;
        return engine::json::FieldList(ZVKUserForm::SerializedFields(),
                                       Field("m_acceptConditions", &Self::m_acceptConditions),
                                       Field("m_acceptShareMoney", &Self::m_acceptShareMoney),
                                       Field("m_privacyPolicyButton", &Self::m_privacyPolicyButton),
                                       Field("m_termsOfUseButton", &Self::m_termsOfUseButton));
    }

    void BackButtonAction() override { Model().GoBack(); }
    [[nodiscard]] bool SkipsIntro() const override { return true; }

    // The links
    void BtnPrivacyPolicy() { Model().OpenPrivacyPolicy(); }
    void BtnTermsOfUse() { Model().OpenTermsOfService(); }

protected:
    void OnConstruct() override;
    void AfterAnimation() override { Model().GoToInvitationCode(); }

private:
    void OnTermsAccepted();

    engine::Ref<ZVKFormToggleUI> m_acceptConditions;
    engine::Ref<ZVKFormToggleUI> m_acceptShareMoney;
    engine::Ref<engine::ui::Button> m_privacyPolicyButton;
    engine::Ref<engine::ui::Button> m_termsOfUseButton;
};

} // namespace account
