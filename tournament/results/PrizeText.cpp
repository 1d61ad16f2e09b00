/*
 * Turns prize money into display text, with WithSymbol building on what Amount returns.
 */
#include "tournament/results/PrizeText.h"

#include <cstdio>
#include <string_view>

#include "frame/localization/ZVKLocalizationService.h"
#include "frame/utils/StringExtensions.h"

namespace tournament {

std::string PrizeText::Amount(float a_money) {
    // The largest float prints 39 digits before the point, so 64 bytes hold any amount.
    char digits[64];
    std::snprintf(digits, sizeof digits, "%.2f", static_cast<double>(a_money));
    return frame::StringExtensions::Replace(digits, ".00", "");
}

std::string PrizeText::WithSymbol(float a_money) {
    return Amount(a_money) + " " + frame::ZVKLocalizationService::GetTextByKey(std::string_view{"Prize_Symbol"});
}

} // namespace tournament
