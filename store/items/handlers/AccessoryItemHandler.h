#pragma once

#include <functional>
#include <memory>
#include <string>

#include "backend/dto/store/StoreItem.h"
#include "store/items/handlers/StoreItemHandler.h"

namespace tapgame {
class IDressingManager;
class PimboOutfit;
} // namespace tapgame

namespace store {

// The handler of an accessory: the Pimbo wearing only it, its Dudid price (none once owned), the detail
// panel, a try-on game against a Pimbo that wears it, and a buy button by its state: in possession, buy
// while the balance covers it, or locked with its notice.
class AccessoryItemHandler final : public StoreItemHandler<backend::StoreItemAccessory> {
public:
    AccessoryItemHandler(StoreItemViewer& a_viewer, std::shared_ptr<backend::StoreItemAccessory> a_item,
                         StoreViewModel& a_model, tapgame::IDressingManager& a_dressingManager);

protected:
    [[nodiscard]] std::string Price() const override;
    [[nodiscard]] int QuantityText() const override { return -1; }
    [[nodiscard]] std::string DescriptionText() const override { return {}; }
    [[nodiscard]] std::shared_ptr<engine::Sprite> CurrencyImage() const override;
    [[nodiscard]] bool PimboActive() const override { return true; }
    [[nodiscard]] std::function<void()> OnClickDetailButton() override;
    [[nodiscard]] TryConfiguration TestConfiguration() override;
    void CustomQueries(services::AssetBundleQuery& a_query) override;
    // A pack or power-up model left from the previous item goes.
    void AfterQueries() override;
    void DrawButton(const backend::MyProfileDTO& a_profile) override;
    [[nodiscard]] bool BuyCondition(const backend::MyProfileDTO& a_profile) const override;

private:
    void TestAction();
    void OnOutfit(const tapgame::PimboOutfit& a_outfit);

    tapgame::IDressingManager& m_dressingManager;
};

} // namespace store
