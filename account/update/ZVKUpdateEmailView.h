#pragma once

#include "account/forms/ZVKFormFieldUI.h"
#include "account/forms/ZVKUserForm.h"
#include "account/update/ZVKUpdatePasswordViewModel.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/json/FieldList.h"

namespace account {

// The e-mail change ("UpdateEmail"), from the profile editor: the current address, which must be the
// account's, and the new one. A change returns to the editor with the new address; back returns without.
// Main thread only.
class ZVKUpdateEmailView final
    : public engine::CopyableComponent<ZVKUpdateEmailView, ZVKUserForm<ZVKUpdatePasswordViewModel>> {
public:
    static constexpr float NOTICE_SECONDS{2.5f};

    static auto SerializedFields() {
        using engine::json::Field;
        return engine::json::FieldList(ZVKUserForm::SerializedFields(),
                                       Field("m_oldPass", &ZVKUpdateEmailView::m_oldPass),
                                       Field("m_newPass", &ZVKUpdateEmailView::m_newPass));
    }

    void BackButtonAction() override { Model().GoBack(); }

protected:
    void OnConstruct() override;

private:
    void OnEmailChanged();

    engine::Ref<ZVKFormFieldUI> m_oldPass;
    engine::Ref<ZVKFormFieldUI> m_newPass;
};

} // namespace account
