#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <utility>

#include "backend/gateways/IStoreGateway.h"
#include "frame/subscription/Subscribable.h"
#include "services/managers/IStoreManager.h"
#include "services/managers/StoreCategory.h"

namespace store {
class Purchaser;
}

namespace services {

// The store facade of the screens: typed catalogue reads, the choice between the prize wallet and the app
// store, and the ids the store gateway sends.
//
//   StoreManager store(std::make_shared<StoreGateway>(context));    // one per screen that sells
//   store.BuyDudid(pack, PayMode::Markets, OnDudid, OnFailed, OnCancelled);
//
// Real-money purchases go through the one purchaser of the process, made with the first store manager and
// kept for the life of the app: a purchase the app store confirms after the screen that asked for it has
// gone is still credited on the server. That credit keeps the gateway alive until it is sent. Main thread.
class StoreManager final : public frame::Subscribable, public IStoreManager {
public:
    explicit StoreManager(std::shared_ptr<backend::IStoreGateway> a_gateway);

    // The purchaser of the process, made on first use over the process-wide app store.
    [[nodiscard]] static store::Purchaser& SharedPurchaser();

    // The in-app product of a Dudid pack's sub-category and of a lives pack's number; the empty id, which
    // the app store does not sell, for any other number.
    [[nodiscard]] static std::string_view DudidPackProductId(std::int32_t a_subcategoryId);
    [[nodiscard]] static std::string_view LivesPackProductId(std::int32_t a_productId);

    // Catalogue
    template <typename T>
    void GetCategory(store::StoreCategory a_category, backend::Success<backend::StoreCategoryDTO<T>> a_success,
                     backend::TextFailure a_failure) {
        m_gateway->GetCategory<T>(static_cast<std::int32_t>(a_category), std::move(a_success), std::move(a_failure));
    }
    template <typename T>
    void GetSubcategory(store::StoreCategory a_category, std::int32_t a_subcategoryId,
                        backend::Success<backend::StoreSubcategoryDTO<T>> a_success, backend::TextFailure a_failure) {
        m_gateway->GetSubcategory<T>(static_cast<std::int32_t>(a_category), a_subcategoryId, std::move(a_success),
                                     std::move(a_failure));
    }
    void GetCategoryDudid(backend::Success<backend::StoreCategoryDTO<backend::StoreItemLux>> a_success,
                          backend::TextFailure a_failure) override;
    void GetCategoryPowerUps(backend::Success<backend::StoreCategoryDTO<backend::StoreItemPowerUp>> a_success,
                             backend::TextFailure a_failure) override;
    void GetCategoryAccessories(backend::Success<backend::StoreCategoryDTO<backend::StoreItemAccessory>> a_success,
                                backend::TextFailure a_failure) override;
    void GetSubcategoryDudid(std::int32_t a_subcategoryId,
                             backend::Success<backend::StoreSubcategoryDTO<backend::StoreItemLux>> a_success,
                             backend::TextFailure a_failure) override;
    void GetSubcategoryPowerUps(std::int32_t a_subcategoryId,
                                backend::Success<backend::StoreSubcategoryDTO<backend::StoreItemPowerUp>> a_success,
                                backend::TextFailure a_failure) override;
    void
    GetSubcategoryAccessories(std::int32_t a_subcategoryId,
                              backend::Success<backend::StoreSubcategoryDTO<backend::StoreItemAccessory>> a_success,
                              backend::TextFailure a_failure) override;

    // Purchases
    void BuyDudid(const backend::StoreItemLux& a_item, PayMode a_payMode, backend::Success<std::int32_t> a_success,
                  backend::TextFailure a_failure, Cancelled a_onCancel) override;
    void BuyLives(std::int32_t a_productId, PayMode a_currencyType, backend::Success<std::int32_t> a_success,
                  backend::TextFailure a_failure, Cancelled a_onCancel) override;
    void BuyPowerUp(const backend::StoreItemPowerUp& a_item, std::int32_t a_amount,
                    backend::Success<std::int32_t> a_success, backend::TextFailure a_failure) override;
    void BuyAccessory(const backend::StoreItemAccessory& a_accesory, backend::Success<std::int32_t> a_success,
                      backend::TextFailure a_failure) override;

    // Power-ups owned
    void GetCurrentPowerUps(backend::Success<std::vector<backend::TournamentPowerUp>> a_success,
                            backend::TextFailure a_failure) override;

private:
    // Wallet asks the gateway at once; Markets asks it once the app store confirms the purchase of
    // a_productId; None does nothing. a_credit is the gateway call with the pay mode to send.
    template <typename Credit>
    void Pay(PayMode a_payMode, std::string_view a_productId, Credit a_credit, backend::TextFailure a_failure,
             Cancelled a_onCancel);

    std::shared_ptr<backend::IStoreGateway> m_gateway;
};

} // namespace services
