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
class PackCredit;
class Purchaser;
} // namespace store

namespace services {

// The store facade of the screens: typed catalogue reads, the choice between the prize wallet and the app
// store, and the ids the store gateway sends.
//
//   StoreManager store(std::make_shared<StoreGateway>(context), purchaser);    // one per screen that sells
//   store.BuyDudid(pack, PayMode::Markets, OnDudid, OnFailed, OnCancelled);
//
// Real-money purchases go through the app's one purchaser, which outlives the screens: a purchase the app
// store confirms after the screen that asked for it has gone is still credited on the server. Without a
// purchaser they fail with a text. Main thread.
class StoreManager final : public frame::Subscribable, public IStoreManager {
public:
    StoreManager(std::shared_ptr<backend::IStoreGateway> a_gateway, std::weak_ptr<store::Purchaser> a_purchaser);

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

    // Wearing
    void DressAccessories(const backend::PimboAccessories& a_accessories, backend::Success<bool> a_success,
                          backend::TextFailure a_failure) override;

    // Through the app's purchaser while it lives.
    [[nodiscard]] engine::Connection ConnectLateCredit(const engine::Delegate<>& a_handler) override;

    // Power-ups owned
    void GetCurrentPowerUps(backend::Success<std::vector<backend::TournamentPowerUp>> a_success,
                            backend::TextFailure a_failure) override;

private:
    // The purchaser buys a_productId in the app store and has the backend give a_credit for it.
    void BuyInMarket(std::string_view a_productId, const store::PackCredit& a_credit,
                     backend::Success<std::int32_t> a_success, backend::TextFailure a_failure, Cancelled a_onCancel);

    std::shared_ptr<backend::IStoreGateway> m_gateway;
    std::weak_ptr<store::Purchaser> m_purchaser;
};

} // namespace services
