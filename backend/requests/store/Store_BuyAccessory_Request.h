/*
 * Builds the purchase event for one accessory, named by a sub-category number and an item number,
 * and ties it to an integer answer under "dudid". It carries no payment attributes, unlike the
 * events that buy Dudid or lives packs.
 */
#pragma once

#include <cstdint>

#include "backend/requests/EventResponse.h"
#include "backend/requests/ZVKEventRequest.h"

namespace backend {

// "Store_BuyAccessory": buys an accessory and answers the Dudid left. Sent by StoreGateway::BuyAccessory.
using Store_BuyAccessory_Response = ValueResponse<"dudid", std::int32_t, IfMissing::FallsBackWithoutScriptData>;

class Store_BuyAccessory_Request final
    : public ZVKEventRequest<Store_BuyAccessory_Request, Store_BuyAccessory_Response, EventTimeLimit::Configured> {
public:
    Store_BuyAccessory_Request() : ZVKEventRequest("Store_BuyAccessory") {}

    Store_BuyAccessory_Request& SetSubcategoryId(std::int32_t a_subcategoryId) {
        return Integer("subcategoryId", a_subcategoryId);
    }
    // The setters return the request, so both can be chained.
    Store_BuyAccessory_Request& SetItemId(std::int32_t a_itemId) { return Integer("itemId", a_itemId); }
};

} // namespace backend
