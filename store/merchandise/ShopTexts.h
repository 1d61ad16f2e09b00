#pragma once

#include <string>
#include <string_view>

#include "platform/hostedshop/ShopDecimal.h"

namespace store {

// How the merchandise shop writes its amounts.
//
//   ShopTexts::Price(ShopDecimal::Parse("29.9"));          // "29,90 €" in es-ES, "29.90 €" in en-US
//   ShopTexts::Amount(ShopDecimal::Parse("59.80"));        // "59,80" in es-ES: the amount's own places
//   ShopTexts::WithAmount("Total: <b>0</b>", "59,80€");   // "Total: <b>59,80€</b>"
//
// Cultures are the device's (RegionalSettings). Main thread only, as the culture is.
class ShopTexts {
public:
    ShopTexts() = delete;

    // Two decimals in the culture's number format, then " €".
    [[nodiscard]] static std::string Price(const platform::hostedshop::ShopDecimal& a_price);
    // The amount with all the places it has and the culture's decimal separator, without grouping.
    [[nodiscard]] static std::string Amount(const platform::hostedshop::ShopDecimal& a_amount);
    // A label's text whose amount sits in rich-text markup, with that amount (the text between the first ">"
    // and the next "</") replaced; a text without such markup becomes the amount.
    [[nodiscard]] static std::string WithAmount(std::string_view a_label, std::string_view a_amount);
};

} // namespace store
