#pragma once

#include <string>
#include <string_view>

#include "account/forms/ZVKFormFieldUI.h"
#include "account/forms/ZVKUserForm.h"
#include "account/login/ZVKForgotPasswordViewModel.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/json/FieldList.h"

namespace account {

// The password recovery ("ForgotPassword"): a user name or e-mail address, to which the backend sends the
// recovery steps. The backend reports a sent recovery as an error whose text holds "Success"; then a
// notice says so over the login screen. Back returns to the login screen. Main thread only.
class ZVKForgotPasswordView final
    : public engine::CopyableComponent<ZVKForgotPasswordView, ZVKUserForm<ZVKForgotPasswordViewModel>> {
public:
    // How long the notice of a sent recovery stays.
    static constexpr float NOTICE_SECONDS{4.2f};
    static constexpr std::string_view SUCCESS_TEXT{"Success"};

    static auto SerializedFields() {
        return engine::json::FieldList(
            ZVKUserForm::SerializedFields(),
            engine::json::Field("m_nameOrEmailField", &ZVKForgotPasswordView::m_nameOrEmailField));
    }

    void BackButtonAction() override { Model().GoToLogin(); }

protected:
    void OnConstruct() override;

private:
    void ContinueSucess();
    void ErrorOrSuccess(const std::string& a_text);

    engine::Ref<ZVKFormFieldUI> m_nameOrEmailField;
};

} // namespace account
