/*
 * Turns the screens' store requests into calls on the store gateway or on the app's purchaser,
 * handing over the caller's callbacks to carry the answer. Catalogue reads pair a category with
 * its item type and reach the gateway through the header's two templates. Dudid and lives
 * purchases branch on the pay mode, to the gateway for the wallet and to BuyInMarket for the app
 * store, while power-ups and accessories go straight to the gateway. The gateway is owned jointly
 * for the manager's whole life; the purchaser is held weakly and locked anew at each use.
 */
#include "services/managers/StoreManager.h"

#include <array>
#include <cstddef>

#include "backend/dto/store/PimboAccessories.h"
#include "backend/dto/store/StoreCategoryDTO.h"
#include "backend/dto/store/StoreItem.h"
#include "backend/dto/tapper/TournamentPowerUp.h"
#include "backend/dto/store/StorePayment.h"
#include "engine/core/Log.h"
#include "frame/analytics/MyAnalytics.h"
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
// The order is the mapping: the entry at index n is the product of pack number n + 1, so
// reordering would sell one pack and credit another.
constexpr Packs DUDID_PACKS{store::BuyPacks::DudidPack1, store::BuyPacks::DudidPack2, store::BuyPacks::DudidPack3};
constexpr Packs LIVES_PACKS{store::BuyPacks::LivesPack1, store::BuyPacks::LivesPack2, store::BuyPacks::LivesPack3};

// Packs are numbered from 1; any other number names no product.
std::string_view PackOfNumber(const Packs& a_packs, std::int32_t a_number) {
    // The range is tested on the signed number before the cast, because 0 or a negative number
    // would otherwise wrap to a huge index. With three packs, 3 reads index 2, while 0 and 4 give
    // an empty view.
    return a_number >= 1 && a_number <= static_cast<std::int32_t>(a_packs.size())
               ? a_packs[static_cast<std::size_t>(a_number - 1)]
               : std::string_view{};
}

} // namespace

// The gateway is called without a null check throughout, so it must not be null. The purchaser may
// be empty or already gone; BuyInMarket and ConnectLateCredit handle that.
StoreManager::StoreManager(std::shared_ptr<backend::IStoreGateway> a_gateway,
                           std::weak_ptr<store::Purchaser> a_purchaser)
    : m_gateway(std::move(a_gateway)), m_purchaser(std::move(a_purchaser)) {
    // Reads the member because a_gateway has been moved from by now and is null.
    TrackSubscribable(m_gateway);
}

// For Dudid the sub-category id doubles as the pack number: sub-category 2 gives DudidPack2.
std::string_view StoreManager::DudidPackProductId(std::int32_t a_subcategoryId) {
    return PackOfNumber(DUDID_PACKS, a_subcategoryId);
}

std::string_view StoreManager::LivesPackProductId(std::int32_t a_productId) {
    return PackOfNumber(LIVES_PACKS, a_productId);
}

// Catalogue ----------------------------------------------------------------------------------------------

void StoreManager::GetCategoryDudid(Success<StoreCategoryDTO<StoreItemLux>> a_success, TextFailure a_failure) {
    // The item type and the category must change together: the enum value is what the gateway
    // receives as the category id (1 here), and the type says what the answer is read as.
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

void StoreManager::BuyInMarket(std::string_view a_productId, const store::PackCredit& a_credit,
                               Success<std::int32_t> a_success, TextFailure a_failure, Cancelled a_onCancel) {
    // The locked pointer keeps the purchaser alive until BuyPack returns, even if its owner lets
    // go of it during the call.
    const std::shared_ptr<store::Purchaser> purchaser = m_purchaser.lock();
    if (!purchaser) {
        const std::string reason = "StoreManager: no purchaser runs in this app; nothing is bought in the market";
        engine::Log::Error(reason);
        // The log is written whether or not the caller gave a failure callback. The callbacks are
        // still intact here, since they are moved only into BuyPack below.
        if (a_failure) a_failure(reason);
        return;
    }
    purchaser->BuyPack(a_productId, a_credit, std::move(a_success), std::move(a_failure), std::move(a_onCancel));
}

// Without a purchaser the caller gets a default connection and a_handler is never attached; a
// purchaser that appears later is not picked up, as m_purchaser is set only in the constructor.
engine::Connection StoreManager::ConnectLateCredit(const engine::Delegate<>& a_handler) {
    const std::shared_ptr<store::Purchaser> purchaser = m_purchaser.lock();
    if (!purchaser) return {};
    return purchaser->OnLateCredit().Connect(a_handler);
}

// The same pack is named in two ways. The wallet path sends the sub-category and item ids to the
// gateway, while the market path derives the app store product from the sub-category and puts both
// ids in the credit. For sub-category 3 that means buying DudidPack3 and crediting sub-category 3
// with the item's id.
void StoreManager::BuyDudid(const StoreItemLux& a_item, PayMode a_payMode, Success<std::int32_t> a_success,
                            TextFailure a_failure, Cancelled a_onCancel) {
    const std::int32_t subcategoryId = a_item.SubcategoryId();
    switch (a_payMode) {
    case PayMode::Wallet:
        // a_onCancel is not passed on: a wallet payment reports only success or failure.
        m_gateway->BuyDudid(subcategoryId, a_item.ItemId(), backend::StorePayment::FromWallet(), std::move(a_success),
                            std::move(a_failure));
        return;
    case PayMode::Markets:
        BuyInMarket(DudidPackProductId(subcategoryId), store::PackCredit::Dudid(subcategoryId, a_item.ItemId()),
                    std::move(a_success), std::move(a_failure), std::move(a_onCancel));
        return;
    case PayMode::None:
        // With no pay mode chosen, nothing is bought and no callback runs, so a caller must not
        // wait for an answer.
        return;
    }
}

// One number serves every path: a_productId goes to the gateway as it is for the wallet, and for
// the market it both picks the product and fills the credit. So 1 buys LivesPack1 and credits
// lives pack 1.
void StoreManager::BuyLives(std::int32_t a_productId, PayMode a_currencyType, Success<std::int32_t> a_success,
                            TextFailure a_failure, Cancelled a_onCancel) {
    switch (a_currencyType) {
    case PayMode::Wallet:
        m_gateway->BuyLives(a_productId, backend::StorePayment::FromWallet(), std::move(a_success),
                            std::move(a_failure));
        return;
    case PayMode::Markets:
        BuyInMarket(LivesPackProductId(a_productId), store::PackCredit::Lives(a_productId), std::move(a_success),
                    std::move(a_failure), std::move(a_onCancel));
        return;
    case PayMode::None:
        return;
    }
}

// There is no pay mode here, and a_amount goes to the gateway unchecked, so any limit on it has to
// be kept by the caller or further on.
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

// Wearing ------------------------------------------------------------------------------------------------

void StoreManager::DressAccessories(const backend::PimboAccessories& a_accessories, Success<bool> a_success,
                                    TextFailure a_failure) {
    // The event is recorded before the request goes out, so it counts attempts to dress, including
    // those the backend then refuses.
    frame::MyAnalytics::Store().AccesoriesEquipped(a_accessories);
    m_gateway->DressAccessories(a_accessories.ToStoreItemIdentifierList(), std::move(a_success), std::move(a_failure));
}

// Power-ups owned ------------------------------------------------------------------------------------------

void StoreManager::GetCurrentPowerUps(Success<std::vector<backend::TournamentPowerUp>> a_success,
                                      TextFailure a_failure) {
    m_gateway->GetCurrentPowerUps(std::move(a_success), std::move(a_failure));
}

} // namespace services
