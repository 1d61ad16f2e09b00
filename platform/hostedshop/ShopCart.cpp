/*
 * Keeps a cart as a flat list that is searched from the front, so lines stay in the order they
 * were first added. AddOrUpdate looks for the variant before it appends, and that is what holds
 * the cart to one line per variant.
 */
#include "platform/hostedshop/ShopCart.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

namespace platform::hostedshop {
namespace {

void RequirePositive(std::int64_t a_quantity) {
    if (a_quantity < 1)
        throw std::invalid_argument("ShopCart: a line's quantity must be at least 1, not " +
                                    std::to_string(a_quantity) + "; delete the line instead");
}

} // namespace

void ShopCart::AddOrUpdate(const ShopVariant& a_variant, std::int64_t a_quantity) {
    // Checked before the search, so a refused quantity leaves the cart as it was.
    RequirePositive(a_quantity);
    if (ShopCartLine* line = Find(a_variant.m_id)) {
        line->m_quantity = a_quantity;
        line->m_unitPrice = a_variant.m_price;
        return;
    }
    m_lines.push_back({a_variant.m_id, a_quantity, a_variant.m_price});
}

const ShopCartLine* ShopCart::Get(std::string_view a_variantId) const {
    const auto found = std::find_if(m_lines.begin(), m_lines.end(), [a_variantId](const ShopCartLine& a_line) {
        return a_line.m_variantId == a_variantId;
    });
    return found == m_lines.end() ? nullptr : &*found;
}

ShopCartLine* ShopCart::Find(std::string_view a_variantId) {
    // Casting const away is allowed because this method runs on a cart that is not const.
    return const_cast<ShopCartLine*>(std::as_const(*this).Get(a_variantId));
}

void ShopCart::Delete(std::string_view a_variantId) {
    std::erase_if(m_lines, [a_variantId](const ShopCartLine& a_line) { return a_line.m_variantId == a_variantId; });
}

ShopDecimal ShopCart::Subtotal() const {
    // Starts as 0 at scale 0; adding 2 × 29.90 raises it to 5980 units at scale 2.
    ShopDecimal subtotal;
    for (const ShopCartLine& line : m_lines)
        subtotal = subtotal + line.m_unitPrice * line.m_quantity;
    return subtotal;
}

} // namespace platform::hostedshop
