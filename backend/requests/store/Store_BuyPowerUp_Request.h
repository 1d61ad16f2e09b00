/*
 * Builds the purchase event for power-ups: two numbers name the item and a third tells how many to
 * buy. The answer is an integer under "dudid", a balance and not the number of power-ups owned.
 */
#pragma once

#include <cstdint>

#include "backend/requests/EventResponse.h"
#include "backend/requests/ZVKEventRequest.h"

namespace backend {

// "Store_BuyPowerUp": buys power-ups and answers the Dudid left. Sent by StoreGateway::BuyPowerUp.
using Store_BuyPowerUp_Response = ValueResponse<"dudid", std::int32_t, IfMissing::FallsBackWithoutScriptData>;

class Store_BuyPowerUp_Request final
    : public ZVKEventRequest<Store_BuyPowerUp_Request, Store_BuyPowerUp_Response, EventTimeLimit::Configured> {
public:
    Store_BuyPowerUp_Request() : ZVKEventRequest("Store_BuyPowerUp") {}

    Store_BuyPowerUp_Request& SetSubcategoryId(std::int32_t a_subcategoryId) {
        return Integer("subcategoryId", a_subcategoryId);
    }
    Store_BuyPowerUp_Request& SetItemId(std::int32_t a_itemId) { return Integer("itemId", a_itemId); }
    // No range is tested here, so a zero or negative amount is handed on as given.
    Store_BuyPowerUp_Request& SetAmount(std::int32_t a_amount) { return Integer("amount", a_amount); }
};

} // namespace backend
