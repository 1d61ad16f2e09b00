#pragma once

#include "account/forms/ZVKFormFieldUI.h"
#include "account/forms/ZVKUserForm.h"
#include "account/welcome/TutorialEmailUIViewModel.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/json/FieldList.h"

namespace account {

// The e-mail capture for a device without a gyroscope: one address, sent with the device model. A sent
// address leads to the welcome screen, and so does back; a refused one shows its text. Main thread only.
class TutorialEmailUIView final
    : public engine::CopyableComponent<TutorialEmailUIView, ZVKUserForm<TutorialEmailUIViewModel>> {
public:
    static auto SerializedFields() {
        return engine::json::FieldList(ZVKUserForm::SerializedFields(),
                                       engine::json::Field("m_emailField", &TutorialEmailUIView::m_emailField));
    }

    void BackButtonAction() override { Model().GoBack(); }

protected:
    void OnConstruct() override;

private:
    engine::Ref<ZVKFormFieldUI> m_emailField;
};

} // namespace account
