#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/json/FieldList.h"
#include "engine/ui/Label.h"
#include "home/house/ZVKPreviewDiplomaItemModel.h"
#include "home/items/ViewItemMenu.h"
#include "home/items/ZVKItemMenuModel.h"

namespace home {

// The plain model of the house's items.
class ItemHouse final : public ZVKItemMenuModel {
public:
    using ZVKItemMenuModel::ZVKItemMenuModel;
};

// The house's items without a behaviour of their own.
class ProfileItemHouse final : public engine::CopyableComponent<ProfileItemHouse, ViewItemMenu<ItemHouse>> {};
class WalletItemHouse final : public engine::CopyableComponent<WalletItemHouse, ViewItemMenu<ItemHouse>> {};
class PowerUpsItemHouse final : public engine::CopyableComponent<PowerUpsItemHouse, ViewItemMenu<ItemHouse>> {};
class ClosetItemHouse final : public engine::CopyableComponent<ClosetItemHouse, ViewItemMenu<ItemHouse>> {};
class ArchievementsItemHouse final : public engine::CopyableComponent<ArchievementsItemHouse, ViewItemMenu<ItemHouse>> {
};
class FriendsItemHouse final : public engine::CopyableComponent<FriendsItemHouse, ViewItemMenu<ItemHouse>> {};

// The diploma: the money the player has donated, in the device's number form followed by "€".
class DiplomaItemHouse final
    : public engine::CopyableComponent<DiplomaItemHouse, ViewItemMenu<ZVKPreviewDiplomaItemModel>> {
public:
    static auto SerializedFields() {
        return engine::json::FieldList(ViewItemMenu<ZVKPreviewDiplomaItemModel>::SerializedFields(),
                                       engine::json::Field("Amount", &DiplomaItemHouse::m_amount));
    }

    // The amount as the diploma writes it.
    [[nodiscard]] static std::string AmountText(float a_amount);

protected:
    void OnFirstRun() override;

private:
    void ShowAmount(float a_amount);

    engine::Ref<engine::ui::Label> m_amount;
};

} // namespace home
