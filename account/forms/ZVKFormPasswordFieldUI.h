#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "account/forms/ZVKFormFieldUI.h"
#include "engine/core/AssetRef.h"

namespace engine {
class Sprite;
}

namespace engine::ui {
class Button;
class Image;
} // namespace engine::ui

namespace account {

// A password field's widget: the text field with an eye button that shows or hides the typed text.
// sprites[0] is the eye for hidden text, sprites[1] for shown text.
//
//   widget.AddListenerOnVisibilityButtonClick(field.GetLifetime(), [&] { field.SwitchVisibility(); });
//
// The given action runs before the widget's own icon switch. With fewer than two sprites, or one unset,
// the icon stays. Main thread only.
class ZVKFormPasswordFieldUI final : public engine::CopyableComponent<ZVKFormPasswordFieldUI, ZVKFormFieldUI> {
public:
    ZVKFormPasswordFieldUI() = default;

    static auto SerializedFields() {
        return engine::json::FieldList(
            ZVKFormFieldUI::SerializedFields(),
            engine::json::Field("m_toggleVisibilityButton", &ZVKFormPasswordFieldUI::m_toggleVisibilityButton),
            engine::json::Field("m_toggleVisibilityImage", &ZVKFormPasswordFieldUI::m_toggleVisibilityImage),
            engine::json::Field("sprites", &ZVKFormPasswordFieldUI::sprites),
            engine::json::Field("visible", &ZVKFormPasswordFieldUI::visible));
    }
    void SetVisibilityParts(engine::ui::Button* a_button, engine::ui::Image* a_image,
                            std::vector<engine::AssetRef<engine::Sprite>> a_sprites);

    [[nodiscard]] engine::ui::Image* ToggleVisibilityImage() const { return m_toggleVisibilityImage.Get(); }
    [[nodiscard]] bool Visible() const noexcept { return visible; }
    void AddListenerOnVisibilityButtonClick(const engine::Lifetime& a_owner, std::function<void()> a_action);

private:
    void SwitchIcon();

    engine::Ref<engine::ui::Button> m_toggleVisibilityButton{};
    engine::Ref<engine::ui::Image> m_toggleVisibilityImage{};
    std::vector<engine::AssetRef<engine::Sprite>> sprites{};
    bool visible{};
};

} // namespace account
