#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "backend/dto/store/BuyLivesDTO.h"
#include "backend/dto/store/PayMode.h"
#include "frame/mvvm/ZVKViewPartModel.h"
#include "frame/reactive/ZVKReactiveProperty.h"

namespace services {
class IStoreManager;
}

namespace store {

// The purchase dialog of one lives pack: the pay mode chosen (nothing at first), and the purchase through
// the store facade, from the prize wallet or in the app store.
//
//   auto dialog = std::make_shared<BuyLivesViewpartModel>(storeManager, 1, lives, onBack, onBuyConfirmed);
//   dialog->ChangePayingMode(services::PayMode::Markets);
//   dialog->Buy([](std::int32_t a_extraLives) { … }, [] { ShowError(); }, [] { HideLoading(); });
//
// A pack without a price in the data given cannot be bought. Answers that come after the model is gone are
// dropped. The store manager outlives the model (the opener's screen keeps both). Main thread only.
class BuyLivesViewpartModel final : public frame::ZVKViewPartModel {
public:
    using Action = std::function<void()>;

    BuyLivesViewpartModel(services::IStoreManager& a_storeManager, int a_productId, backend::BuyLivesDTO a_lives,
                          Action a_onBack, Action a_onBuyConfirmed);

    // The pack, 0 to 2, and the data current when the dialog opened.
    [[nodiscard]] int ProductId() const noexcept { return m_productId; }
    [[nodiscard]] const backend::BuyLivesDTO& BuyLivesData() const noexcept { return m_buyLivesData; }
    // The pack's price in euros; nothing when the data names no price for it.
    [[nodiscard]] std::optional<float> Price() const;
    // Whether the prize wallet holds the price, equal included, compared in whole cents.
    [[nodiscard]] bool CanPayFromWallet() const;

    [[nodiscard]] frame::ZVKReactiveProperty<services::PayMode>& PayingMode() noexcept { return m_payingMode; }
    void ChangePayingMode(services::PayMode a_mode) { m_payingMode.SetValue(a_mode); }

    // Nothing without a pay mode; a pack without a price fails at once. A failure's text is logged first.
    void Buy(std::function<void(std::int32_t)> a_onSuccess, Action a_onFailure, Action a_onCancel);

    [[nodiscard]] const Action& OnBackBtn() const noexcept { return m_onBack; }
    [[nodiscard]] const Action& OnBuyConfirmed() const noexcept { return m_onBuyConfirmed; }

private:
    services::IStoreManager& m_storeManager;
    int m_productId{};
    backend::BuyLivesDTO m_buyLivesData;
    frame::ZVKReactiveProperty<services::PayMode> m_payingMode{services::PayMode::None};
    Action m_onBack;
    Action m_onBuyConfirmed;
};

} // namespace store
