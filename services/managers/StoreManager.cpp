#include "services/managers/StoreManager.h"

#include <array>
#include <cstddef>

#include "backend/dto/store/StoreCategoryDTO.h"
#include "backend/dto/store/StoreItem.h"
#include "backend/dto/tapper/TournamentPowerUp.h"
#include "platform/purchasing/AppStore.h"
#include "services/purchases/BuyPacks.h"
#include "services/purchases/Purchaser.h"

namespace services {

using backend::StoreCategoryDTO;
using backend::StoreItemAccessory;
using backend::StoreItemLux;
using backend::StoreItemPowerUp;
using backend::StoreSubcategoryDTO;
using backend::Success;
using backend::TextFailure;
using store::StoreCategory;

namespace {

using Packs = std::array<std::string_view, 3>;
constexpr Packs DUDID_PACKS{store::BuyPacks::DudidPack1, store::BuyPacks::DudidPack2, store::BuyPacks::DudidPack3};
constexpr Packs LIVES_PACKS{store::BuyPacks::LivesPack1, store::BuyPacks::LivesPack2, store::BuyPacks::LivesPack3};

// Packs are numbered from 1; any other number names no product.
std::string_view PackOfNumber(const Packs& a_packs, std::int32_t a_number) {
    return a_number >= 1 && a_number <= static_cast<std::int32_t>(a_packs.size())
               ? a_packs[static_cast<std::size_t>(a_number - 1)]
               : std::string_view{};
}

} // namespace

StoreManager::StoreManager(std::shared_ptr<backend::IStoreGateway> a_gateway) : m_gateway(std::move(a_gateway)) {
    TrackSubscribable(m_gateway);
    // Made with the first store manager so that purchasing is set up before the first purchase.
    (void)SharedPurchaser();
}

store::Purchaser& StoreManager::SharedPurchaser() {
    static store::Purchaser s_purchaser{platform::purchasing::AppStore::Shared()};
    return s_purchaser;
}

std::string_view StoreManager::DudidPackProductId(std::int32_t a_subcategoryId) {
    return PackOfNumber(DUDID_PACKS, a_subcategoryId);
}

std::string_view StoreManager::LivesPackProductId(std::int32_t a_productId) {
    return PackOfNumber(LIVES_PACKS, a_productId);
}

// Catalogue ----------------------------------------------------------------------------------------------

void StoreManager::GetCategoryDudid(Success<StoreCategoryDTO<StoreItemLux>> a_success, TextFailure a_failure) {
    GetCategory<StoreItemLux>(StoreCategory::Dudid, std::move(a_success), std::move(a_failure));
}

void StoreManager::GetCategoryPowerUps(Success<StoreCategoryDTO<StoreItemPowerUp>> a_success, TextFailure a_failure) {
    GetCategory<StoreItemPowerUp>(StoreCategory::PowerUps, std::move(a_success), std::move(a_failure));
}

void StoreManager::GetCategoryAccessories(Success<StoreCategoryDTO<StoreItemAccessory>> a_success,
                                          TextFailure a_failure) {
    GetCategory<StoreItemAccessory>(StoreCategory::Accessories, std::move(a_success), std::move(a_failure));
}

void StoreManager::GetSubcategoryDudid(std::int32_t a_subcategoryId,
                                       Success<StoreSubcategoryDTO<StoreItemLux>> a_success, TextFailure a_failure) {
    GetSubcategory<StoreItemLux>(StoreCategory::Dudid, a_subcategoryId, std::move(a_success), std::move(a_failure));
}

void StoreManager::GetSubcategoryPowerUps(std::int32_t a_subcategoryId,
                                          Success<StoreSubcategoryDTO<StoreItemPowerUp>> a_success,
                                          TextFailure a_failure) {
    GetSubcategory<StoreItemPowerUp>(StoreCategory::PowerUps, a_subcategoryId, std::move(a_success),
                                     std::move(a_failure));
}

void StoreManager::GetSubcategoryAccessories(std::int32_t a_subcategoryId,
                                             Success<StoreSubcategoryDTO<StoreItemAccessory>> a_success,
                                             TextFailure a_failure) {
    GetSubcategory<StoreItemAccessory>(StoreCategory::Accessories, a_subcategoryId, std::move(a_success),
                                       std::move(a_failure));
}

// Purchases ----------------------------------------------------------------------------------------------

template <typename Credit>
void StoreManager::Pay(PayMode a_payMode, std::string_view a_productId, Credit a_credit, TextFailure a_failure,
                       Cancelled a_onCancel) {
    switch (a_payMode) {
    case PayMode::Wallet:
        a_credit(PayMode::Wallet);
        return;
    case PayMode::Markets:
        // The credit holds the gateway, not this manager: the screen may be gone when the store answers.
        SharedPurchaser().BuyPack(
            a_productId, [credit = std::move(a_credit)]() mutable { credit(PayMode::Markets); }, std::move(a_failure),
            std::move(a_onCancel));
        return;
    case PayMode::None:
        return;
    }
}

void StoreManager::BuyDudid(const StoreItemLux& a_item, PayMode a_payMode, Success<std::int32_t> a_success,
                            TextFailure a_failure, Cancelled a_onCancel) {
    const std::int32_t subcategoryId = a_item.SubcategoryId();
    const std::int32_t itemId = a_item.ItemId();
    Pay(
        a_payMode, DudidPackProductId(subcategoryId),
        [gateway = m_gateway, subcategoryId, itemId, a_success, a_failure](PayMode a_mode) {
            gateway->BuyDudid(subcategoryId, itemId, a_mode, a_success, a_failure);
        },
        a_failure, std::move(a_onCancel));
}

void StoreManager::BuyLives(std::int32_t a_productId, PayMode a_currencyType, Success<std::int32_t> a_success,
                            TextFailure a_failure, Cancelled a_onCancel) {
    Pay(
        a_currencyType, LivesPackProductId(a_productId),
        [gateway = m_gateway, a_productId, a_success, a_failure](PayMode a_mode) {
            gateway->BuyLives(a_productId, a_mode, a_success, a_failure);
        },
        a_failure, std::move(a_onCancel));
}

void StoreManager::BuyPowerUp(const StoreItemPowerUp& a_item, std::int32_t a_amount, Success<std::int32_t> a_success,
                              TextFailure a_failure) {
    m_gateway->BuyPowerUp(a_item.SubcategoryId(), a_item.ItemId(), a_amount, std::move(a_success),
                          std::move(a_failure));
}

void StoreManager::BuyAccessory(const StoreItemAccessory& a_accesory, Success<std::int32_t> a_success,
                                TextFailure a_failure) {
    m_gateway->BuyAccessory(a_accesory.SubcategoryId(), a_accesory.ItemId(), std::move(a_success),
                            std::move(a_failure));
}

// Power-ups owned ------------------------------------------------------------------------------------------

void StoreManager::GetCurrentPowerUps(Success<std::vector<backend::TournamentPowerUp>> a_success,
                                      TextFailure a_failure) {
    m_gateway->GetCurrentPowerUps(std::move(a_success), std::move(a_failure));
}

} // namespace services
