#pragma once
// Test helper: small catalogues of the hosted shop, as the stand-in reads them.
//
//   shop.UseCatalogue(store::test::SampleCatalogue());    // a shirt in three sizes, a cap, a poster

#include <string>

#include "platform/hostedshop/ShopCatalogue.h"

namespace store::test {

inline constexpr const char* SHOP_TOKEN = "a7c3b09e2f6d4a81c5e0b7f93d2a6c14";

// Photo paths are "photos/<name>.png". The shirt's description holds a paragraph, a list and a 2 × 3 table.
inline platform::hostedshop::ShopCatalogue SampleCatalogue() {
    return platform::hostedshop::ShopCatalogue::Parse(R"({"products": [
      {"id": "shirt", "title": "Camiseta", "images": ["photos/shirt-front.png", "photos/shirt-back.png"],
       "descriptionHtml": "<p>Talla: M</p><ul><li>Algodón 100%</li></ul><table><tbody><tr><td>a</td><td>b</td><td>c</td></tr><tr><td>d</td><td>e</td><td>f</td></tr></tbody></table>",
       "variants": [{"id": "shirt-s", "title": "S", "price": "29.90"}, {"id": "shirt-m", "title": "M", "price": "29.90"},
                    {"id": "shirt-l", "title": "L", "price": "31.00"}]},
      {"id": "cap", "title": "Gorra", "images": ["photos/cap.png"], "descriptionHtml": "<p><strong>Envío</strong> gratis</p>",
       "variants": [{"id": "cap-one", "title": "Única", "price": "15"}]},
      {"id": "poster", "title": "Póster", "descriptionHtml": "<p>Pronto</p>"}]})");
}

} // namespace store::test
