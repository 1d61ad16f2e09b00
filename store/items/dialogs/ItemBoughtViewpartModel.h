#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "backend/dto/player/MyProfileDTO.h"
#include "backend/dto/store/StoreItem.h"
#include "frame/mvvm/ZVKViewPartModel.h"
#include "frame/reactive/ZVKReactiveProperty.h"

namespace engine {
class Sprite;
}

namespace store {

// The amount a purchase confirmation shows, with an optional picture.
struct ItemBoughQuantityPair {
    std::shared_ptr<engine::Sprite> Sprite{};
    int Amount{};
};

// The store's purchase confirmation: the item bought, the amount to show (none for an accessory) and the
// OK action.
//
//   bought.Initialize(powerUp, model.ProfileData(), ItemBoughQuantityPair{nullptr, 7}, [this] { Hide(); });
//
// The profile property is the screen model's, which outlives the confirmation. Main thread only.
class ItemBoughtViewpartModel final : public frame::ZVKViewPartModel {
public:
    using ProfileProperty = frame::ZVKReactiveProperty<std::optional<backend::MyProfileDTO>>;
    using Action = std::function<void()>;

    void Initialize(std::shared_ptr<backend::StoreItem> a_item, ProfileProperty& a_profileData,
                    std::optional<ItemBoughQuantityPair> a_quantityPair, Action a_onOk);

    [[nodiscard]] frame::ZVKReactiveProperty<std::shared_ptr<backend::StoreItem>>& Item() noexcept { return m_item; }
    [[nodiscard]] frame::ZVKReactiveProperty<std::optional<ItemBoughQuantityPair>>& QuantityPair() noexcept {
        return m_quantityPair;
    }
    // Null before the first Initialize.
    [[nodiscard]] ProfileProperty* ProfileData() const noexcept { return m_profileData; }
    [[nodiscard]] const Action& OnOkAction() const noexcept { return m_onOkAction; }

private:
    frame::ZVKReactiveProperty<std::shared_ptr<backend::StoreItem>> m_item{};
    frame::ZVKReactiveProperty<std::optional<ItemBoughQuantityPair>> m_quantityPair{};
    ProfileProperty* m_profileData{};
    Action m_onOkAction{};
};

} // namespace store
