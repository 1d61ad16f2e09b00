#pragma once

#include <memory>
#include <string_view>

#include "platform/purchasing/Product.h"

namespace platform::purchasing {

// Why setting up purchasing failed.
enum class InitializationFailureReason { StoreUnavailable, NoProductsAvailable, AppNotKnown };

// Why a purchase failed; UserCancelled (4) is the player backing out of the store's dialog.
enum class PurchaseFailureReason {
    StoreUnavailable = 0,
    PurchasePending = 1,
    ProductUnavailable = 2,
    SignatureInvalid = 3,
    UserCancelled = 4,
    PaymentDeclined = 5,
    DuplicateTransaction = 6,
    Unknown = 7,
};

// Whether the app is done with a confirmed purchase; a consumable is consumed once it is Complete. A Pending
// one stays with the store, which hands it over again after the next set-up, until the app confirms it.
enum class PurchaseProcessingResult { Complete, Pending };

// The reasons' names as the store reports them in texts.
[[nodiscard]] std::string_view NameOf(InitializationFailureReason a_reason);
[[nodiscard]] std::string_view NameOf(PurchaseFailureReason a_reason);

// What the app gets of the store once purchasing is set up: its products, the start of a purchase, and the
// end of a purchase the app answered Pending, once the app has given what was bought.
class IStoreController {
public:
    virtual ~IStoreController() = default;

    // Null when the store has no product of that id.
    [[nodiscard]] virtual std::shared_ptr<Product> FindProduct(std::string_view a_id) const = 0;
    virtual void InitiatePurchase(const std::shared_ptr<Product>& a_product) = 0;
    // The purchase, as the store handed it over, is done with: a consumable is consumed.
    virtual void ConfirmPendingPurchase(const Product& a_purchase) = 0;

protected:
    IStoreController() = default;
    IStoreController(const IStoreController&) = default;
    IStoreController& operator=(const IStoreController&) = default;
};

// The app's side of the store: the answers to set-up and to each started purchase, on the main thread.
class IStoreListener {
public:
    virtual ~IStoreListener() = default;

    virtual void OnInitializeFailed(InitializationFailureReason a_reason) = 0;
    [[nodiscard]] virtual PurchaseProcessingResult ProcessPurchase(const Product& a_purchased) = 0;
    virtual void OnPurchaseFailed(const Product& a_product, PurchaseFailureReason a_reason) = 0;
    virtual void OnInitialized(IStoreController& a_controller) = 0;

protected:
    IStoreListener() = default;
    IStoreListener(const IStoreListener&) = default;
    IStoreListener& operator=(const IStoreListener&) = default;
};

} // namespace platform::purchasing
