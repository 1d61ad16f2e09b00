#pragma once

#include <cstdint>

namespace store {

// Money in whole cents. The backend sends euros as floats, whose sums and comparisons miss by a fraction
// of a cent (4.99 read as a float is not the 4.99 of another float sum), so every check of a balance
// against a price is made in cents.
//
//   if (MoneyCents::Covers(profile.MoneyPending(), pack.Price())) …     // 4.99 covers 4.99
class MoneyCents {
public:
    using Cents = std::int64_t;

    // The amount rounded to the nearest cent, halves away from zero; saturated at the ends of the range,
    // and 0 for what is not a number.
    [[nodiscard]] static Cents Of(double a_euros) noexcept;
    // Whether the balance pays the price, equal included; never for what is not a number.
    [[nodiscard]] static bool Covers(double a_balance, double a_price) noexcept;
};

} // namespace store
