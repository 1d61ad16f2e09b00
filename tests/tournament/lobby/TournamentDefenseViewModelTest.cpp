/*
 * Checks how the defence screen's view model loads, sends and tries out accessories, with every
 * service replaced by a scripted double. NewModel builds the model and keeps raw pointers to the
 * doubles it hands over, so a test can call the model, answer the recorded request by hand and
 * look at the slots or the navigator. Nothing answers by itself, which lets a test also check the
 * state between request and answer.
 */
#include "tournament/lobby/TournamentDefenseViewModel.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "backend/dto/store/PimboAccessories.h"
#include "services/assetbundles/AssetBundleManager.h"
#include "tapgame/pimbo/PimboOutfit.h"
#include "tests/frame/application/FakeApplicationServices.h"
#include "tests/frame/navigation/NavigatorStub.h"
#include "tests/home/widgets/RecordingPlayerManager.h"
#include "tests/support/InstalledPreferences.h"
#include "tests/tournament/support/ScriptedStoreManager.h"
#include "tests/tournament/support/ScriptedRoadGateway.h"

namespace tournament {
namespace {

using Selection = TournamentDefenseViewModel::Selection;

// The slot decides where an accessory lands in a Selection: slot 1 fills the first place, 2 the
// second and 3 the third.
backend::StoreItemIdentifier Accessory(int a_slot, int a_item) {
    return backend::StoreItemIdentifier(3, a_slot, a_item);
}

class TournamentDefenseViewModelTest : public testing::Test {
protected:
    std::unique_ptr<TournamentDefenseViewModel>
    NewModel(std::optional<std::vector<backend::StoreItemIdentifier>> a_previous = std::nullopt) {
        // Each raw pointer is taken before its double is moved into the model. The model owns the
        // doubles from then on, so m_store, m_player and m_dressing may be used only while the
        // returned model lives.
        auto store = std::make_unique<test::ScriptedStoreManager>();
        m_store = store.get();
        auto player = std::make_unique<home::test::RecordingPlayerManager>();
        m_player = player.get();
        auto dressing = std::make_unique<test::ScriptedDressingManager>();
        m_dressing = dressing.get();
        return std::make_unique<TournamentDefenseViewModel>(
            m_navigator, m_session, m_gateway, std::make_unique<services::AssetBundleManager>(), std::move(store),
            std::move(player), std::move(dressing), std::move(a_previous));
    }

    tests::InstalledPreferences m_preferences;
    frame::test::Record m_record;
    frame::test::NavigatorStub m_navigator;
    // Takes m_record by reference and reaches m_navigator through the lambda, so both must stay
    // declared above it.
    frame::test::FakeAuthenticationManager m_session{m_record, [this]() -> frame::INavigator& { return m_navigator; }};
    std::shared_ptr<test::ScriptedRoadGateway> m_gateway{std::make_shared<test::ScriptedRoadGateway>()};
    test::ScriptedStoreManager* m_store{};
    home::test::RecordingPlayerManager* m_player{};
    test::ScriptedDressingManager* m_dressing{};
};

TEST_F(TournamentDefenseViewModelTest, TheServersAccessoriesFillTheSlotsPetTopBottomWithTheFirstOfEach) {
    const auto model = NewModel();
    EXPECT_EQ(model->CurrentSelection(), Selection{}) << "three empty slots until the answer";
    model->GetCurrentAccessories();
    // The answer is out of slot order and names slot 1 twice: (3, 2) goes to the third place, (1,
    // 4) to the first, (1, 5) is dropped because that place is taken, and the second stays empty.
    m_player->AnswerDressed({Accessory(3, 2), Accessory(1, 4), Accessory(1, 5)});
    EXPECT_EQ(model->CurrentSelection(), (Selection{Accessory(1, 4), std::nullopt, Accessory(3, 2)}));
}

TEST_F(TournamentDefenseViewModelTest, ASelectionBroughtBackFromTheTryIsShownWithoutAskingTheServer) {
    const auto model = NewModel(std::vector<backend::StoreItemIdentifier>{Accessory(2, 1)});
    EXPECT_TRUE(model->ComesBackFromTry());
    model->GetCurrentAccessories();
    EXPECT_EQ(model->CurrentSelection(), (Selection{std::nullopt, Accessory(2, 1), std::nullopt}));
    EXPECT_TRUE(m_player->Calls().empty()) << "no request";
}

TEST_F(TournamentDefenseViewModelTest, SendStoresTheFilledSlotsAndOpensTheLobbyWhateverTheFlagAnswered) {
    const auto model = NewModel();
    model->AccessoriesToUse() = {Accessory(1, 4)};
    model->Send(12.5f);
    ASSERT_EQ(m_store->DressCalls().size(), 1u);
    EXPECT_EQ(m_store->DressCalls().front().m_accessories.Pet(), Accessory(1, 4));
    EXPECT_FALSE(m_store->DressCalls().front().m_accessories.Top().has_value());
    EXPECT_TRUE(m_navigator.Opened().empty()) << "nothing before the answer";
    // The answer is a success carrying false, and the lobby still opens: only the failure callback
    // keeps the player here.
    m_store->DressCalls().front().m_success(false);
    EXPECT_EQ(m_navigator.Opened(), std::vector<std::string>{"TournamentIntro"});
    EXPECT_EQ(m_navigator.LastFrom(), frame::NavigateFrom::Defense);
    EXPECT_EQ(m_navigator.LastMusicTime(), 12.5f);
}

TEST_F(TournamentDefenseViewModelTest, AFailedSendStaysOnTheScreen) {
    const auto model = NewModel();
    model->Send(0.0f);
    // Even with no slot filled Send must have recorded a call, or front() would read an empty
    // list.
    m_store->DressCalls().front().m_failure("no connection");
    EXPECT_TRUE(m_navigator.Opened().empty());
}

TEST_F(TournamentDefenseViewModelTest, TheTryPlaysTheLoadedSelectionAndComesBackToTheDefenceWithIt) {
    const auto model = NewModel();
    model->PrepareAccessories({Accessory(1, 4), std::nullopt, std::nullopt});
    model->TestCombination();
    ASSERT_EQ(m_dressing->Loads().size(), 1u);
    EXPECT_EQ(m_dressing->Loads().front().m_pet, Accessory(1, 4));
    // The try opens from this callback, once the outfit is loaded, so the test has to fire it
    // itself.
    m_dressing->Loads().front().m_onLoaded(tapgame::PimboOutfit{});
    EXPECT_EQ(m_navigator.Opened(), std::vector<std::string>{"MinigameMainTry"});
}

} // namespace
} // namespace tournament
