#pragma once

#include "account/forms/ZVKFormFieldUI.h"
#include "account/forms/ZVKRegisterView.h"
#include "account/registration/ZVKRegisterNameViewModel.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/json/FieldList.h"

namespace account {

// The user-name step ("RegisterName"): the name is registered on the backend at once, with no password,
// and the step moves on to the password. The field shows the train's name, so a return from the password
// step shows the name chosen. Back abandons the registration. Main thread only.
class ZVKRegisterNameView final
    : public engine::CopyableComponent<ZVKRegisterNameView, ZVKRegisterView<ZVKRegisterNameViewModel>> {
public:
    static auto SerializedFields() {
        return engine::json::FieldList(ZVKUserForm::SerializedFields(),
                                       engine::json::Field("m_nameField", &ZVKRegisterNameView::m_nameField));
    }

    void BackButtonAction() override { Model().GoBack(); }
    [[nodiscard]] bool SkipsIntro() const override { return true; }

protected:
    void OnConstruct() override;
    void AfterAnimation() override;

private:
    void OnNameRegistered();

    engine::Ref<ZVKFormFieldUI> m_nameField;
};

} // namespace account
