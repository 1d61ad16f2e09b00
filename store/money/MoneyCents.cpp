#include "store/money/MoneyCents.h"

#include <cmath>
#include <limits>

namespace store {

MoneyCents::Cents MoneyCents::Of(double a_euros) noexcept {
    // Single-precision euros carry about seven digits: rounding at a thousandth of a cent first keeps
    // 4.985 read as 4.98499966 from falling to the cent below.
    if (std::isnan(a_euros)) return 0;
    const double cents = std::round(a_euros * 100000.0) / 1000.0;
    if (cents >= static_cast<double>(std::numeric_limits<Cents>::max())) return std::numeric_limits<Cents>::max();
    if (cents <= static_cast<double>(std::numeric_limits<Cents>::min())) return std::numeric_limits<Cents>::min();
    return static_cast<Cents>(std::llround(cents));
}

bool MoneyCents::Covers(double a_balance, double a_price) noexcept {
    if (std::isnan(a_balance) || std::isnan(a_price)) return false;
    return Of(a_balance) >= Of(a_price);
}

} // namespace store
