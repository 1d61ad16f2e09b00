#pragma once
// The hosted shop's catalogue records, as its queries hand them to the game.
//
//   for (const ShopProduct& product : products)
//       for (const ShopVariant& variant : product.m_variants) Show(product.m_title, variant.m_price.ToString());
//
// Plain copyable records.

#include <string>
#include <vector>

#include "platform/hostedshop/ShopDecimal.h"

namespace platform::hostedshop {

// One photo of a product.
struct ShopImage {
    // Where the shop serves the photo for display: its source turned into a full URL.
    std::string m_transformedSrc;
};

// One way to buy a product (a size, a model).
struct ShopVariant {
    std::string m_id;
    std::string m_title;
    ShopDecimal m_price{};
};

struct ShopProduct {
    std::string m_id;
    std::string m_title;
    // As the shop's editor wrote it.
    std::string m_descriptionHtml;
    std::vector<ShopImage> m_images;
    std::vector<ShopVariant> m_variants;
};

} // namespace platform::hostedshop
