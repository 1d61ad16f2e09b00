/*
 * Formats shop amounts for display by working on their decimal text, so no value passes through a
 * binary floating-point number.
 */
#include "store/merchandise/ShopTexts.h"

#include <memory>

#include <unicode/dcfmtsym.h>
#include <unicode/numberformatter.h>
#include <unicode/unistr.h>

#include "frame/utils/RegionalSettings.h"

namespace store {

std::string ShopTexts::Price(const platform::hostedshop::ShopDecimal& a_price) {
    UErrorCode status = U_ZERO_ERROR;
    const std::string digits = a_price.ToString();
    // ICU calls do nothing once the status holds an error, so one check after the chain covers
    // both steps.
    const icu::UnicodeString formatted =
        icu::number::NumberFormatter::withLocale(frame::RegionalSettings::Culture())
            .precision(icu::number::Precision::fixedFraction(2))
            .formatDecimal(icu::StringPiece(digits.data(), static_cast<int32_t>(digits.size())), status)
            .toString(status);
    std::string text;
    // Falls back to the plain digits, so a price still shows.
    if (U_FAILURE(status)) return digits + " €";
    formatted.toUTF8String(text);
    return text + " €";
}

std::string ShopTexts::Amount(const platform::hostedshop::ShopDecimal& a_amount) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::DecimalFormatSymbols symbols(frame::RegionalSettings::Culture(), status);
    std::string separator = ".";
    if (U_SUCCESS(status)) {
        // toUTF8String appends, so the default "." has to be cleared first; it stays when the
        // symbols cannot be loaded.
        separator.clear();
        symbols.getConstSymbol(icu::DecimalFormatSymbols::kDecimalSeparatorSymbol).toUTF8String(separator);
    }
    std::string text = a_amount.ToString();
    if (const std::size_t point = text.find('.'); point != std::string::npos) text.replace(point, 1, separator);
    return text;
}

std::string ShopTexts::WithAmount(std::string_view a_label, std::string_view a_amount) {
    const std::size_t open = a_label.find('>');
    // Carries a missing ">" over as a missing close, so one test below covers both. In "Total:
    // <b>0</b>" open is 9 and close is 11, so the single character at 10 is replaced.
    const std::size_t close = open == std::string_view::npos ? open : a_label.find("</", open + 1);
    if (close == std::string_view::npos) return std::string(a_amount);
    std::string text(a_label);
    text.replace(open + 1, close - open - 1, a_amount);
    return text;
}

} // namespace store
