#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/json/FieldList.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RawImage.h"

namespace engine {
class Sprite;
}

namespace store {

// The confirmation of a purchase: the product's name, how many were bought, its picture and an OK button.
//
//   bought.Initialize(packName, 5, packSprite, [this] { AfterPurchase(); });
//
// Each Initialize adds its OK action to the button; the owner shows and hides the panel. Main thread only.
class ItemBoughtUIComponent final : public engine::CopyableComponent<ItemBoughtUIComponent> {
public:
    ItemBoughtUIComponent() = default;

    static auto SerializedFields() {
        using engine::json::Field;
        using Self = ItemBoughtUIComponent;
        return engine::json::FieldList(
            Field("m_productName", &Self::m_productName), Field("m_productAmount", &Self::m_productAmount),
            Field("m_productImage", &Self::m_productImage), Field("m_okButton", &Self::m_okButton));
    }

    void Initialize(const std::string& a_name, int a_amount, const std::shared_ptr<engine::Sprite>& a_sprite,
                    std::function<void()> a_ok);

private:
    engine::Ref<engine::ui::Label> m_productName;
    engine::Ref<engine::ui::Label> m_productAmount;
    engine::Ref<engine::ui::RawImage> m_productImage;
    engine::Ref<engine::ui::Button> m_okButton;
};

} // namespace store
