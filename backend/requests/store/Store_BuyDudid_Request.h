/*
 * Builds the purchase event for a Dudid pack: the sub-category and item numbers name the pack, and
 * the payment tells how it is paid. The answer is an integer under "dudid".
 */
#pragma once

#include <cstdint>

#include "backend/dto/store/StorePayment.h"
#include "backend/requests/EventResponse.h"
#include "backend/requests/ZVKEventRequest.h"
#include "backend/requests/store/StorePaymentAttributes.h"

namespace backend {

// "Store_BuyDudid": buys a Dudid pack and answers the new balance. Sent by StoreGateway::BuyDudid.
using Store_BuyDudid_Response = ValueResponse<"dudid", std::int32_t, IfMissing::FallsBackWithoutScriptData>;

class Store_BuyDudid_Request final
    : public ZVKEventRequest<Store_BuyDudid_Request, Store_BuyDudid_Response, EventTimeLimit::Configured> {
public:
    Store_BuyDudid_Request() : ZVKEventRequest("Store_BuyDudid") {}

    Store_BuyDudid_Request& SetSubcategoryId(std::int32_t a_subcategoryId) {
        return Integer("subcategoryId", a_subcategoryId);
    }
    Store_BuyDudid_Request& SetItemId(std::int32_t a_itemId) { return Integer("itemId", a_itemId); }
    // AddStorePayment returns nothing, so the chain is kept by returning the request here. A
    // Markets payment adds three attributes, any other mode only "payMode".
    Store_BuyDudid_Request& SetPayment(const StorePayment& a_payment) {
        AddStorePayment(*this, a_payment);
        return *this;
    }
};

} // namespace backend
