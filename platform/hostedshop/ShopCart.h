#pragma once
// A cart of the hosted shop: one line per variant with its quantity and unit price, in the order the lines
// were first added, and the subtotal the shop computes from them.
//
//   cart.AddOrUpdate(variant, 2);                       // a new line, or the line's quantity set to 2
//   const ShopCartLine* line = cart.Get(variant.m_id);  // null when the variant has no line
//   const ShopDecimal subtotal = cart.Subtotal();       // 59.80 for two of 29.90
//
// An identity type: the shop's client hands out its default cart by reference. Main thread only.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/hostedshop/ShopDecimal.h"
#include "platform/hostedshop/ShopProduct.h"

namespace platform::hostedshop {

struct ShopCartLine {
    std::string m_variantId;
    std::int64_t m_quantity{};
    ShopDecimal m_unitPrice{};
};

class ShopCart {
public:
    ShopCart() = default;
    ShopCart(const ShopCart&) = delete;
    ShopCart& operator=(const ShopCart&) = delete;

    // Lines
    // A quantity below 1 throws std::invalid_argument; delete a line instead. An updated line keeps its place
    // and takes the variant's current price.
    void AddOrUpdate(const ShopVariant& a_variant, std::int64_t a_quantity);
    [[nodiscard]] const ShopCartLine* Get(std::string_view a_variantId) const;
    // Nothing when the variant has no line.
    void Delete(std::string_view a_variantId);
    [[nodiscard]] const std::vector<ShopCartLine>& All() const noexcept { return m_lines; }
    void Reset() noexcept { m_lines.clear(); }

    // The sum of unit price × quantity over the lines; 0 for an empty cart.
    [[nodiscard]] ShopDecimal Subtotal() const;

private:
    [[nodiscard]] ShopCartLine* Find(std::string_view a_variantId);

    std::vector<ShopCartLine> m_lines;
};

} // namespace platform::hostedshop
