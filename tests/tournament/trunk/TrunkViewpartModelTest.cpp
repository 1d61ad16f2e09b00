/*
 * Checks the picker's model without a scene, against a scripted store whose requests stay open
 * until a test answers or fails them. The fixture builds a model for power-ups or accessories,
 * records each list it publishes and each selection Continue hands back, and the tests compare
 * those records. Power-ups take two rounds, first the category and then its sub-categories, so a
 * test answers them in that order. Accessories are asked for one tab at a time through GetItems.
 * The slot tests need no answers at all, since storing, swapping and emptying work on the
 * selection alone.
 */
#include "tournament/trunk/TrunkViewpartModel.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "frame/reactive/Listener.h"
#include "services/assetbundles/AssetBundleManager.h"
#include "tests/tournament/support/ScriptedStoreManager.h"

namespace tournament::TournamentViewParts {
namespace {

using test::ScriptedStoreManager;
using Model = TrunkViewpartModel;
using State = store::StoreItemAccessoryState;

class TrunkViewpartModelTest : public testing::Test {
public:
    void OnList(const Model::ItemList& a_list) { m_published.push_back(a_list); }

protected:
    // Subscribing after construction loses no list, because the store answers only when the test
    // tells it to. The selection's type decides whether the model works with power-ups or
    // accessories.
    std::shared_ptr<Model> PowerUpModel(Model::PowerUpSelection a_selection = {}) {
        auto model = std::make_shared<Model>(
            m_store, m_assets, a_selection, nullptr, nullptr,
            [this](const Model::PowerUpSelection& a_chosen) { m_chosenPowerUps.push_back(a_chosen); });
        Listen(*model);
        return model;
    }
    std::shared_ptr<Model> AccessoryModel(Model::AccessorySelection a_selection = {}) {
        auto model = std::make_shared<Model>(
            m_store, m_assets, a_selection, nullptr, nullptr,
            [this](const Model::AccessorySelection& a_chosen) { m_chosenAccessories.push_back(a_chosen); });
        Listen(*model);
        return model;
    }
    void Listen(Model& a_model) {
        m_subscriptions.push_back(a_model.GeneralItemEntries().Subscribe(
            frame::Listener<Model::ItemList>::Bind<&TrunkViewpartModelTest::OnList>(*this)));
    }

    ScriptedStoreManager m_store;
    services::AssetBundleManager m_assets;
    // An entry is an optional list: a finished load that found nothing is recorded as a present
    // but empty list, which differs from no list at all.
    std::vector<Model::ItemList> m_published;
    std::vector<Model::PowerUpSelection> m_chosenPowerUps;
    std::vector<Model::AccessorySelection> m_chosenAccessories;
    // Keeps the subscriptions for the length of the test. Being declared last they are destroyed
    // first, before m_published, which OnList writes to.
    std::vector<std::shared_ptr<frame::IDisposable>> m_subscriptions;
};

TEST_F(TrunkViewpartModelTest, PublishesThePowerUpsOnceEverySubcategoryHasAnsweredWhateverItHeld) {
    const engine::LogCapture log;
    const auto model = PowerUpModel();
    m_store.AnswerPowerUpCategory({1, 2, 3});
    EXPECT_EQ(m_store.PendingPowerUpRequests(), (std::vector<int>{1, 2, 3})) << "all asked at once";
    // The answers come in the order 2, 1, 3 to show that the model counts what is still out and
    // does not rely on the order of asking.
    m_store.AnswerPowerUpSubcategory(2, {ScriptedStoreManager::PowerUp(2, 3), ScriptedStoreManager::PowerUp(9, 1)});
    m_store.AnswerPowerUpSubcategory(1, {});
    EXPECT_TRUE(m_published.empty()) << "one request is still out";
    // A failure counts as an answer. As the last of the three it is what triggers publishing, so
    // one broken sub-category cannot hold back the others.
    m_store.FailPowerUpSubcategory(3);
    ASSERT_EQ(m_published.size(), 1u);
    ASSERT_TRUE(m_published[0].has_value());
    // The numbers are category, sub-category, item and amount. The second entry has sub-category 9
    // although it came with the answer for 2, so an entry takes its sub-category from the power-up
    // and not from the request.
    EXPECT_EQ(*m_published[0], (std::vector<GeneralItem>{{2, 2, 1, 3}, {2, 9, 1, 1}})) << "in arrival order";
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "power-up sub-category 3 failed: no connection"));
}

TEST_F(TrunkViewpartModelTest, NoSubcategoriesOrAFailedCategoryPublishAnEmptyList) {
    const auto first = PowerUpModel();
    // With no sub-categories there is no later answer that could set off publishing, so the empty
    // list has to go out right here.
    m_store.AnswerPowerUpCategory({});
    const engine::LogCapture log;
    const auto second = PowerUpModel();
    m_store.FailPowerUpCategory();
    // Both models report to the same fixture, so one empty list from each is expected.
    EXPECT_EQ(m_published, (std::vector<Model::ItemList>{std::vector<GeneralItem>{}, std::vector<GeneralItem>{}}));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "power-up category failed"));
}

