#pragma once

#include <memory>
#include <string>

#include "backend/dto/store/StoreItem.h"
#include "store/items/handlers/StoreItemHandler.h"

namespace store {

// The handler of a Dudid pack: its price in euros, its model, and a buy button that always opens the
// pack's dialog (it is paid in money, not in Dudid).
class LuxItemHandler final : public StoreItemHandler<backend::StoreItemLux> {
public:
    LuxItemHandler(StoreItemViewer& a_viewer, std::shared_ptr<backend::StoreItemLux> a_item, StoreViewModel& a_model);

protected:
    [[nodiscard]] std::string Price() const override;
    [[nodiscard]] int QuantityText() const override { return -1; }
    [[nodiscard]] std::string DescriptionText() const override { return {}; }
    [[nodiscard]] std::shared_ptr<engine::Sprite> CurrencyImage() const override { return nullptr; }
    [[nodiscard]] bool PimboActive() const override { return false; }
    [[nodiscard]] TryConfiguration TestConfiguration() override { return {}; }
    void CustomQueries(services::AssetBundleQuery& a_query) override { AddItemModel(a_query); }
    void DrawButton(const backend::MyProfileDTO& a_profile) override;
    [[nodiscard]] bool BuyCondition(const backend::MyProfileDTO& /*a_profile*/) const override { return true; }
};

} // namespace store
