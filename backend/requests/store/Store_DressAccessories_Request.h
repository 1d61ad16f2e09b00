/*
 * Builds the event that sends the accessories to wear, and ties it to a yes-or-no answer under
 * "ok". The answer does not repeat what is worn.
 */
#pragma once

#include "backend/dto/store/StoreItemIdentifier.h"
#include "backend/requests/EventResponse.h"
#include "backend/requests/ZVKEventRequest.h"

namespace backend {

// "Store_DressAccessories": dresses the player's Pimbo. Sent by StoreGateway::DressAccessories.
using Store_DressAccessories_Response = ValueResponse<"ok", bool, IfMissing::FallsBackWithoutScriptData>;

class Store_DressAccessories_Request final
    : public ZVKEventRequest<Store_DressAccessories_Request, Store_DressAccessories_Response,
                             EventTimeLimit::Configured> {
public:
    Store_DressAccessories_Request() : ZVKEventRequest("Store_DressAccessories") {}

    // The list travels as one record in a single attribute, so one call covers the whole outfit.
    Store_DressAccessories_Request& SetAccessories(const StoreItemIdentifierList& a_accessories) {
        return Record("accessories", a_accessories);
    }
};

} // namespace backend
