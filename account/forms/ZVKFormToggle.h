#pragma once

#include "account/forms/ZVKFormToggleUI.h"
#include "account/forms/ZVKIFormField.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Ref.h"

namespace account {

// A form's check box: always valid and never empty, it never chains on Return; its value is the
// toggle's on state. Error colours it salmon, the other styles its main colour. Main thread only.
class ZVKFormToggle final : public ZVKFormField<bool> {
public:
    explicit ZVKFormToggle(ZVKFormToggleUI& a_widget) : m_toggleUI(a_widget) {}

    [[nodiscard]] ZVKLocalRegistryValidation Validate() const override { return ZVKLocalRegistryValidation::Valid; }
    [[nodiscard]] bool IsEmpty() const override { return false; }
    [[nodiscard]] bool Value() const override;
    void SetValue(const bool& a_value) override;
    void Select() override;
    void Unselect() override;
    [[nodiscard]] bool IsSelected() const override;
    void SelectUponStart(bool /*a_select*/) override {}
    void SetStyle(ZVKFormStateStyle a_style) override;
    void AddListenerOnGoForward(Callback /*a_callback*/) override {}
    void AddListenerOnModify(Callback a_callback) override;

private:
    [[nodiscard]] ZVKFormToggleUI& Widget() const;

    engine::Ref<ZVKFormToggleUI> m_toggleUI;
    engine::Lifetime m_lifetime{};
};

} // namespace account
