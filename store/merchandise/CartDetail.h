#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/json/FieldList.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "frame/mvvm/ZVKViewPart.h"
#include "platform/hostedshop/ShopCart.h"
#include "platform/hostedshop/ShopProduct.h"
#include "store/merchandise/CartDetailController.h"
#include "store/merchandise/CartEntry.h"

namespace store {

// The cart of the merchandise screen: a row per cart line with plus, minus and delete, the total, and buy,
// which opens the hosted shop's checkout.
//
//   cart.Construct(std::make_shared<CartDetailController>(shop));
//   cart.Open();                                     // refills the rows from the shop's cart
//   cart.OnRemoveProduct().Add(…);                   // a line was deleted, or a checkout emptied the cart
//
// Rows made once are reused by later openings. A finished checkout empties the cart and shows it empty;
// a cancelled or failed one keeps it. Main thread only.
class CartDetail final : public engine::CopyableComponent<CartDetail, frame::ZVKViewPart<CartDetailController>> {
public:
    static constexpr const char* CHECKOUT_DONE_LOG{"User finished purchase/checkout!"};
    static constexpr const char* CHECKOUT_CANCELLED_LOG{"User cancelled out of the web checkout."};
    static constexpr const char* CHECKOUT_FAILED_LOG{"Something bad happened - Error: "};
    static constexpr const char* EURO{"€"};

    CartDetail() = default;
    CartDetail(const CartDetail& a_other);

    static auto SerializedFields() {
        using engine::json::Field;
        using Self = CartDetail;
        return engine::json::FieldList(Field("m_baseEntry", &Self::m_baseEntry),
                                       Field("m_emptyText", &Self::m_emptyText),
                                       Field("m_totalPrice", &Self::m_totalPrice), Field("m_buyBtn", &Self::m_buyBtn));
    }

    // Showing the cart
    void Open();
    void UpdateTotalPrice();

    // The rows' buttons
    void OnPressPlus(CartEntry& a_row, const platform::hostedshop::ShopVariant& a_variant);
    void OnPressMinus(CartEntry& a_row, const platform::hostedshop::ShopVariant& a_variant);
    void OnPressDelete(CartEntry& a_row, const platform::hostedshop::ShopVariant& a_variant);
    void OnBuyBtnPressed();

    [[nodiscard]] engine::EventSink<> OnRemoveProduct() { return m_onRemoveProduct.Sink(); }

protected:
    void OnCreate() override;

private:
    void ShowRow(CartEntry& a_row, const platform::hostedshop::ShopCartLine& a_line);
    void ShowAmounts(CartEntry& a_row, const platform::hostedshop::ShopVariant& a_variant);
    // The empty text or the total, by whether the cart holds a line.
    void ShowTotals();
    void OnCheckoutDone();

    engine::Ref<CartEntry> m_baseEntry;
    engine::Ref<engine::ui::Label> m_emptyText;
    engine::Ref<engine::ui::Label> m_totalPrice;
    engine::Ref<engine::ui::Button> m_buyBtn;

    std::vector<engine::Ref<CartEntry>> m_entries;
    // Advanced by every Open, so that thumbnails of an earlier opening land nowhere.
    std::uint64_t m_openCount{};
    engine::Event<> m_onRemoveProduct;
};

} // namespace store
