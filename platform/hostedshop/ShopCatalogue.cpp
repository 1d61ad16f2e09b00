/*
 * Turns a JSON text into product records, going down from the catalogue to its products and their
 * variants. A CatalogueReader carries the name of the current place, so a missing or mistyped
 * field ends the parse with an error that says where it is. Image paths must pass IsPhotoPath, the
 * same rule the photo server applies to requests. Products puts the address in front on a copy, so
 * one catalogue can answer under different addresses.
 */
#include "platform/hostedshop/ShopCatalogue.h"

#include <algorithm>
#include <utility>

#include <nlohmann/json.hpp>

namespace platform::hostedshop {
namespace {

using Json = nlohmann::json;

class CatalogueReader {
public:
    explicit CatalogueReader(std::string a_where) : m_where(std::move(a_where)) {}

    [[nodiscard]] const Json& Member(const Json& a_object, const char* a_key, Json::value_t a_type) const {
        const auto found = a_object.find(a_key);
        // The type must match exactly: a price written as the number 29.90 is refused, as it must
        // be the string "29.90".
        if (found == a_object.end() || found->type() != a_type) Fail(a_key, "is missing or of the wrong type");
        return *found;
    }
    [[nodiscard]] std::string Text(const Json& a_object, const char* a_key) const {
        return Member(a_object, a_key, Json::value_t::string).get<std::string>();
    }
    // An absent list is an empty one.
    [[nodiscard]] const Json& List(const Json& a_object, const char* a_key) const {
        // Static because a reference to it is returned and must outlive the call.
        static const Json empty = Json::array();
        return a_object.contains(a_key) ? Member(a_object, a_key, Json::value_t::array) : empty;
    }
    [[noreturn]] void Fail(std::string_view a_field, std::string_view a_why) const {
        throw ShopCatalogueError("shop catalogue: " + m_where + " field \"" + std::string(a_field) + "\" " +
                                 std::string(a_why));
    }

private:
    std::string m_where;
};

ShopVariant ReadVariant(const Json& a_json, const CatalogueReader& a_reader) {
    if (!a_json.is_object()) a_reader.Fail("variants", "holds something that is not a variant");
    ShopVariant variant{a_reader.Text(a_json, "id"), a_reader.Text(a_json, "title"), {}};
    // Only bad decimal text is caught here. A missing price already throws ShopCatalogueError,
    // which is not a std::invalid_argument and passes through unchanged.
    try {
        variant.m_price = ShopDecimal::Parse(a_reader.Text(a_json, "price"));
    } catch (const std::invalid_argument& a_error) {
        a_reader.Fail("price", a_error.what());
    }
    return variant;
}

ShopProduct ReadProduct(const Json& a_json, std::size_t a_index) {
    // The index counts from 0. Variants share this reader, so their errors name the product but
    // not which variant.
    const CatalogueReader reader("product " + std::to_string(a_index));
    if (!a_json.is_object()) reader.Fail("products", "holds something that is not a product");
    ShopProduct product{
        reader.Text(a_json, "id"), reader.Text(a_json, "title"), reader.Text(a_json, "descriptionHtml"), {}, {}};
    for (const Json& image : reader.List(a_json, "images")) {
        // The string test comes first, since get<std::string>() on another type would throw the
        // JSON library's own exception.
        if (!image.is_string() || !ShopCatalogue::IsPhotoPath(image.get<std::string>()))
            reader.Fail("images", "holds something that is not a relative photo path");
        product.m_images.push_back({image.get<std::string>()});
    }
    for (const Json& variant : reader.List(a_json, "variants"))
        product.m_variants.push_back(ReadVariant(variant, reader));
    return product;
}

} // namespace

ShopCatalogue ShopCatalogue::Parse(std::string_view a_text) {
    // With exceptions switched off, broken JSON comes back as a discarded value and can be
    // answered with ShopCatalogueError.
    const Json json = Json::parse(a_text, nullptr, false);
    if (json.is_discarded() || !json.is_object())
        throw ShopCatalogueError("shop catalogue: the text is not a JSON object");
    const CatalogueReader reader("the catalogue's");
    ShopCatalogue catalogue;
    const Json& products = reader.Member(json, "products", Json::value_t::array);
    for (std::size_t i = 0; i < products.size(); ++i)
        catalogue.m_products.push_back(ReadProduct(products[i], i));
    return catalogue;
}

std::vector<ShopProduct> ShopCatalogue::Products(std::string_view a_photoBase) const {
    std::vector<ShopProduct> products = m_products;
    for (ShopProduct& product : products)
        for (ShopImage& image : product.m_images)
            image.m_transformedSrc.insert(0, a_photoBase);
    return products;
}

bool ShopCatalogue::IsPhotoPath(std::string_view a_path) {
    if (a_path.empty()) return false;
    std::size_t start = 0;
    // The bound includes the size so that a trailing slash is seen: for "a/" the second round
    // starts at 2, finds an empty part and refuses it. A leading or doubled slash gives an empty
    // part too.
    while (start <= a_path.size()) {
        const std::size_t end = std::min(a_path.find('/', start), a_path.size());
        const std::string_view part = a_path.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        for (const char c : part) {
            const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                               c == '_' || c == '.';
            if (!plain) return false;
        }
        start = end + 1;
    }
    return true;
}

} // namespace platform::hostedshop