TEST_F(TrunkViewpartModelTest, AnswersAfterThePickerIsGoneAreSkipped) {
    auto model = PowerUpModel();
    m_store.AnswerPowerUpCategory({1});
    // The request for sub-category 1 is still open when the model is disposed and the test lets go
    // of it. The late answer must then do nothing, neither publish nor touch the model.
    model->Dispose();
    model.reset();
    m_store.AnswerPowerUpSubcategory(1, {ScriptedStoreManager::PowerUp(1, 2)});
    EXPECT_TRUE(m_published.empty());
}

TEST_F(TrunkViewpartModelTest, AnAccessoryIsOwnedWhenBoughtOrEquippedAndALateTabIsDropped) {
    const auto model = AccessoryModel();
    EXPECT_TRUE(m_store.PendingAccessoryRequests().empty()) << "nothing before a tab is chosen";
    model->GetItems(1);
    // Choosing tab 2 makes the open request for tab 1 stale. Without dropping its answer, pets
    // would appear under the Top tab.
    model->GetItems(2);
    m_store.AnswerAccessories(1, {ScriptedStoreManager::Accessory(1, 1, State::Bought)});
    EXPECT_TRUE(m_published.empty()) << "the Pet answer came after the Top tab was chosen";
    m_store.AnswerAccessories(2, {ScriptedStoreManager::Accessory(2, 1, State::Locked),
                                  ScriptedStoreManager::Accessory(2, 2, State::Available),
                                  ScriptedStoreManager::Accessory(2, 3, State::Bought),
                                  ScriptedStoreManager::Accessory(2, 4, State::Equiped)});
    ASSERT_EQ(m_published.size(), 1u);
    // The last number is 1 for an owned accessory and 0 for any other, as accessories have no real
    // amount. Locked and available ones are still listed, so the player can see them.
    EXPECT_EQ(*m_published[0], (std::vector<GeneralItem>{{3, 2, 1, 0}, {3, 2, 2, 0}, {3, 2, 3, 1}, {3, 2, 4, 1}}));
}

TEST_F(TrunkViewpartModelTest, PowerUpSlotsStoreSwapAndEmptyAndContinueHandsAllFourBack) {
    const auto model = PowerUpModel();
    model->OnSelected({2, 1, 1, 5}, 0);
    model->OnSelected({2, 4, 1, 2}, 3);
    // Position 2 stands for slot 0 and position 4 for slot 2, so a slot is its sibling position
    // minus 2. Slot 2 was empty, so the swap moves the power-up there and leaves slot 0 empty.
    model->ChangeOrder(2, 4); // sibling positions of slots 0 and 2
    // The arguments are a callback, the slot and the sub-category. The callback may be null when
    // nobody needs to hear of the release.
    model->OnDeselect(nullptr, 3, 4);
    model->Continue();
    ASSERT_EQ(m_chosenPowerUps.size(), 1u);
    const Model::PowerUpSelection& chosen = m_chosenPowerUps[0];
    EXPECT_FALSE(chosen[0].has_value());
    EXPECT_FALSE(chosen[1].has_value());
    EXPECT_EQ(chosen[2], backend::TournamentPowerUp(2, 1, 1, 5));
    EXPECT_FALSE(chosen[3].has_value());
    model->DeselectAll();
    model->Continue();
    // Continue can be called again on the same model, and an emptied selection is still handed
    // back, as four empty entries.
    EXPECT_EQ(m_chosenPowerUps[1], Model::PowerUpSelection{});
}

TEST_F(TrunkViewpartModelTest, AnEmptiedAccessorySlotReleasesItsSubcategoryAndTheSelectionStartsAsGiven) {
    // An accessory's slot is its sub-category minus 1: sub-category 1 starts in slot 0, and
    // sub-category 3 is stored in slot 2 below.
    const auto model = AccessoryModel({backend::StoreItemIdentifier(3, 1, 2), std::nullopt, std::nullopt});
    model->OnSelected({3, 3, 1, 1}, 2);
    std::vector<int> released;
    model->OnDeselect([&released](int a_subcategory) { released.push_back(a_subcategory); }, 0, 1);
    // The callback gets the sub-category, 1, and not the slot number, 0.
    EXPECT_EQ(released, std::vector<int>{1});
    model->Continue();
    ASSERT_EQ(m_chosenAccessories.size(), 1u);
    EXPECT_EQ(m_chosenAccessories[0],
              (Model::AccessorySelection{std::nullopt, std::nullopt, backend::StoreItemIdentifier(3, 3, 1)}));
    EXPECT_TRUE(m_chosenPowerUps.empty());
}

} // namespace
} // namespace tournament::TournamentViewParts
