/*
 * Builds the event that fetches one store category, for whatever item type T the caller expects. T
 * shapes only the answer; the event name and attribute stay the same.
 */
#pragma once

#include <cstdint>

#include "backend/dto/store/StoreCategoryDTO.h"
#include "backend/requests/EventResponse.h"
#include "backend/requests/ZVKEventRequest.h"

namespace backend {

// "Store_GetCategory": a store category with its items. Sent by StoreGateway::GetCategory.
template <typename T> using Store_GetCategory_Response = RecordResponse<"category", StoreCategoryDTO<T>>;

template <typename T>
class Store_GetCategory_Request final
    : public ZVKEventRequest<Store_GetCategory_Request<T>, Store_GetCategory_Response<T>, EventTimeLimit::Configured> {
public:
    // The base depends on T, so its name has to be reached through this class.
    Store_GetCategory_Request() : Store_GetCategory_Request::ZVKEventRequest("Store_GetCategory") {}

    Store_GetCategory_Request& SetCategoryId(std::int32_t a_categoryId) {
        return this->Integer("categoryId", a_categoryId);
    }
};

} // namespace backend
