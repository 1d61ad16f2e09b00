/*
 * Stands in for the store service by writing each call down as text and parking its callbacks
 * until a test fires them. Catalogue requests wait in queues, one per item type for whole
 * categories and one per item type for subcategories; answering or failing one takes it out of its
 * queue and then runs the callback. Purchases go into a single list and stay there, and the test
 * invokes their callbacks itself. Both kinds also share one list of calls, which shows their order
 * relative to each other.
 */
#pragma once
// Test helper: a store manager that keeps every catalogue request and purchase asked of it, so that a test
// answers them as the backend or the app store would, in any order.
//
//   ScriptedStoreManager store;
//   model.ChangeCategory(StoreCategory::PowerUps);        // store.Calls().back() == "GetCategory 2"
//   store.AnswerCategory<StoreItemPowerUp>(0, page);      // the oldest power-up category request answers
//   store.Purchases().back().m_success(7);

#include <cstddef>
#include <cstdint>
#include <deque>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "backend/dto/store/PimboAccessories.h"
#include "backend/dto/store/StoreCategoryDTO.h"
#include "backend/dto/store/StoreItem.h"
#include "backend/dto/tapper/TournamentPowerUp.h"
#include "engine/core/Event.h"
#include "services/managers/IStoreManager.h"

namespace store::test {

class ScriptedStoreManager final : public services::IStoreManager {
public:
    // One parked catalogue request; Page is the type its success callback takes. The subcategory
    // id is 0 for a whole category.
    template <typename Page> struct Request {
        std::int32_t m_subcategoryId{};
        backend::Success<Page> m_success{};
        backend::TextFailure m_failure{};
    };
    // Filled by position from braces, so the order of the fields matters: swapping two of the
    // integers would still compile and would mix up their values.
    struct Purchase {
        std::string m_kind{};
        // For BuyLives this holds the product id, and the item id is 0.
        std::int32_t m_subcategoryId{};
        std::int32_t m_itemId{};
        std::int32_t m_amount{};
        // Stays None for power-ups and accessories, whose calls take no pay mode.
        services::PayMode m_payMode{services::PayMode::None};
        backend::Success<std::int32_t> m_success{};
        backend::TextFailure m_failure{};
        // Empty for power-ups and accessories, which cannot be cancelled, so a test must not call
        // it for them.
        Cancelled m_cancel{};
    };

    // What was asked, oldest first: "GetCategory 1", "GetSubcategory 2 5", "BuyPowerUp 2 1 3".
    [[nodiscard]] const std::vector<std::string>& Calls() const noexcept { return m_calls; }
    // Not const, so that a test can invoke the callbacks. A reference to an element holds only
    // until the next purchase, since the vector may move its elements when it grows.
    [[nodiscard]] std::vector<Purchase>& Purchases() noexcept { return m_purchases; }

    // Answers the a_index-th waiting request of the kind (0 is the oldest) and forgets it.
    template <typename T> void AnswerCategory(std::size_t a_index, const backend::StoreCategoryDTO<T>& a_page) {
        Take(Categories<T>(), a_index).m_success(a_page);
    }
    template <typename T> void AnswerSubcategory(std::size_t a_index, const backend::StoreSubcategoryDTO<T>& a_page) {
        Take(Subcategories<T>(), a_index).m_success(a_page);
    }
    // T appears in no argument here, so the caller has to name it, as in
    // FailCategory<StoreItemLux>(0, "timeout").
    template <typename T> void FailCategory(std::size_t a_index, const std::string& a_error) {
        Take(Categories<T>(), a_index).m_failure(a_error);
    }
    // Counts only what is still unanswered, whereas Calls() keeps every request.
    template <typename T> [[nodiscard]] std::size_t WaitingSubcategories() { return Subcategories<T>().size(); }

