/*
 * Parks the callbacks of each supported catalogue request until the test calls an Answer or Fail
 * method, which takes the oldest matching request out and runs one of its two callbacks. Power-up
 * category requests share one list, while sub-category requests are grouped by id, so different
 * ids can be answered in any order but requests for the same id are answered in the order they
 * came. The request must already be waiting, or the answer throws. Outfit requests are kept in a
 * separate list, and the test runs their callbacks itself.
 */
#pragma once
// Test helper: a store manager whose catalogue requests wait until the test answers them, in any order,
// with a page or a failure. Purchases are not part of what the trunk asks, and fail the test.
//
//   ScriptedStoreManager store;
//   store.AnswerPowerUpCategory({1, 2});                     // the sub-categories of the pending request
//   store.AnswerPowerUpSubcategory(2, {PowerUp(2, 3)});      // sub-category 2: power-up 2 with amount 3

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "backend/dto/store/PimboAccessories.h"
#include "backend/dto/store/StoreCategoryDTO.h"
#include "backend/dto/store/StoreItem.h"
#include "services/managers/IStoreManager.h"

namespace tournament::test {

class ScriptedStoreManager final : public services::IStoreManager {
public:
    // The two callbacks of one waiting request, where T is what the success callback receives. An
    // Answer or Fail method runs one of them and drops the other with the request.
    template <typename T> struct Pending {
        backend::Success<T> m_success;
        backend::TextFailure m_failure;
    };

    // Just the id and the amount vary; the other fields are the same for each power-up built here.
    // PowerUp(2, 3) gives {2, 2, 1, 60, 3}, and an amount of 0 stands for one that is not owned.
    [[nodiscard]] static backend::StoreItemPowerUp PowerUp(int a_id, int a_amount) {
        return {2, a_id, 1, 60, a_amount};
    }
    // An item number is used again in each sub-category, so both ids are needed to tell two
    // accessories apart: Accessory(1, 2, state) gives {3, 1, 2, 100, state}.
    [[nodiscard]] static backend::StoreItemAccessory Accessory(int a_subcategory, int a_item,
                                                               store::StoreItemAccessoryState a_state) {
        return {3, a_subcategory, a_item, 100, a_state};
    }

    // What the defence set-up sends, oldest first, with its callbacks.
    struct DressCall {
        // Held by value, so it can still be inspected after the caller's own object has changed or
        // gone.
        backend::PimboAccessories m_accessories;
        backend::Success<bool> m_success;
        backend::TextFailure m_failure;
    };
    // The list is handed out for changing, so a test can run callbacks or clear it; nothing here
    // removes an entry. A reference to an element lasts only until the next DressAccessories,
    // whose push_back may move the elements.
    [[nodiscard]] std::vector<DressCall>& DressCalls() noexcept { return m_dressCalls; }

    // Answers.
    void AnswerPowerUpCategory(const std::vector<int>& a_subcategoryIds) {
        // Keeps the order of the ids given: {1, 2} becomes the sub-categories (2, 1) and (2, 2).
        // An empty list is a valid answer, a success without sub-categories.
        std::vector<backend::StoreSubcategory> subcategories;
        for (const int id : a_subcategoryIds)
            subcategories.emplace_back(2, id);
        // Take removes the request before its callback runs, so a callback that asks the store
        // again adds a new request and does not disturb the one being answered. The second part of
        // the page stays empty.
        Take(m_powerUpCategory).m_success({std::move(subcategories), {}});
    }
    // A failure uses up the request just as an answer does; a retry has to send a new one before
    // it can be answered.
    void FailPowerUpCategory() { Take(m_powerUpCategory).m_failure("no connection"); }
    void AnswerPowerUpSubcategory(int a_id, std::vector<backend::StoreItemPowerUp> a_items) {
        Take(m_powerUpSubcategories, a_id).m_success(backend::StoreSubcategoryDTO(std::move(a_items)));
    }
    void FailPowerUpSubcategory(int a_id) { Take(m_powerUpSubcategories, a_id).m_failure("no connection"); }
    void AnswerAccessories(int a_subcategory, std::vector<backend::StoreItemAccessory> a_items) {
        Take(m_accessorySubcategories, a_subcategory).m_success(backend::StoreSubcategoryDTO(std::move(a_items)));
    }
    // Ids come in ascending order, once each however many requests wait for them: requests for 3,
    // 1 and 1 give {1, 3}, and answering one of the two for 1 leaves the result unchanged.
    [[nodiscard]] std::vector<int> PendingAccessoryRequests() const { return Keys(m_accessorySubcategories); }
    [[nodiscard]] std::vector<int> PendingPowerUpRequests() const { return Keys(m_powerUpSubcategories); }

