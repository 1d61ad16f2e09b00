/*
 * Builds the purchase event for a lives pack. The pack is named by its sub-category alone, with no
 * item number, and the answer is an integer under "extraLives".
 */
#pragma once

#include <cstdint>

#include "backend/dto/store/StorePayment.h"
#include "backend/requests/EventResponse.h"
#include "backend/requests/ZVKEventRequest.h"
#include "backend/requests/store/StorePaymentAttributes.h"

namespace backend {

// "Store_BuyLives": buys a lives pack and answers the extra lives. Sent by StoreGateway::BuyLives.
using Store_BuyLives_Response = ValueResponse<"extraLives", std::int32_t, IfMissing::FallsBackWithoutScriptData>;

class Store_BuyLives_Request final
    : public ZVKEventRequest<Store_BuyLives_Request, Store_BuyLives_Response, EventTimeLimit::Configured> {
public:
    Store_BuyLives_Request() : ZVKEventRequest("Store_BuyLives") {}

    Store_BuyLives_Request& SetSubcategoryId(std::int32_t a_subcategoryId) {
        return Integer("subcategoryId", a_subcategoryId);
    }
    // Shares AddStorePayment with the Dudid purchase, so a change there alters both events. The
    // receipt is written through SetSecretString, the other text through SetString.
    Store_BuyLives_Request& SetPayment(const StorePayment& a_payment) {
        AddStorePayment(*this, a_payment);
        return *this;
    }
};

} // namespace backend