    // Catalogue
    void GetCategoryDudid(backend::Success<backend::StoreCategoryDTO<backend::StoreItemLux>> a_success,
                          backend::TextFailure a_failure) override {
        // The 0 means that there is no subcategory, and Keep then leaves it out of the recorded
        // text.
        Keep<backend::StoreItemLux>(Categories<backend::StoreItemLux>(), "GetCategory 1", 0, std::move(a_success),
                                    std::move(a_failure));
    }
    void GetCategoryPowerUps(backend::Success<backend::StoreCategoryDTO<backend::StoreItemPowerUp>> a_success,
                             backend::TextFailure a_failure) override {
        Keep<backend::StoreItemPowerUp>(Categories<backend::StoreItemPowerUp>(), "GetCategory 2", 0,
                                        std::move(a_success), std::move(a_failure));
    }
    void GetCategoryAccessories(backend::Success<backend::StoreCategoryDTO<backend::StoreItemAccessory>> a_success,
                                backend::TextFailure a_failure) override {
        Keep<backend::StoreItemAccessory>(Categories<backend::StoreItemAccessory>(), "GetCategory 3", 0,
                                          std::move(a_success), std::move(a_failure));
    }
    void GetSubcategoryDudid(std::int32_t a_subcategoryId,
                             backend::Success<backend::StoreSubcategoryDTO<backend::StoreItemLux>> a_success,
                             backend::TextFailure a_failure) override {
        // The digit in the text is the category and Keep adds the subcategory, so id 5 is recorded
        // as "GetSubcategory 1 5".
        Keep<backend::StoreItemLux>(Subcategories<backend::StoreItemLux>(), "GetSubcategory 1", a_subcategoryId,
                                    std::move(a_success), std::move(a_failure));
    }
    void GetSubcategoryPowerUps(std::int32_t a_subcategoryId,
                                backend::Success<backend::StoreSubcategoryDTO<backend::StoreItemPowerUp>> a_success,
                                backend::TextFailure a_failure) override {
        Keep<backend::StoreItemPowerUp>(Subcategories<backend::StoreItemPowerUp>(), "GetSubcategory 2", a_subcategoryId,
                                        std::move(a_success), std::move(a_failure));
    }
    void
    GetSubcategoryAccessories(std::int32_t a_subcategoryId,
                              backend::Success<backend::StoreSubcategoryDTO<backend::StoreItemAccessory>> a_success,
                              backend::TextFailure a_failure) override {
        Keep<backend::StoreItemAccessory>(Subcategories<backend::StoreItemAccessory>(), "GetSubcategory 3",
                                          a_subcategoryId, std::move(a_success), std::move(a_failure));
    }

    // Purchases
    void BuyDudid(const backend::StoreItemLux& a_item, services::PayMode a_payMode,
                  backend::Success<std::int32_t> a_success, backend::TextFailure a_failure,
                  Cancelled a_onCancel) override {
        // One item at a time, so the amount is fixed at 1.
        Buy({"BuyDudid", a_item.SubcategoryId(), a_item.ItemId(), 1, a_payMode, std::move(a_success),
             std::move(a_failure), std::move(a_onCancel)});
    }
    void BuyLives(std::int32_t a_productId, services::PayMode a_currencyType, backend::Success<std::int32_t> a_success,
                  backend::TextFailure a_failure, Cancelled a_onCancel) override {
        // Lives have a product id and no item, so product 12 is recorded as "BuyLives 12 0 1".
        Buy({"BuyLives", a_productId, 0, 1, a_currencyType, std::move(a_success), std::move(a_failure),
             std::move(a_onCancel)});
    }
    void BuyPowerUp(const backend::StoreItemPowerUp& a_item, std::int32_t a_amount,
                    backend::Success<std::int32_t> a_success, backend::TextFailure a_failure) override {
        // The only purchase whose amount comes from the caller. It has no pay mode and no cancel
        // callback to keep.
        Buy({"BuyPowerUp",
             a_item.SubcategoryId(),
             a_item.ItemId(),
             a_amount,
             services::PayMode::None,
             std::move(a_success),
             std::move(a_failure),
             {}});
    }
    void BuyAccessory(const backend::StoreItemAccessory& a_accesory, backend::Success<std::int32_t> a_success,
                      backend::TextFailure a_failure) override {
        Buy({"BuyAccessory",
             a_accesory.SubcategoryId(),
             a_accesory.ItemId(),
             1,
             services::PayMode::None,
             std::move(a_success),
             std::move(a_failure),
             {}});
    }

