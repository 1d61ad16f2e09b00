#pragma once

#include <string>
#include <string_view>

#include "account/forms/ZVKFormFieldUI.h"
#include "account/forms/ZVKRegisterView.h"
#include "account/registration/ZVKRegisterEmailViewModel.h"
#include "engine/core/Component.h"
#include "engine/core/FieldKind.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/json/FieldList.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextGraphic.h"

namespace account {

// The e-mail step ("RegisterEmail"): once the backend took the address, a panel asks the player whether it
// is right. Sure moves on to the terms; Edit hides the panel so that the address can be corrected and sent
// again. Back returns to the password step. Main thread only.
class ZVKRegisterEmailView final
    : public engine::CopyableComponent<ZVKRegisterEmailView, ZVKRegisterView<ZVKRegisterEmailViewModel>> {
public:
    // The confirmation panel: its object, the text that shows the address in place of "*", and its buttons.
    struct PanelEmail {
        engine::Ref<engine::SceneObject> Parent;
        engine::Ref<engine::ui::TextGraphic> Info;
        engine::Ref<engine::ui::Button> Edit;
        engine::Ref<engine::ui::Button> Sure;
    };

    static auto SerializedFields() {
        using engine::json::Field;
        return engine::json::FieldList(ZVKUserForm::SerializedFields(),
                                       Field("m_emailField", &ZVKRegisterEmailView::m_emailField),
                                       Field("m_emailPanel", &ZVKRegisterEmailView::m_emailPanel));
    }

    void BackButtonAction() override { Model().GoBack(m_emailField->GetText()); }
    [[nodiscard]] bool SkipsIntro() const override { return !Model().Train().Mail().empty(); }

    // The panel's text made ready for the next address: what stands between its first "(" and its last ")"
    // becomes " * " wherever it appears. A text without both brackets stays as it is.
    [[nodiscard]] static std::string InfoReadyForNextAddress(std::string_view a_info);

    // The panel's buttons
    void BtnSure();
    void BtnEdit();

protected:
    void OnConstruct() override;
    // Shows the panel with the address typed.
    void AfterAnimation() override;

private:
    void OnEmailSet();
    void SetInfo(const std::string& a_text);

    engine::Ref<ZVKFormFieldUI> m_emailField;
    PanelEmail m_emailPanel;
};

} // namespace account

// Templates give the panel as {"Parent": path, "Info": {"path": …, "component": "Label"}, "Edit": path,
// "Sure": path}.
template <> struct engine::FieldKind<account::ZVKRegisterEmailView::PanelEmail> {
    static void Read(const Json& a_json, account::ZVKRegisterEmailView::PanelEmail& a_value, const JsonPath& a_path,
                     FieldReadContext& a_context);
    static void Remap(account::ZVKRegisterEmailView::PanelEmail& a_value, const CloneContext& a_context);
};
