// libFuzzer target for what the hosted shop sends: the input as a product's HTML description, turned into
// the product page's paragraphs and tables, and as a catalogue text, with every decimal price it holds.
//
//   cmake --build build-fuzz --target pimbo_fuzz_shop_html && build-fuzz/pimbo_fuzz_shop_html fuzz/corpus/shop_html

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string_view>

#include "fuzz/FuzzInput.h"
#include "platform/hostedshop/ShopCatalogue.h"
#include "store/merchandise/ProductDescription.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* a_data, std::size_t a_size) {
    const fuzz::QuietLog quiet;
    const std::string_view text = fuzz::Text(a_data, a_size);
    (void)store::ProductDescription::Parse(text);
    try {
        const platform::hostedshop::ShopCatalogue catalogue = platform::hostedshop::ShopCatalogue::Parse(text);
        for (const auto& product : catalogue.Products("http://127.0.0.1/"))
            for (const auto& variant : product.m_variants)
                (void)(variant.m_price * 3 + variant.m_price).ToString();
    } catch (const platform::hostedshop::ShopCatalogueError&) {
    } catch (const std::overflow_error&) {
    }
    return 0;
}
