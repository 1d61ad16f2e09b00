/*
 * Builds the event that fetches a single sub-category, addressed by its category number and its
 * own number. As with the whole category, T decides only how the items in the answer are read.
 */
#pragma once

#include <cstdint>

#include "backend/dto/store/StoreCategoryDTO.h"
#include "backend/requests/EventResponse.h"
#include "backend/requests/ZVKEventRequest.h"

namespace backend {

// "Store_GetSubcategory": one sub-category's items. Sent by StoreGateway::GetSubcategory.
template <typename T> using Store_GetSubcategory_Response = RecordResponse<"subcategory", StoreSubcategoryDTO<T>>;

template <typename T>
class Store_GetSubcategory_Request final
    : public ZVKEventRequest<Store_GetSubcategory_Request<T>, Store_GetSubcategory_Response<T>,
                             EventTimeLimit::Configured> {
public:
    Store_GetSubcategory_Request() : Store_GetSubcategory_Request::ZVKEventRequest("Store_GetSubcategory") {}

    Store_GetSubcategory_Request& SetCategoryId(std::int32_t a_categoryId) {
        return this->Integer("categoryId", a_categoryId);
    }
    // The base class depends on T, so without "this->" the compiler would look for Integer before
    // the base is known and not find it.
    Store_GetSubcategory_Request& SetSubcategoryId(std::int32_t a_subcategoryId) {
        return this->Integer("subcategoryId", a_subcategoryId);
    }
};

} // namespace backend
