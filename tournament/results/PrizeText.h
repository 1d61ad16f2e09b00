#pragma once

#include <string>

namespace tournament {

// Money as the tournament screens write it: two decimals, with a whole amount's ".00" dropped (3 gives
// "3", 2.5 gives "2.50").
//
//   label.SetText(PrizeText::Amount(prize) + " " + ZVKLocalizationService::GetTextByKey("Prize_Symbol"));
struct PrizeText {
    [[nodiscard]] static std::string Amount(float a_money);
    // The amount, a blank and the localised "Prize_Symbol".
    [[nodiscard]] static std::string WithSymbol(float a_money);
};

} // namespace tournament