    // The store screens neither dress nor read the owned power-ups.
    void DressAccessories(const backend::PimboAccessories&, backend::Success<bool>, backend::TextFailure) override {
        // Only the call is noted. Both callbacks are dropped, so whoever waits for them hears
        // nothing.
        m_calls.emplace_back("DressAccessories");
    }
    void GetCurrentPowerUps(backend::Success<std::vector<backend::TournamentPowerUp>>, backend::TextFailure) override {
        m_calls.emplace_back("GetCurrentPowerUps");
    }
    [[nodiscard]] engine::Connection ConnectLateCredit(const engine::Delegate<>& a_handler) override {
        return m_lateCredit.Connect(a_handler);
    }
    // A purchase credited after its caller heard it had failed.
    void RaiseLateCredit() { m_lateCredit.Raise(); }

private:
    // A deque keeps the requests in order of arrival and still lets one be taken from the middle.
    template <typename Page> using Waiting = std::deque<Request<Page>>;
    template <typename T> using CategoryWaiting = Waiting<backend::StoreCategoryDTO<T>>;
    template <typename T> using SubcategoryWaiting = Waiting<backend::StoreSubcategoryDTO<T>>;

    // std::get by type needs each queue type exactly once in the tuple. An item type without a
    // queue therefore fails to compile instead of waiting unseen.
    template <typename T> CategoryWaiting<T>& Categories() { return std::get<CategoryWaiting<T>>(m_categories); }
    template <typename T> SubcategoryWaiting<T>& Subcategories() {
        return std::get<SubcategoryWaiting<T>>(m_subcategories);
    }

    // Page can be deduced from the queue, but T occurs in no parameter, so each caller names it.
    template <typename T, typename Page>
    void Keep(Waiting<Page>& a_waiting, const std::string& a_call, std::int32_t a_subcategoryId,
              backend::Success<Page> a_success, backend::TextFailure a_failure) {
        // With id 0 the text stays as given, "GetCategory 2"; with id 5 it becomes "GetSubcategory
        // 2 5".
        m_calls.push_back(a_subcategoryId == 0 ? a_call : a_call + " " + std::to_string(a_subcategoryId));
        a_waiting.push_back({a_subcategoryId, std::move(a_success), std::move(a_failure)});
    }

    // Hands the request over by value, already out of the queue, before its callback runs. The
    // callback may therefore ask for another page, which adds to the same queue, without
    // disturbing the request being answered.
    template <typename Page> static Request<Page> Take(Waiting<Page>& a_waiting, std::size_t a_index) {
        // Answering something that was not asked is a mistake in the test, and the exception ends
        // it there instead of reading past the end.
        if (a_index >= a_waiting.size()) throw std::logic_error("ScriptedStoreManager: no such request waits");
        Request<Page> request = std::move(a_waiting[a_index]);
        // Erasing moves the later requests up by one, which is why indexes count waiting requests
        // and not past ones.
        a_waiting.erase(a_waiting.begin() + static_cast<std::ptrdiff_t>(a_index));
        return request;
    }

    // Records kind, first id, item and amount: three of item 1 in subcategory 2 read "BuyPowerUp 2
    // 1 3". The pay mode is not in the text and has to be read from the purchase.
    void Buy(Purchase a_purchase) {
        m_calls.push_back(a_purchase.m_kind + " " + std::to_string(a_purchase.m_subcategoryId) + " " +
                          std::to_string(a_purchase.m_itemId) + " " + std::to_string(a_purchase.m_amount));
        // Comes last because it moves the purchase away, and the text above still needs its kind.
        m_purchases.push_back(std::move(a_purchase));
    }

    std::vector<std::string> m_calls{};
    std::vector<Purchase> m_purchases{};
    // Categories and subcategories have separate tuples, as their pages are different types even
    // for the same item.
    std::tuple<CategoryWaiting<backend::StoreItemLux>, CategoryWaiting<backend::StoreItemPowerUp>,
               CategoryWaiting<backend::StoreItemAccessory>>
        m_categories{};
    std::tuple<SubcategoryWaiting<backend::StoreItemLux>, SubcategoryWaiting<backend::StoreItemPowerUp>,
               SubcategoryWaiting<backend::StoreItemAccessory>>
        m_subcategories{};
    // Raised by RaiseLateCredit alone. It changes no purchase in the list, so a test first fails
    // the purchase through its own callback and then raises this.
    engine::Event<> m_lateCredit{};
};

} // namespace store::test
