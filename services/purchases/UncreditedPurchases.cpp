/*
 * Changes the stored list of paid packs without holding a list of its own: Keep and Forget each
 * load it, change it by transaction id and write it back whole. Load leaves out entries that
 * cannot be credited, so such an entry also leaves the store at the next write.
 */
#include "services/purchases/UncreditedPurchases.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/json/JsonError.h"
#include "engine/storage/Preferences.h"
#include "frame/storage/KeyedRecords.h"

namespace store {
namespace {

constexpr std::string_view UNREADABLE_SUFFIX{"Unreadable"};

[[nodiscard]] bool IsCredit(const UncreditedPurchase& a_purchase) {
    const PackCredit::Kind kind = a_purchase.m_credit.GetKind();
    return !a_purchase.m_transactionId.empty() && !a_purchase.m_buyer.empty() &&
           (kind == PackCredit::Kind::Dudid || kind == PackCredit::Kind::Lives);
}

} // namespace

std::vector<UncreditedPurchase> UncreditedPurchases::Load() {
    try {
        std::vector<UncreditedPurchase> purchases = m_storage.Get(KEY).value_or(Stored{}).m_purchases;
        std::erase_if(purchases, [](const UncreditedPurchase& a_purchase) { return !IsCredit(a_purchase); });
        return purchases;
    } catch (const engine::json::JsonError& a_error) {
        // The raw text is copied aside before Remove takes it out of the store, since there is no
        // parsed form to save.
        const std::string aside = std::string(KEY) + std::string(UNREADABLE_SUFFIX);
        engine::Preferences::SetString(aside, engine::Preferences::GetString(KEY));
        m_storage.Remove(KEY);
        engine::Log::Warning("UncreditedPurchases: the paid packs to credit could not be read (" +
                             std::string(a_error.what()) + "); they are kept under \"" + aside +
                             "\" for support, and no credit is asked for them");
        return {};
    }
}

void UncreditedPurchases::Keep(const UncreditedPurchase& a_purchase) {
    std::vector<UncreditedPurchase> purchases = Load();
    frame::ReplaceOrAppend(purchases, a_purchase, &UncreditedPurchase::m_transactionId);
    Write(purchases);
}

void UncreditedPurchases::Forget(std::string_view a_transactionId) {
    std::vector<UncreditedPurchase> purchases = Load();
    // An unknown transaction erases nothing, so the store is not written.
    if (frame::EraseByKey(purchases, a_transactionId, &UncreditedPurchase::m_transactionId)) Write(purchases);
}

void UncreditedPurchases::Write(const std::vector<UncreditedPurchase>& a_purchases) {
    // An empty list is stored as no entry at all; Load reads a missing key as an empty list
    // through value_or.
    if (a_purchases.empty())
        m_storage.Remove(KEY);
    else
        m_storage.Save(KEY, Stored{a_purchases});
}

} // namespace store
