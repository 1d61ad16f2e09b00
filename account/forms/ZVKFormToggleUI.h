#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/json/FieldList.h"
#include "engine/math/Color.h"

namespace engine::ui {
class Image;
class Toggle;
} // namespace engine::ui

namespace account {

// A form's check box: the engine toggle, the image shown while it is off (the widget's own image when
// none is set) and the colour it takes outside the Error style.
//
//   widget.AddListenerOnModify(form.GetLifetime(), [&](bool a_on) { form.Recheck(); });
//   widget.SetColor(ZVKCommonColors::Salmon.ToColor());
//
// Selection is the event system's current selection. Main thread only.
class ZVKFormToggleUI final : public engine::CopyableComponent<ZVKFormToggleUI> {
public:
    ZVKFormToggleUI() = default;

    static auto SerializedFields() {
        return engine::json::FieldList(engine::json::Field("m_toggle", &ZVKFormToggleUI::m_toggle),
                                       engine::json::Field("m_unselectedImage", &ZVKFormToggleUI::m_unselectedImage));
    }
    void SetParts(engine::ui::Toggle* a_toggle, engine::ui::Image* a_unselectedImage);

    [[nodiscard]] bool GetValue() const;
    void SetValue(bool a_on);
    void Select();
    void Unselect();
    [[nodiscard]] bool IsSelected() const;
    // The toggle's check graphic and the unselected image.
    void SetColor(const engine::Color& a_color);
    void AddListenerOnModify(const engine::Lifetime& a_owner, std::function<void(bool)> a_action);
    [[nodiscard]] engine::Color MainColor() const noexcept { return m_mainColor; }

private:
    [[nodiscard]] engine::ui::Toggle& Toggle() const;
    [[nodiscard]] engine::ui::Image* UnselectedImage();

    engine::Ref<engine::ui::Toggle> m_toggle{};
    engine::Ref<engine::ui::Image> m_unselectedImage{};
    engine::Color m_mainColor{107.0f / 255.0f, 120.0f / 255.0f, 134.0f / 255.0f, 1.0f};
};

} // namespace account
