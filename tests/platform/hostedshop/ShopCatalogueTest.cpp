/*
 * Tests how catalogue JSON becomes products, which errors a broken catalogue gives, and which
 * photo paths are accepted. Parse checks the whole text up front and throws ShopCatalogueError, so
 * a catalogue that exists can be turned into products by adding a photo base. IsPhotoPath is
 * tested on its own, and Parse refuses a parent path in "images" as well.
 */
#include "platform/hostedshop/ShopCatalogue.h"

#include <string>
#include <string_view>

#include <gtest/gtest.h>

namespace platform::hostedshop {
namespace {

// The second product leaves out "images" and "variants" and has a field the reader does not know;
// neither may make Parse fail.
constexpr std::string_view TWO_PRODUCTS = R"({"products": [
  {"id": "shirt", "title": "Camiseta", "descriptionHtml": "<p>Talla</p>",
   "images": ["photos/shirt-front.png", "photos/shirt-back.png"],
   "variants": [{"id": "shirt-m", "title": "M", "price": "29.90"}, {"id": "shirt-l", "title": "L", "price": "31"}]},
  {"id": "cap", "title": "Gorra", "descriptionHtml": "", "extra": true}]})";

TEST(ShopCatalogueTest, ReadsProductsAndPutsPhotosUnderTheBase) {
    const ShopCatalogue catalogue = ShopCatalogue::Parse(TWO_PRODUCTS);
    const auto products = catalogue.Products("http://127.0.0.1:81/");

    ASSERT_EQ(products.size(), 2u);
    EXPECT_EQ(products[0].m_title, "Camiseta");
    EXPECT_EQ(products[0].m_descriptionHtml, "<p>Talla</p>");
    ASSERT_EQ(products[0].m_images.size(), 2u);
    EXPECT_EQ(products[0].m_images[1].m_transformedSrc, "http://127.0.0.1:81/photos/shirt-back.png");
    ASSERT_EQ(products[0].m_variants.size(), 2u);
    EXPECT_EQ(products[0].m_variants[0].m_id, "shirt-m");
    // The price keeps its closing zero, as it is read from text as a decimal and not as a
    // floating-point number.
    EXPECT_EQ(products[0].m_variants[0].m_price.ToString(), "29.90");
    // Missing lists are empty ones.
    EXPECT_TRUE(products[1].m_images.empty());
    EXPECT_TRUE(products[1].m_variants.empty());
}

TEST(ShopCatalogueTest, RefusesBrokenCataloguesNamingTheField) {
    // m_named is the piece of the message that must point to the fault, so whoever edits a
    // catalogue can find it.
    struct Broken {
        std::string_view m_text;
        std::string_view m_named;
    };
    for (const Broken& broken : {
             Broken{"not json", "not a JSON object"},
             Broken{R"({"items": []})", "\"products\""},
             Broken{R"({"products": [{"title": "T", "descriptionHtml": ""}]})", "product 0 field \"id\""},
             Broken{R"({"products": [{"id": "a", "title": 3, "descriptionHtml": ""}]})", "\"title\""},
             Broken{R"({"products": [{"id": "a", "title": "T", "descriptionHtml": "",
                        "variants": [{"id": "v", "title": "M", "price": "29,90"}]}]})",
                    "\"price\""},
             Broken{R"({"products": [{"id": "a", "title": "T", "descriptionHtml": "", "images": ["../secret"]}]})",
                    "\"images\""},
             Broken{R"({"products": [7]})", "not a product"},
         }) {
        // Caught by hand because the message has to be examined too. An exception of another type
        // is not caught here and fails the test.
        try {
            (void)ShopCatalogue::Parse(broken.m_text);
            ADD_FAILURE() << "accepted " << broken.m_text;
        } catch (const ShopCatalogueError& a_error) {
            EXPECT_NE(std::string(a_error.what()).find(broken.m_named), std::string::npos) << a_error.what();
        }
    }
}

TEST(ShopCatalogueTest, PhotoPathsStayInsideTheirFolder) {
    for (const std::string_view good : {"a.png", "photos/shirt-front.png", "x/y_z/1.jpg"})
        EXPECT_TRUE(ShopCatalogue::IsPhotoPath(good)) << good;
    // Refused are the empty path, absolute paths and URLs, "." and ".." parts, empty parts from a
    // double or closing slash, spaces, backslashes and percent signs. Refusing "%" keeps an
    // encoded dot such as "%2e" from getting through as an ordinary name.
    for (const std::string_view bad : {"", "/etc/passwd", "../a.png", "photos/../../a.png", "photos//a.png", "photos/",
                                       "./a.png", "a b.png", "a%2e.png", "photos\\a.png", "http://x/a.png"})
        EXPECT_FALSE(ShopCatalogue::IsPhotoPath(bad)) << bad;
}

} // namespace
} // namespace platform::hostedshop
