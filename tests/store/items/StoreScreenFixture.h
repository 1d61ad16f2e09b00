#pragma once
// Test helper: a store screen model over scripted store and player managers, the real asset loader and
// dressing manager and a navigator that opens nothing. StoreScreenParts holds them for a fixture that has
// its own base; StoreScreenFixture is the plain test.
//
//   class StoreViewModelTest : public store::test::StoreScreenFixture {};
//   Model().Start();
//   Store().AnswerCategory<StoreItemLux>(0, Page<StoreItemLux>({1, 2}, {Lux(1, 1)}));

#include <cstdint>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "backend/dto/player/MyProfileDTO.h"
#include "backend/dto/store/StoreCategoryDTO.h"
#include "backend/dto/store/StoreItem.h"
#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "frame/navigation/NavigateFrom.h"
#include "services/assetbundles/AssetBundleManager.h"
#include "store/items/StoreViewModel.h"
#include "tapgame/pimbo/DressingManager.h"
#include "tests/frame/navigation/NavigatorStub.h"
#include "tests/home/widgets/RecordingPlayerManager.h"
#include "tests/store/items/ScriptedStoreManager.h"
#include "tests/support/InstalledPreferences.h"

namespace store::test {

// Items and pages as the backend sends them.
inline backend::StoreItemLux Lux(int a_subcategoryId, int a_itemId, int a_price = 5) {
    return {1, a_subcategoryId, a_itemId, a_price};
}
inline backend::StoreItemPowerUp PowerUp(int a_subcategoryId, int a_itemId, int a_price = 150, int a_amount = 0) {
    return {2, a_subcategoryId, a_itemId, a_price, a_amount};
}
inline backend::StoreItemAccessory Accessory(int a_subcategoryId, int a_itemId, int a_price = 10,
                                             StoreItemAccessoryState a_state = StoreItemAccessoryState::Available) {
    return {3, a_subcategoryId, a_itemId, a_price, a_state};
}
template <typename T> int CategoryOf() {
    if constexpr (std::is_same_v<T, backend::StoreItemLux>) return 1;
    if constexpr (std::is_same_v<T, backend::StoreItemPowerUp>) return 2;
    return 3;
}
template <typename T>
backend::StoreCategoryDTO<T> Page(const std::vector<int>& a_subcategoryIds, std::vector<T> a_items) {
    std::vector<backend::StoreSubcategory> subcategories;
    for (const int id : a_subcategoryIds)
        subcategories.emplace_back(CategoryOf<T>(), id);
    return {std::move(subcategories), std::move(a_items)};
}
template <typename T> backend::StoreSubcategoryDTO<T> SubPage(std::vector<T> a_items) {
    return backend::StoreSubcategoryDTO<T>(std::move(a_items));
}
inline backend::MyProfileDTO Profile(int a_dudid, float a_moneyPending = 0.0F) {
    return engine::json::FromJson<backend::MyProfileDTO>(
        nlohmann::ordered_json{{"dudid", a_dudid}, {"moneyPending", a_moneyPending}});
}

class StoreScreenParts {
protected:
    // Builds the model anew; the managers it owns are reachable through Store() and Player().
    StoreViewModel& MakeModel(frame::NavigateFrom a_from = frame::NavigateFrom::Undefined,
                              std::optional<backend::StoreItem> a_preselected = std::nullopt) {
        auto store = std::make_unique<ScriptedStoreManager>();
        auto player = std::make_unique<home::test::RecordingPlayerManager>();
        m_store = store.get();
        m_player = player.get();
        m_borrowed = nullptr;
        m_model = std::make_unique<StoreViewModel>(
            m_navigator, std::move(store), std::make_unique<services::AssetBundleManager>(), std::move(player),
            std::make_unique<tapgame::DressingManager>(std::make_unique<services::AssetBundleManager>(), std::nullopt),
            a_from, std::move(a_preselected));
        return *m_model;
    }

    [[nodiscard]] StoreViewModel& Model() {
        if (m_borrowed != nullptr) return *m_borrowed;
        if (!m_model) MakeModel();
        return *m_model;
    }
    // Hands the model to a screen, which owns it from then on; Model() reaches it while the screen lives.
    [[nodiscard]] std::unique_ptr<StoreViewModel> ReleaseModel() {
        m_borrowed = m_model.get();
        return std::move(m_model);
    }
    [[nodiscard]] ScriptedStoreManager& Store() {
        static_cast<void>(Model());
        return *m_store;
    }
    [[nodiscard]] home::test::RecordingPlayerManager& Player() {
        static_cast<void>(Model());
        return *m_player;
    }
    [[nodiscard]] frame::test::NavigatorStub& Navigator() noexcept { return m_navigator; }
    [[nodiscard]] engine::LogCapture& Log() noexcept { return m_log; }

private:
    tests::InstalledPreferences m_preferences;
    engine::LogCapture m_log;
    frame::test::NavigatorStub m_navigator;
    ScriptedStoreManager* m_store{};
    home::test::RecordingPlayerManager* m_player{};
    std::unique_ptr<StoreViewModel> m_model{};
    StoreViewModel* m_borrowed{};
};

class StoreScreenFixture : public testing::Test, protected StoreScreenParts {};

} // namespace store::test
