#pragma once

#include "account/welcome/PreRegisterAgeValidationViewpartModel.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/json/FieldList.h"
#include "engine/ui/Button.h"
#include "frame/mvvm/ZVKViewPart.h"

namespace account {

// The age question before a registration: "are you 14 or older?". Yes is wired by the welcome screen to
// the registration; No shows the under-age message, whose OK removes the question. Main thread only.
class PreRegisterAgeValidationViewpart final
    : public engine::CopyableComponent<PreRegisterAgeValidationViewpart,
                                       frame::ZVKViewPart<PreRegisterAgeValidationViewpartModel>> {
public:
    static auto SerializedFields() {
        using engine::json::Field;
        using Self = PreRegisterAgeValidationViewpart;
        return engine::json::FieldList(Field("YesBtn", &Self::m_yesBtn), Field("NoBtn", &Self::m_noBtn),
                                       Field("OkBtn", &Self::m_okBtn), Field("Under14Body", &Self::m_under14Body));
    }

    [[nodiscard]] engine::ui::Button* YesBtn() const { return m_yesBtn.Get(); }

    // The answers
    void BtnNo();
    void BtnOk();

protected:
    void OnFirstRun() override;

private:
    engine::Ref<engine::ui::Button> m_yesBtn;
    engine::Ref<engine::ui::Button> m_noBtn;
    engine::Ref<engine::ui::Button> m_okBtn;
    engine::Ref<engine::SceneObject> m_under14Body;
};

} // namespace account
