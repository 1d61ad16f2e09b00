#pragma once

namespace services {

// How a purchase is paid; None means nothing is being bought.
enum class PayMode : int {
    None = -1,
    Wallet = 0,
    Markets = 1,
};

} // namespace services
