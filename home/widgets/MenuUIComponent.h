#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/json/FieldList.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"

namespace home {

// One option of a menu: the look of its button (the index of the menu's button template), the
// localisation key of its label and what it does.
class MenuOption {
public:
    enum class MenuButtonType : int { Black_blue = 0, Hollow = 1 };

    MenuOption(MenuButtonType a_type, std::string a_key, std::function<void()> a_action)
        : type(a_type), key(std::move(a_key)), action(std::move(a_action)) {}

    MenuButtonType type;
    std::string key;
    std::function<void()> action;
};

// An option menu over a screen (the profile editor's photo menu): one button per option, cloned from the
// template child of the option's type, and an optional custom background.
//
//   menu.Init({MenuOption(Black_blue, "Common_GalleryMayus", pick), MenuOption(Hollow, "Common_Cancel", close)},
//             std::nullopt);
//   menu.BtnClose();                          // the "Common_Cancel" option's action
//
// Main thread only.
class MenuUIComponent final : public engine::CopyableComponent<MenuUIComponent> {
public:
    static constexpr std::string_view CANCEL_KEY{"Common_Cancel"};

    MenuUIComponent() = default;

    static auto SerializedFields() {
        using engine::json::Field;
        return engine::json::FieldList(Field("buttonsParent", &MenuUIComponent::m_buttonsParent),
                                       Field("customBackground", &MenuUIComponent::m_customBackground));
    }

    // Options left empty are skipped; an option whose type has no template is logged and skipped.
    void Init(const std::vector<std::optional<MenuOption>>& a_options,
              std::shared_ptr<engine::Texture2D> a_customBackground);
    // Runs the cancel option's action; nothing without one.
    void BtnClose();

private:
    engine::Ref<engine::ui::RectTransform> m_buttonsParent;
    engine::Ref<engine::ui::RawImage> m_customBackground;
    std::function<void()> m_actionCancel{};
};

} // namespace home
