#pragma once
// The shop's catalogue as the stand-in keeps it: products read from a JSON text, whose photo paths become
// URLs under the address the photos are served from.
//
//   const ShopCatalogue catalogue = ShopCatalogue::Parse(text);   // throws ShopCatalogueError
//   const std::vector<ShopProduct> page = catalogue.Products("http://127.0.0.1:5000/");
//
// The text: {"products": [{"id", "title", "descriptionHtml", "images": ["photos/a.png", …],
//            "variants": [{"id", "title", "price": "29.90"}, …]}, …]}; images and variants may be missing.
// A plain value.

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/hostedshop/ShopProduct.h"

namespace platform::hostedshop {

class ShopCatalogueError final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class ShopCatalogue {
public:
    ShopCatalogue() = default;
    // A text that is not such a catalogue throws ShopCatalogueError naming the product and the field.
    [[nodiscard]] static ShopCatalogue Parse(std::string_view a_text);

    // The products, with each photo path appended to a_photoBase.
    [[nodiscard]] std::vector<ShopProduct> Products(std::string_view a_photoBase) const;
    [[nodiscard]] std::size_t Count() const noexcept { return m_products.size(); }
    // A photo path of the catalogue: relative, made of letters, digits, '-', '_', '.' and '/' parts, none
    // of them "." or "..", so that serving it never leaves the photo folder.
    [[nodiscard]] static bool IsPhotoPath(std::string_view a_path);

private:
    // Photo paths are kept as written.
    std::vector<ShopProduct> m_products;
};

} // namespace platform::hostedshop
