/*
 * Declares the store operations in two groups: purchases, dressing and the power-up query are
 * public, while the typed category reads are protected overrides backed by private templates.
 * Every operation returns nothing and reports through its success or failure callback, so a caller
 * must not expect a result when the call returns.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "backend/gateways/CustomEventGateway.h"
#include "backend/gateways/IStoreGateway.h"

namespace backend {

// The store's backend door: one custom event per operation through this gateway's pending list.
//
//   StoreGateway store(backendContext);
//   store.BuyDudid(2, 7, StorePayment::FromWallet(), [this](std::int32_t a_dudid) { m_dudid = a_dudid; }, OnFailed);
//
// Each call keeps its own copy of its arguments for its re-sends. The navigator builds one for every store
// manager. Identity type; main thread.
class StoreGateway final : public CustomEventGateway, public IStoreGateway {
public:
    // The context goes straight to the base class, which works with it by reference.
    explicit StoreGateway(BackendContext& a_context);

    // The payment is needed only for the duration of this call, since the queued work holds a
    // copy.
    void BuyDudid(std::int32_t a_subcategoryId, std::int32_t a_itemId, const StorePayment& a_payment,
                  Success<std::int32_t> a_success, TextFailure a_failure) override;
    void BuyPowerUp(std::int32_t a_subcategoryId, std::int32_t a_itemId, std::int32_t a_amount,
                    Success<std::int32_t> a_success, TextFailure a_failure) override;
    void BuyAccessory(std::int32_t a_subcategoryId, std::int32_t a_itemId, Success<std::int32_t> a_success,
                      TextFailure a_failure) override;
    void BuyLives(std::int32_t a_subcategoryId, const StorePayment& a_payment, Success<std::int32_t> a_success,
                  TextFailure a_failure) override;
    // The list is taken by value, so a caller that no longer needs it can move it in.
    void DressAccessories(StoreItemIdentifierList a_accessories, Success<bool> a_success,
                          TextFailure a_failure) override;
    void GetCurrentPowerUps(Success<std::vector<TournamentPowerUp>> a_success, TextFailure a_failure) override;

protected:
    // The class is final, so no subclass can use these protected overloads; outside code reaches
    // them by virtual dispatch through the base that declares them. Overloads differ in the
    // callback's type, because the ids alone could not tell them apart.
    void GetCategoryOf(std::int32_t a_categoryId, Success<StoreCategoryDTO<StoreItemLux>> a_success,
                       TextFailure a_failure) override;
    void GetCategoryOf(std::int32_t a_categoryId, Success<StoreCategoryDTO<StoreItemPowerUp>> a_success,
                       TextFailure a_failure) override;
    void GetCategoryOf(std::int32_t a_categoryId, Success<StoreCategoryDTO<StoreItemAccessory>> a_success,
                       TextFailure a_failure) override;
    void GetSubcategoryOf(std::int32_t a_categoryId, std::int32_t a_subcategoryId,
                          Success<StoreSubcategoryDTO<StoreItemLux>> a_success, TextFailure a_failure) override;
    void GetSubcategoryOf(std::int32_t a_categoryId, std::int32_t a_subcategoryId,
                          Success<StoreSubcategoryDTO<StoreItemPowerUp>> a_success, TextFailure a_failure) override;
    void GetSubcategoryOf(std::int32_t a_categoryId, std::int32_t a_subcategoryId,
                          Success<StoreSubcategoryDTO<StoreItemAccessory>> a_success, TextFailure a_failure) override;

private:
    // Shared body of the three category overloads. It is defined in the source file, so an
    // overload for another item type belongs there too.
    template <typename T>
    void QueueCategory(std::int32_t a_categoryId, Success<StoreCategoryDTO<T>> a_success, TextFailure a_failure);
    // Same arrangement for subcategories, with T fixed by the calling overload.
    template <typename T>
    void QueueSubcategory(std::int32_t a_categoryId, std::int32_t a_subcategoryId,
                          Success<StoreSubcategoryDTO<T>> a_success, TextFailure a_failure);
};

} // namespace backend
