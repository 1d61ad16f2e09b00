#pragma once

#include <memory>
#include <string>

#include "backend/dto/store/StoreItem.h"
#include "store/items/handlers/StoreItemHandler.h"

namespace store {

// The handler of a power-up: its Dudid price, the amount owned, its description, its model, a try-on game
// with the power-up, and a buy button that opens the dialog while the balance covers one.
class PowerUpItemHandler final : public StoreItemHandler<backend::StoreItemPowerUp> {
public:
    PowerUpItemHandler(StoreItemViewer& a_viewer, std::shared_ptr<backend::StoreItemPowerUp> a_item,
                       StoreViewModel& a_model);

protected:
    [[nodiscard]] std::string Price() const override;
    [[nodiscard]] int QuantityText() const override { return Item()->Amount(); }
    [[nodiscard]] std::string DescriptionText() const override;
    [[nodiscard]] std::shared_ptr<engine::Sprite> CurrencyImage() const override;
    [[nodiscard]] bool PimboActive() const override { return false; }
    [[nodiscard]] TryConfiguration TestConfiguration() override;
    void CustomQueries(services::AssetBundleQuery& a_query) override { AddItemModel(a_query); }
    void DrawButton(const backend::MyProfileDTO& a_profile) override;
    [[nodiscard]] bool BuyCondition(const backend::MyProfileDTO& a_profile) const override;

private:
    // The try-on game without an outfit, with the power-up in the first slot.
    void TestAction();
};

} // namespace store