    // Catalogue
    void GetCategoryPowerUps(backend::Success<backend::StoreCategoryDTO<backend::StoreItemPowerUp>> a_success,
                             backend::TextFailure a_failure) override {
        m_powerUpCategory.push_back({std::move(a_success), std::move(a_failure)});
    }
    void GetSubcategoryPowerUps(std::int32_t a_subcategoryId,
                                backend::Success<backend::StoreSubcategoryDTO<backend::StoreItemPowerUp>> a_success,
                                backend::TextFailure a_failure) override {
        // The first request for an id creates its list; later ones join at the end.
        m_powerUpSubcategories[a_subcategoryId].push_back({std::move(a_success), std::move(a_failure)});
    }
    void
    GetSubcategoryAccessories(std::int32_t a_subcategoryId,
                              backend::Success<backend::StoreSubcategoryDTO<backend::StoreItemAccessory>> a_success,
                              backend::TextFailure a_failure) override {
        m_accessorySubcategories[a_subcategoryId].push_back({std::move(a_success), std::move(a_failure)});
    }
    void GetCategoryDudid(backend::Success<backend::StoreCategoryDTO<backend::StoreItemLux>>,
                          backend::TextFailure) override {
        // ADD_FAILURE marks the test as failed but lets it run on. Neither callback is called, so
        // the requester gets no reply.
        ADD_FAILURE() << "the trunk asks for no Dudid packs";
    }
    void GetCategoryAccessories(backend::Success<backend::StoreCategoryDTO<backend::StoreItemAccessory>>,
                                backend::TextFailure) override {
        ADD_FAILURE() << "the trunk asks for accessories by sub-category";
    }
    void GetSubcategoryDudid(std::int32_t, backend::Success<backend::StoreSubcategoryDTO<backend::StoreItemLux>>,
                             backend::TextFailure) override {
        ADD_FAILURE() << "the trunk asks for no Dudid packs";
    }
    void BuyDudid(const backend::StoreItemLux&, services::PayMode, backend::Success<std::int32_t>, backend::TextFailure,
                  Cancelled) override {
        ADD_FAILURE() << "the trunk buys nothing";
    }
    void BuyLives(std::int32_t, services::PayMode, backend::Success<std::int32_t>, backend::TextFailure,
                  Cancelled) override {
        ADD_FAILURE() << "the trunk buys nothing";
    }
    void BuyPowerUp(const backend::StoreItemPowerUp&, std::int32_t, backend::Success<std::int32_t>,
                    backend::TextFailure) override {
        ADD_FAILURE() << "the trunk buys nothing";
    }
    void BuyAccessory(const backend::StoreItemAccessory&, backend::Success<std::int32_t>,
                      backend::TextFailure) override {
        ADD_FAILURE() << "the trunk buys nothing";
    }
    void DressAccessories(const backend::PimboAccessories& a_accessories, backend::Success<bool> a_success,
                          backend::TextFailure a_failure) override {
        m_dressCalls.push_back({a_accessories, std::move(a_success), std::move(a_failure)});
    }
    // The delegate is not kept and the connection is a default one, so this store reports no late
    // credit to its listeners.
    [[nodiscard]] engine::Connection ConnectLateCredit(const engine::Delegate<>&) override { return {}; }
    void GetCurrentPowerUps(backend::Success<std::vector<backend::TournamentPowerUp>>, backend::TextFailure) override {
        ADD_FAILURE() << "the trunk lists the store's power-ups";
    }

private:
    // Hands the oldest request over by value, so its callbacks outlive the entry erased here. The
    // empty check comes first because front() on an empty vector is undefined.
    template <typename T> static T Take(std::vector<T>& a_queue) {
        if (a_queue.empty()) throw std::logic_error("no such request is pending");
        T first = std::move(a_queue.front());
        a_queue.erase(a_queue.begin());
        return first;
    }
    template <typename T> static T Take(std::map<int, std::vector<T>>& a_queues, int a_key) {
        T first = Take(a_queues[a_key]);
        // Drops the id together with its last request, so that Keys stops listing it. With two
        // requests for sub-category 1, the first Take leaves the id in the map and the second
        // removes it.
        if (a_queues[a_key].empty()) a_queues.erase(a_key);
        return first;
    }
    template <typename T> static std::vector<int> Keys(const std::map<int, std::vector<T>>& a_queues) {
        std::vector<int> keys;
        for (const auto& [key, queue] : a_queues)
            keys.push_back(key);
        return keys;
    }

    std::vector<DressCall> m_dressCalls;
    std::vector<Pending<backend::StoreCategoryDTO<backend::StoreItemPowerUp>>> m_powerUpCategory;
    std::map<int, std::vector<Pending<backend::StoreSubcategoryDTO<backend::StoreItemPowerUp>>>> m_powerUpSubcategories;
    std::map<int, std::vector<Pending<backend::StoreSubcategoryDTO<backend::StoreItemAccessory>>>>
        m_accessorySubcategories;
};

} // namespace tournament::test
