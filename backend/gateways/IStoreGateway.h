#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "backend/gateways/GatewayCallbacks.h"

namespace backend {

template <typename T> class StoreCategoryDTO;
template <typename T> class StoreSubcategoryDTO;
class StoreItemAccessory;
class StoreItemIdentifierList;
class StoreItemLux;
class StoreItemPowerUp;
class StorePayment;
class TournamentPowerUp;

// The store's backend door: the catalogue by category and sub-category, the purchases, the outfit the Pimbo
// wears and the power-ups owned. Every failure gets the errors text, a purchase the server refuses
// included. A purchase answer without its count gives 0, and the outfit answer without "ok" gives false.
//
//   store.GetCategory<StoreItemPowerUp>(2, [](const StoreCategoryDTO<StoreItemPowerUp>& a_page) { … }, OnFailed);
//
// The catalogue reads send the same event whatever the item kind: T only chooses how the items are read.
// Main thread.
class IStoreGateway {
public:
    virtual ~IStoreGateway() = default;
    IStoreGateway(const IStoreGateway&) = delete;
    IStoreGateway& operator=(const IStoreGateway&) = delete;

    // Catalogue, for T = StoreItemLux, StoreItemPowerUp or StoreItemAccessory -------------------------------
    template <typename T>
    void GetCategory(std::int32_t a_categoryId, Success<StoreCategoryDTO<T>> a_success, TextFailure a_failure) {
        GetCategoryOf(a_categoryId, std::move(a_success), std::move(a_failure));
    }
    template <typename T>
    void GetSubcategory(std::int32_t a_categoryId, std::int32_t a_subcategoryId,
                        Success<StoreSubcategoryDTO<T>> a_success, TextFailure a_failure) {
        GetSubcategoryOf(a_categoryId, a_subcategoryId, std::move(a_success), std::move(a_failure));
    }

    // Purchases: the success gets the player's Dudid, or for lives the extra lives, after the purchase ------
    virtual void BuyDudid(std::int32_t a_subcategoryId, std::int32_t a_itemId, const StorePayment& a_payment,
                          Success<std::int32_t> a_success, TextFailure a_failure) = 0;
    virtual void BuyPowerUp(std::int32_t a_subcategoryId, std::int32_t a_itemId, std::int32_t a_amount,
                            Success<std::int32_t> a_success, TextFailure a_failure) = 0;
    virtual void BuyAccessory(std::int32_t a_subcategoryId, std::int32_t a_itemId, Success<std::int32_t> a_success,
                              TextFailure a_failure) = 0;
    virtual void BuyLives(std::int32_t a_subcategoryId, const StorePayment& a_payment, Success<std::int32_t> a_success,
                          TextFailure a_failure) = 0;

    // Outfit and power-ups -------------------------------------------------------------------------------------
    virtual void DressAccessories(StoreItemIdentifierList a_accessories, Success<bool> a_success,
                                  TextFailure a_failure) = 0;
    virtual void GetCurrentPowerUps(Success<std::vector<TournamentPowerUp>> a_success, TextFailure a_failure) = 0;

protected:
    IStoreGateway() = default;

    // The catalogue reads, one per item kind; GetCategory and GetSubcategory pick them.
    virtual void GetCategoryOf(std::int32_t a_categoryId, Success<StoreCategoryDTO<StoreItemLux>> a_success,
                               TextFailure a_failure) = 0;
    virtual void GetCategoryOf(std::int32_t a_categoryId, Success<StoreCategoryDTO<StoreItemPowerUp>> a_success,
                               TextFailure a_failure) = 0;
    virtual void GetCategoryOf(std::int32_t a_categoryId, Success<StoreCategoryDTO<StoreItemAccessory>> a_success,
                               TextFailure a_failure) = 0;
    virtual void GetSubcategoryOf(std::int32_t a_categoryId, std::int32_t a_subcategoryId,
                                  Success<StoreSubcategoryDTO<StoreItemLux>> a_success, TextFailure a_failure) = 0;
    virtual void GetSubcategoryOf(std::int32_t a_categoryId, std::int32_t a_subcategoryId,
                                  Success<StoreSubcategoryDTO<StoreItemPowerUp>> a_success, TextFailure a_failure) = 0;
    virtual void GetSubcategoryOf(std::int32_t a_categoryId, std::int32_t a_subcategoryId,
                                  Success<StoreSubcategoryDTO<StoreItemAccessory>> a_success,
                                  TextFailure a_failure) = 0;
};

} // namespace backend
