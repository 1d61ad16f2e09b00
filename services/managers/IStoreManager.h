#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "backend/dto/store/PayMode.h"
#include "backend/gateways/GatewayCallbacks.h"
#include "engine/core/Connection.h"
#include "engine/core/Delegate.h"

namespace backend {
class PimboAccessories;
template <typename T> class StoreCategoryDTO;
template <typename T> class StoreSubcategoryDTO;
class StoreItemAccessory;
class StoreItemLux;
class StoreItemPowerUp;
class TournamentPowerUp;
} // namespace backend

namespace services {

// The store as screen models reach it: the catalogue by category, the purchases paid from the prize wallet
// or with real money through the app store, and the power-ups owned.
//
//   store.BuyLives(2, PayMode::Markets, [](const std::int32_t& a_lives) { … }, OnFailed, [] { CloseDialog(); });
//
// Failures get the error text. A purchase in real money is only told to the backend once the app store has
// confirmed it, and a cancelled one only calls its cancel action. Main thread.
class IStoreManager {
public:
    using Cancelled = std::function<void()>;

    virtual ~IStoreManager() = default;
    IStoreManager(const IStoreManager&) = delete;
    IStoreManager& operator=(const IStoreManager&) = delete;

    // Catalogue
    virtual void GetCategoryDudid(backend::Success<backend::StoreCategoryDTO<backend::StoreItemLux>> a_success,
                                  backend::TextFailure a_failure) = 0;
    virtual void GetCategoryPowerUps(backend::Success<backend::StoreCategoryDTO<backend::StoreItemPowerUp>> a_success,
                                     backend::TextFailure a_failure) = 0;
    virtual void
    GetCategoryAccessories(backend::Success<backend::StoreCategoryDTO<backend::StoreItemAccessory>> a_success,
                           backend::TextFailure a_failure) = 0;
    virtual void GetSubcategoryDudid(std::int32_t a_subcategoryId,
                                     backend::Success<backend::StoreSubcategoryDTO<backend::StoreItemLux>> a_success,
                                     backend::TextFailure a_failure) = 0;
    virtual void
    GetSubcategoryPowerUps(std::int32_t a_subcategoryId,
                           backend::Success<backend::StoreSubcategoryDTO<backend::StoreItemPowerUp>> a_success,
                           backend::TextFailure a_failure) = 0;
    virtual void
    GetSubcategoryAccessories(std::int32_t a_subcategoryId,
                              backend::Success<backend::StoreSubcategoryDTO<backend::StoreItemAccessory>> a_success,
                              backend::TextFailure a_failure) = 0;

    // Purchases: the success gets the player's Dudid, or for lives the extra lives
    // A pay mode of None buys nothing and calls nothing back.
    virtual void BuyDudid(const backend::StoreItemLux& a_item, PayMode a_payMode,
                          backend::Success<std::int32_t> a_success, backend::TextFailure a_failure,
                          Cancelled a_onCancel) = 0;
    // a_productId is the lives pack's number, 1 to 3.
    virtual void BuyLives(std::int32_t a_productId, PayMode a_currencyType, backend::Success<std::int32_t> a_success,
                          backend::TextFailure a_failure, Cancelled a_onCancel) = 0;
    virtual void BuyPowerUp(const backend::StoreItemPowerUp& a_item, std::int32_t a_amount,
                            backend::Success<std::int32_t> a_success, backend::TextFailure a_failure) = 0;
    virtual void BuyAccessory(const backend::StoreItemAccessory& a_accesory, backend::Success<std::int32_t> a_success,
                              backend::TextFailure a_failure) = 0;

    // Wearing: sends the equip analytics, then the filled slots (top, bottom, pet); the success gets
    // whether the server took them.
    virtual void DressAccessories(const backend::PimboAccessories& a_accessories, backend::Success<bool> a_success,
                                  backend::TextFailure a_failure) = 0;

    // Raised when a real-money purchase is credited after its caller heard it had failed (a credit the
    // backend took on a re-send): the balances on show are out of date. A store that sells nothing for real
    // money raises nothing.
    [[nodiscard]] virtual engine::Connection ConnectLateCredit(const engine::Delegate<>& a_handler) = 0;

    // Power-ups owned
    virtual void GetCurrentPowerUps(backend::Success<std::vector<backend::TournamentPowerUp>> a_success,
                                    backend::TextFailure a_failure) = 0;

protected:
    IStoreManager() = default;
};

} // namespace services
