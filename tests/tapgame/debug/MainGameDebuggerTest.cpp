/*
 * Tests the debugger's choices without a screen: one worn accessory in each list, at most four
 * power-ups, and a start that goes from the dressing manager to the navigator. Two helpers reduce
 * a list to the names of its equipped entries, so that a check compares the whole selection and
 * not just the entry clicked. The dressing manager holds its callback back, which lets a test look
 * at the state before the outfit arrives, or deliver it after the owner has ended.
 */
#include "tapgame/debug/MainGameDebugger.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Lifetime.h"
#include "tapgame/pimbo/PimboOutfit.h"
#include "tests/frame/navigation/NavigatorStub.h"
#include "tests/tapgame/debug/HeldDressing.h"

namespace tapgame {
namespace {

using List = MainGameDebugger::List;
using test::HeldDressing;

// The names come in list order, not in the order of the clicks.
[[nodiscard]] std::vector<std::string> Equipped(const MainGameDebugger& a_debugger, List a_list) {
    std::vector<std::string> names;
    for (const DebuggerAccessory& entry : a_debugger.Accessories(a_list))
        if (entry.m_equipped) names.push_back(entry.m_name);
    return names;
}

// As with the accessories, list order decides, so the expected names below do not show which
// power-up was clicked first.
[[nodiscard]] std::vector<std::string> EquippedPowerUps(const MainGameDebugger& a_debugger) {
    std::vector<std::string> names;
    for (const DebuggerPU& entry : a_debugger.PowerUpList())
        if (entry.m_equipped) names.push_back(entry.m_name);
    return names;
}

TEST(MainGameDebuggerTest, ListsEveryAccessoryOfItsSlotAfterNadaWhichIsWornAtFirstAndEveryPowerUpUnchosen) {
    const MainGameDebugger debugger;
    EXPECT_FALSE(debugger.IsOpen());
    const std::vector<DebuggerAccessory>& pets = debugger.Accessories(List::Pets);
    // Stops the test here if the size is wrong, because the next lines index into the list.
    ASSERT_EQ(pets.size(), 5u);
    // Nada holds index 0, so an accessory's index agrees with the number that ends its asset name:
    // pets[3] is "sa_c3_s1_i3".
    EXPECT_EQ(pets[3].m_name, "Morder");
    EXPECT_EQ(pets[3].m_assetBundleName, "sb_c3_s1");
    EXPECT_EQ(pets[3].m_assetName, "sa_c3_s1_i3");
    EXPECT_EQ(debugger.Accessories(List::Hats).size(), 4u);
    EXPECT_EQ(debugger.Accessories(List::Bottoms).at(3).m_assetName, "sa_c3_s3_i3");
    for (const List list : {List::Pets, List::Hats, List::Bottoms}) {
        EXPECT_EQ(Equipped(debugger, list), std::vector<std::string>{"Nada"});
        // Nada has no bundle to load; in the outfit asked for by Begin it shows up as "none".
        EXPECT_TRUE(debugger.Accessories(list)[0].m_assetBundleName.empty());
    }
    ASSERT_EQ(debugger.PowerUpList().size(), 8u);
    EXPECT_EQ(debugger.PowerUpList()[4].m_type, PowerUps::PowerUpDance);
    EXPECT_TRUE(EquippedPowerUps(debugger).empty());
}

TEST(MainGameDebuggerTest, AnAccessoryListAlwaysWearsExactlyOneEntryAndAWornOneGivesWayToNada) {
    MainGameDebugger debugger;
    debugger.ClickAccessory(List::Hats, 2);
    EXPECT_EQ(Equipped(debugger, List::Hats), std::vector<std::string>{"Velocidad"});
    debugger.ClickAccessory(List::Hats, 3);
    EXPECT_EQ(Equipped(debugger, List::Hats), std::vector<std::string>{"Pato"});
    // The same entry a second time takes it off, and Nada steps in so that the list is never
    // without a worn entry.
    debugger.ClickAccessory(List::Hats, 3);
    EXPECT_EQ(Equipped(debugger, List::Hats), std::vector<std::string>{"Nada"});
    debugger.ClickAccessory(List::Hats, 0);
    EXPECT_EQ(Equipped(debugger, List::Hats), std::vector<std::string>{"Nada"}) << "Nada cannot be taken off";
    EXPECT_EQ(Equipped(debugger, List::Pets), std::vector<std::string>{"Nada"}) << "the lists are apart";
}

TEST(MainGameDebuggerTest, AtMostFourPowerUpsAreChosenAFifthTakingThePlaceOfTheOneChosenEarliest) {
    MainGameDebugger debugger;
    // The second argument rises with each click. Four clicks fill the slots, and the fifth, at
    // 5.0, pushes out Mines, chosen at 1.0. The rest is listed by index: 0, 2, 4, 7.
    debugger.ClickPowerUp(6, 1.0f); // Mines
    debugger.ClickPowerUp(0, 2.0f); // Bazooka
    debugger.ClickPowerUp(2, 3.0f); // Nuke
    debugger.ClickPowerUp(7, 4.0f); // Boomerang
    debugger.ClickPowerUp(4, 5.0f); // Bailon
    EXPECT_EQ(EquippedPowerUps(debugger), (std::vector<std::string>{"Bazooka", "Nuke", "Bailon", "Boomerang"}));
    // Clicking a chosen power-up takes it off. That leaves three, so Mines can return below
    // without pushing out Bazooka, by then the earliest.
    debugger.ClickPowerUp(2, 6.0f);
    EXPECT_EQ(EquippedPowerUps(debugger), (std::vector<std::string>{"Bazooka", "Bailon", "Boomerang"}));
    debugger.ClickPowerUp(6, 7.0f);
    EXPECT_EQ(EquippedPowerUps(debugger), (std::vector<std::string>{"Bazooka", "Bailon", "Mines", "Boomerang"}))
        << "with a free slot nothing gives way";
}

TEST(MainGameDebuggerTest, BeginLoadsTheChosenOutfitAndThenStartsATournamentGameWithThePowerUpsInListOrder) {
    MainGameDebugger debugger;
    debugger.ClickAccessory(List::Hats, 1);
    debugger.ClickAccessory(List::Pets, 4);
    // Clicked in the order 7, 1 so that list order and click order differ: the game must get Sword
    // (1) before Boomerang (7), then None twice.
    debugger.ClickPowerUp(7, 1.0f);
    debugger.ClickPowerUp(1, 2.0f);
    HeldDressing dressing;
    frame::test::NavigatorStub navigator;
    const engine::Lifetime owner;
    debugger.Begin(dressing, navigator, owner);
    // The order is top, bottom, pet: the hat goes in as the top, and the untouched bottoms list
    // gives "none".
    EXPECT_EQ(dressing.m_asked, (std::vector<std::string>{"sb_c3_s2/sa_c3_s2_i1", "none", "sb_c3_s1/sa_c3_s1_i4"}));
    EXPECT_TRUE(navigator.Opened().empty()) << "not before the outfit is on";

    dressing.m_answer(PimboOutfit());
    EXPECT_EQ(navigator.Opened(), std::vector<std::string>{"MinigameMain"});
    const std::optional<frame::test::NavigatorStub::MainGameCall>& game = navigator.LastMainGame();
    ASSERT_TRUE(game.has_value());
    EXPECT_EQ(game->m_powerUps,
              (std::vector<PowerUps>{PowerUps::PowerUpSword, PowerUps::Boomerang, PowerUps::None, PowerUps::None}));
    EXPECT_EQ(game->m_opponentName, MainGameDebugger::TEST_OPPONENT);
}

TEST(MainGameDebuggerTest, AnOutfitArrivingAfterItsOwnerIsGoneStartsNothing) {
    const MainGameDebugger debugger;
    HeldDressing dressing;
    frame::test::NavigatorStub navigator;
    {
        // The block ends the owner's lifetime while the dressing manager still holds the callback.
        // The manager and the navigator are declared outside, so the late answer still has live
        // objects to reach.
        const engine::Lifetime owner;
        debugger.Begin(dressing, navigator, owner);
    }
    dressing.m_answer(PimboOutfit());
    EXPECT_TRUE(navigator.Opened().empty());
}

} // namespace
} // namespace tapgame
