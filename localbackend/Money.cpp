#include "localbackend/Money.h"

#include <cmath>

namespace localbackend {
namespace {

// Ten million euros: far above any prize, far below where a double stops holding whole cents.
constexpr double LARGEST_EUROS = 1e7;

} // namespace

std::optional<Cents> CentsOfEuros(double a_euros) {
    if (!std::isfinite(a_euros) || std::fabs(a_euros) > LARGEST_EUROS) return std::nullopt;
    return static_cast<Cents>(std::llround(a_euros * 100.0));
}

double EurosOf(Cents a_cents) {
    return static_cast<double>(a_cents) / 100.0;
}

} // namespace localbackend
