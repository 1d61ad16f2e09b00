/*
 * Turns each store operation into a queued request: a lambda that builds the request from captured
 * arguments goes to QueueTextForm together with the caller's two callbacks. The purchases, the
 * dressing and the power-up query do this directly. The category and subcategory reads first pass
 * through a private template, which the overloads share and which differs only in the item type.
 * No argument is checked here, and the gateway keeps no state of its own between calls.
 */
#include "backend/gateways/StoreGateway.h"

#include <utility>

#include "backend/dto/store/StoreCategoryDTO.h"
#include "backend/dto/store/StoreItem.h"
#include "backend/dto/store/StoreItemIdentifier.h"
#include "backend/requests/store/Store_BuyAccessory_Request.h"
#include "backend/requests/store/Store_BuyDudid_Request.h"
#include "backend/requests/store/Store_BuyLives_Request.h"
#include "backend/requests/store/Store_BuyPowerUp_Request.h"
#include "backend/requests/store/Store_DressAccessories_Request.h"
#include "backend/requests/store/Store_GetCategory_Request.h"
#include "backend/requests/store/Store_GetCurrentPowerUps_Request.h"
#include "backend/requests/store/Store_GetSubcategory_Request.h"

namespace backend {

StoreGateway::StoreGateway(BackendContext& a_context) : CustomEventGateway(a_context) {}

// The payment comes in by reference but is captured by value, so the lambda holds its own
// StorePayment and the caller's object may be gone when the request is built.
void StoreGateway::BuyDudid(std::int32_t a_subcategoryId, std::int32_t a_itemId, const StorePayment& a_payment,
                            Success<std::int32_t> a_success, TextFailure a_failure) {
    QueueTextForm(
        "Store_BuyDudid_Request",
        [a_subcategoryId, a_itemId, a_payment] {
            return Store_BuyDudid_Request().SetSubcategoryId(a_subcategoryId).SetItemId(a_itemId).SetPayment(a_payment);
        },
        std::move(a_success), std::move(a_failure));
}

// Unlike BuyDudid, this takes an amount and no payment. The three integers share one type, so the
// compiler won't notice swapped arguments: (2, 7, 3) means subcategory 2, item 7, amount 3.
void StoreGateway::BuyPowerUp(std::int32_t a_subcategoryId, std::int32_t a_itemId, std::int32_t a_amount,
                              Success<std::int32_t> a_success, TextFailure a_failure) {
    QueueTextForm(
        "Store_BuyPowerUp_Request",
        [a_subcategoryId, a_itemId, a_amount] {
            return Store_BuyPowerUp_Request().SetSubcategoryId(a_subcategoryId).SetItemId(a_itemId).SetAmount(a_amount);
        },
        std::move(a_success), std::move(a_failure));
}

void StoreGateway::BuyAccessory(std::int32_t a_subcategoryId, std::int32_t a_itemId, Success<std::int32_t> a_success,
                                TextFailure a_failure) {
    QueueTextForm(
        "Store_BuyAccessory_Request",
        [a_subcategoryId, a_itemId] {
            return Store_BuyAccessory_Request().SetSubcategoryId(a_subcategoryId).SetItemId(a_itemId);
        },
        std::move(a_success), std::move(a_failure));
}

// Lives are addressed by subcategory and payment alone; there is no item id to send.
void StoreGateway::BuyLives(std::int32_t a_subcategoryId, const StorePayment& a_payment,
                            Success<std::int32_t> a_success, TextFailure a_failure) {
    QueueTextForm(
        "Store_BuyLives_Request",
        [a_subcategoryId, a_payment] {
            return Store_BuyLives_Request().SetSubcategoryId(a_subcategoryId).SetPayment(a_payment);
        },
        std::move(a_success), std::move(a_failure));
}

void StoreGateway::DressAccessories(StoreItemIdentifierList a_accessories, Success<bool> a_success,
                                    TextFailure a_failure) {
    // The list is moved into the lambda to spare a copy. The lambda isn't mutable, so the list is
    // const inside it and stays whole for another run; an empty list is sent like any other.
    QueueTextForm(
        "Store_DressAccessories_Request",
        [accessories = std::move(a_accessories)] {
            return Store_DressAccessories_Request().SetAccessories(accessories);
        },
        std::move(a_success), std::move(a_failure));
}

void StoreGateway::GetCurrentPowerUps(Success<std::vector<TournamentPowerUp>> a_success, TextFailure a_failure) {
    QueueTextForm(
        "Store_GetCurrentPowerUps_Request", [] { return Store_GetCurrentPowerUps_Request(); }, std::move(a_success),
        std::move(a_failure));
}

// The type of the success callback picks the overload, and with it the item type of the request.
// The category id plays no part in that choice, so the caller must pair an id with the matching
// item type.
void StoreGateway::GetCategoryOf(std::int32_t a_categoryId, Success<StoreCategoryDTO<StoreItemLux>> a_success,
                                 TextFailure a_failure) {
    QueueCategory<StoreItemLux>(a_categoryId, std::move(a_success), std::move(a_failure));
}

void StoreGateway::GetCategoryOf(std::int32_t a_categoryId, Success<StoreCategoryDTO<StoreItemPowerUp>> a_success,
                                 TextFailure a_failure) {
    QueueCategory<StoreItemPowerUp>(a_categoryId, std::move(a_success), std::move(a_failure));
}

void StoreGateway::GetCategoryOf(std::int32_t a_categoryId, Success<StoreCategoryDTO<StoreItemAccessory>> a_success,
                                 TextFailure a_failure) {
    QueueCategory<StoreItemAccessory>(a_categoryId, std::move(a_success), std::move(a_failure));
}

// As with the categories, the callback's type decides the item type; both ids are passed on
// unchanged and in the same order.
void StoreGateway::GetSubcategoryOf(std::int32_t a_categoryId, std::int32_t a_subcategoryId,
                                    Success<StoreSubcategoryDTO<StoreItemLux>> a_success, TextFailure a_failure) {
    QueueSubcategory<StoreItemLux>(a_categoryId, a_subcategoryId, std::move(a_success), std::move(a_failure));
}

void StoreGateway::GetSubcategoryOf(std::int32_t a_categoryId, std::int32_t a_subcategoryId,
                                    Success<StoreSubcategoryDTO<StoreItemPowerUp>> a_success, TextFailure a_failure) {
    QueueSubcategory<StoreItemPowerUp>(a_categoryId, a_subcategoryId, std::move(a_success), std::move(a_failure));
}

void StoreGateway::GetSubcategoryOf(std::int32_t a_categoryId, std::int32_t a_subcategoryId,
                                    Success<StoreSubcategoryDTO<StoreItemAccessory>> a_success, TextFailure a_failure) {
    QueueSubcategory<StoreItemAccessory>(a_categoryId, a_subcategoryId, std::move(a_success), std::move(a_failure));
}

// The definition can stay in this source file, below its callers, because the overloads above are
// what instantiate it, for three item types. A use from another source file would not link for a
// new item type.
template <typename T>
void StoreGateway::QueueCategory(std::int32_t a_categoryId, Success<StoreCategoryDTO<T>> a_success,
                                 TextFailure a_failure) {
    // The name given to the queue is the same for every T; only the request's template argument
    // tells the item types apart.
    QueueTextForm(
        "Store_GetCategory_Request",
        [a_categoryId] { return Store_GetCategory_Request<T>().SetCategoryId(a_categoryId); }, std::move(a_success),
        std::move(a_failure));
}

// Sends both ids, so subcategory 7 of category 2 goes out as category 2, subcategory 7. A new item
// type needs its own overload above as well as a request that supports it.
template <typename T>
void StoreGateway::QueueSubcategory(std::int32_t a_categoryId, std::int32_t a_subcategoryId,
                                    Success<StoreSubcategoryDTO<T>> a_success, TextFailure a_failure) {
    QueueTextForm(
        "Store_GetSubcategory_Request",
        [a_categoryId, a_subcategoryId] {
            return Store_GetSubcategory_Request<T>().SetCategoryId(a_categoryId).SetSubcategoryId(a_subcategoryId);
        },
        std::move(a_success), std::move(a_failure));
}

} // namespace backend
