#pragma once

#include <memory>
#include <optional>

#include "backend/dto/store/StoreItem.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/json/FieldList.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "frame/mvvm/ZVKViewPart.h"
#include "store/items/dialogs/ItemBoughtViewpartModel.h"

namespace engine {
class SceneObject;
}

namespace store {

// The store's purchase confirmation: the item's name, the amount bought with its picture when there is
// one (nothing for an accessory), and OK.
//
//   confirmation.Construct(boughtModel);
//
// It wires itself when it first runs. Main thread only.
class ItemBoughtViewpart final
    : public engine::CopyableComponent<ItemBoughtViewpart, frame::ZVKViewPart<ItemBoughtViewpartModel>> {
public:
    ItemBoughtViewpart() = default;

    static auto SerializedFields() {
        using engine::json::Field;
        using Self = ItemBoughtViewpart;
        return engine::json::FieldList(Field("m_quantityZone", &Self::m_quantityZone),
                                       Field("m_quantityImage", &Self::m_quantityImage),
                                       Field("m_quantityAmount", &Self::m_quantityAmount),
                                       Field("m_itemName", &Self::m_itemName), Field("m_okButton", &Self::m_okButton));
    }

protected:
    void OnFirstRun() override;

private:
    void OnItem(const std::shared_ptr<backend::StoreItem>& a_item);
    void OnQuantityPair(const std::optional<ItemBoughQuantityPair>& a_pair);
    void Ok();

    engine::Ref<engine::SceneObject> m_quantityZone;
    engine::Ref<engine::ui::Image> m_quantityImage;
    engine::Ref<engine::ui::Label> m_quantityAmount;
    engine::Ref<engine::ui::Label> m_itemName;
    engine::Ref<engine::ui::Button> m_okButton;
};

} // namespace store
