#pragma once

#include <cstdint>

#include "backend/requests/EventResponse.h"
#include "backend/requests/ZVKEventRequest.h"

namespace backend {

// "Store_DressAccessory": dresses one accessory. Part of the protocol; nothing sends it.
using Store_DressAccessory_Response = UnreadResponse;

class Store_DressAccessory_Request final
    : public ZVKEventRequest<Store_DressAccessory_Request, Store_DressAccessory_Response, EventTimeLimit::SdkDefault> {
public:
    Store_DressAccessory_Request() : ZVKEventRequest("Store_DressAccessory") {}

    Store_DressAccessory_Request& SetItemId(std::int32_t a_itemId) { return Integer("itemId", a_itemId); }
};

} // namespace backend
