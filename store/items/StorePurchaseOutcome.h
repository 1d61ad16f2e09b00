#pragma once

#include <cstdint>
#include <functional>

#include "backend/gateways/GatewayCallbacks.h"

namespace store {

class StoreViewModel;

// How the category managers report a purchase: a purchase that went through refreshes the profile first,
// so that the balances on screen are the new ones, then reports success with the purchase's answer (the
// player's Dudid, or for a power-up the amount now owned). A failed refresh does not undo the purchase: it
// is logged and the purchase is still reported as done, so that the player is not asked to pay again.
// A failure logs the backend's text and reports without it. Both are dropped once the model is gone.
using PurchaseSuccess = std::function<void(std::int32_t)>;
using PurchaseFailure = std::function<void()>;

[[nodiscard]] backend::Success<std::int32_t> ReportAfterProfileRefresh(StoreViewModel& a_model,
                                                                       PurchaseSuccess a_onSuccess);
[[nodiscard]] backend::TextFailure ReportPurchaseFailure(const StoreViewModel& a_model, PurchaseFailure a_onFailure);

} // namespace store
