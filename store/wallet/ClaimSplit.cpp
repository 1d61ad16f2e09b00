#include "store/wallet/ClaimSplit.h"

#include <algorithm>
#include <cmath>

#include "frame/utils/NumberText.h"

namespace store {

ClaimSplit ClaimSplit::Of(double a_pendingEuros, float a_fraction) noexcept {
    const MoneyCents::Cents pending = std::max<MoneyCents::Cents>(MoneyCents::Of(a_pendingEuros), 0);
    const double fraction = std::isnan(a_fraction) ? 0.0 : std::clamp(static_cast<double>(a_fraction), 0.0, 1.0);
    // nearbyint rounds a midpoint to its even neighbour in the default rounding mode.
    const auto donated = static_cast<MoneyCents::Cents>(std::nearbyint(static_cast<double>(pending) * fraction));
    return ClaimSplit{pending - donated, donated};
}

std::string ClaimSplit::EurosText(MoneyCents::Cents a_cents) {
    return frame::NumberText::Culture(static_cast<double>(a_cents) / 100.0) + "€";
}

} // namespace store
