#pragma once

#include <string>

namespace frame {

// Numbers as the game writes them on screen: the shortest text that reads back as the same number, in
// positional notation, without grouping, with the decimal separator of the device's culture
// (RegionalSettings) or of the invariant culture.
//
//   NumberText::Culture(2.34f);                                            // "2.34" in en-US, "2,34" in es-ES
//   NumberText::Culture(NumberText::RoundHalfToEven(money, 2)) + "€";     // 0.125 gives "0.12€"
//   NumberText::Invariant(999.99f);                                        // "999.99" everywhere
//
// A float is written as the float it is (2.34f gives "2.34", not the digits of its double). Not-a-number
// and the infinities take the culture's symbols. Main thread only, as the culture is.
class NumberText {
public:
    NumberText() = delete;

    // Texts
    [[nodiscard]] static std::string Culture(float a_value);
    [[nodiscard]] static std::string Culture(double a_value);
    [[nodiscard]] static std::string Invariant(float a_value);
    [[nodiscard]] static std::string Invariant(double a_value);

    // Rounding
    // a_value rounded to a_decimals places (0 to 15), a midpoint to its even neighbour, the way the game
    // rounds money before it shows it. The float 2.675f lies below its midpoint and gives 2.67. Values too
    // large to have decimals, and values that are not finite, come back unchanged; other counts of places
    // throw std::out_of_range.
    [[nodiscard]] static double RoundHalfToEven(double a_value, int a_decimals);
};

} // namespace frame
