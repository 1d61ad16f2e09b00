#pragma once

#include <memory>
#include <string>

#include "account/forms/ZVKFormFieldUI.h"
#include "account/forms/ZVKFormPasswordFieldUI.h"
#include "account/forms/ZVKUserForm.h"
#include "account/login/ZVKLoginViewModel.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/json/FieldList.h"
#include "engine/ui/Button.h"

namespace account {

// The login screen ("Login"): user name and password; a login leads home. A refused login shows its text
// (wrong credentials mark both fields), reports it and plays the error sound. The link opens the password
// recovery; back returns to the welcome screen. Main thread only.
class ZVKLoginView final : public engine::CopyableComponent<ZVKLoginView, ZVKUserForm<ZVKLoginViewModel>> {
public:
    static auto SerializedFields() {
        using engine::json::Field;
        using Self = ZVKLoginView;
        return engine::json::FieldList(ZVKUserForm::SerializedFields(), Field("m_nameField", &Self::m_nameField),
                                       Field("m_passwordField", &Self::m_passwordField),
                                       Field("m_audioSource", &Self::m_audioSource),
                                       Field("m_errorLoginClip", &Self::m_errorLoginClip),
                                       Field("m_forgotPasswordButton", &Self::m_forgotPasswordButton));
    }

    void BackButtonAction() override { Model().GoBack(); }
    // The recovery link's handler.
    void BtnDontRememberPassword();

protected:
    void OnConstruct() override;

private:
    void ContinueSucess();
    void Error(const std::string& a_text);

    engine::Ref<ZVKFormFieldUI> m_nameField;
    engine::Ref<ZVKFormPasswordFieldUI> m_passwordField;
    engine::Ref<engine::AudioSource> m_audioSource;
    std::shared_ptr<engine::AudioClip> m_errorLoginClip{};
    engine::Ref<engine::ui::Button> m_forgotPasswordButton;
};

} // namespace account
