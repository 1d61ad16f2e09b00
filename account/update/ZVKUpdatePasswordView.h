#pragma once

#include "account/forms/ZVKFormPasswordFieldUI.h"
#include "account/forms/ZVKUserForm.h"
#include "account/update/ZVKUpdatePasswordViewModel.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/json/FieldList.h"

namespace account {

// The password change ("UpdatePassword"), from the profile editor: the current password and the new one
// twice. A change returns to the editor, and the session keeps the new password for the silent re-login;
// back returns without. Main thread only.
class ZVKUpdatePasswordView final
    : public engine::CopyableComponent<ZVKUpdatePasswordView, ZVKUserForm<ZVKUpdatePasswordViewModel>> {
public:
    static constexpr float NOTICE_SECONDS{2.5f};

    static auto SerializedFields() {
        using engine::json::Field;
        using Self = ZVKUpdatePasswordView;
        return engine::json::FieldList(ZVKUserForm::SerializedFields(), Field("m_oldPass", &Self::m_oldPass),
                                       Field("m_newPass", &Self::m_newPass),
                                       Field("m_repeatPass", &Self::m_repeatPass));
    }

    void BackButtonAction() override { Model().GoBack(); }

protected:
    void OnConstruct() override;

private:
    void OnPasswordChanged();

    engine::Ref<ZVKFormPasswordFieldUI> m_oldPass;
    engine::Ref<ZVKFormPasswordFieldUI> m_newPass;
    engine::Ref<ZVKFormPasswordFieldUI> m_repeatPass;
};

} // namespace account
