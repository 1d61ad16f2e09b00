// The trunk picker over its shipped template, the build's icon bundles and a scripted store: listing,
// drags onto and between slots, taps, sorting, tabs and the lock, continue and exit.
#include "tournament/trunk/TrunkViewpart.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "tests/tournament/support/TrunkPickerScene.h"

namespace tournament::TournamentViewParts {
namespace {

// Adds nothing to the shared scene; a type of its own gives these tests their suite name.
class TrunkViewpartTest : public test::TrunkPickerScene {};

using engine::SceneObject;
using test::ScriptedStoreManager;
using Model = TrunkViewpartModel;
using State = store::StoreItemAccessoryState;

TEST_F(TrunkViewpartTest, ListsThePowerUpsByNameWithTheirAmountsAndDimsTheUnowned) {
    OpenPowerUps();
    EXPECT_EQ(At("Window/Title").GetComponent<engine::ui::Label>()->Text(), "Your power-ups");
    // Unowned entries stay in the list, in their place by name. The Nuke is only dimmed and cannot
    // be dragged.
    EXPECT_EQ(ShownNames(), (std::vector<std::string>{"Bazooka", "Nuke", "Samurai", "Sword"}));
    EXPECT_EQ(Entry("Sword").Object().Find("Amount")->GetComponent<engine::ui::Label>()->Text(), "You have 3");
    EXPECT_FLOAT_EQ(Entry("Nuke").Alpha(), TrunkEntry::DIMMED_ALPHA);
    EXPECT_FALSE(Entry("Nuke").IsDraggable());
    EXPECT_NE(Entry("Bazooka").Icon(), nullptr) << "ta_c2_s1_i1_icon from tb_c2_icons";
    EXPECT_FALSE(At("Window/Tabs").ActiveSelf());
    EXPECT_FALSE(At("Window/List/Spinner").ActiveSelf());
}

TEST_F(TrunkViewpartTest, DropsFillSlotsAndBOnASlotReleasesA) {
    OpenPowerUps();
    Drag(Entry("Bazooka").Object(), Slot(0).Object());
    EXPECT_TRUE(Slot(0).IsSelected());
    EXPECT_FALSE(Entry("Bazooka").IsDraggable());
    // Slot 0 already holds the Bazooka. The drop replaces it, and its entry must come free again
    // or it could not be equipped any more.
    Drag(Entry("Sword").Object(), Slot(0).Object());
    EXPECT_TRUE(Entry("Bazooka").IsDraggable()) << "A is draggable again";
    EXPECT_FLOAT_EQ(Entry("Bazooka").Alpha(), 1.0f);
    Drag(Entry("Nuke").Object(), Slot(1).Object());
    EXPECT_FALSE(Slot(1).IsSelected()) << "an unowned power-up cannot be dragged";
    Click(At("Window/Continue"));
    // Sub-category 2 is the Sword, the last power-up dropped on slot 0.
    EXPECT_EQ(SlotPowerUp(0), 2);
    EXPECT_EQ(SlotPowerUp(1), std::nullopt);
    EXPECT_TRUE(m_pickerHandle == nullptr) << "continue closes the picker";
}

TEST_F(TrunkViewpartTest, DraggingSlotZeroOntoSlotTwoSwapsThemAndOutsideEmptiesIt) {
    OpenPowerUps();
    Drag(Entry("Bazooka").Object(), Slot(0).Object());
    Drag(Entry("Sword").Object(), Slot(2).Object());
    // The places are noted before the drag, so the checks below can tell whether the row was put
    // back in slot order after the swap.
    const std::size_t zeroPlace = Slot(0).Object().SiblingIndex();
    const std::size_t twoPlace = Slot(2).Object().SiblingIndex();
    Drag(Slot(0).Object(), Slot(2).Object());
    // Slot numbers follow the order in the row: after the swap Slot(0) is the one holding the
    // Sword, 2, and Slot(2) the one holding the Bazooka, 1.
    EXPECT_EQ(Slot(0).DTO()->SubcategoryId(), 2) << "the Sword moved to the front";
    EXPECT_EQ(Slot(2).DTO()->SubcategoryId(), 1);
    EXPECT_EQ(Slot(0).Object().SiblingIndex(), zeroPlace) << "the row shows the slots in their new order";
    EXPECT_EQ(Slot(2).Object().SiblingIndex(), twoPlace);
    DragOutside(Slot(0).Object());
    Click(At("Window/Continue"));
    // If the swap had changed only the screen and not the model, emptying slot 0 would have
    // removed the Bazooka and left the Sword, 2, in slot 2.
    EXPECT_EQ(SlotPowerUp(0), std::nullopt) << "Sword was swapped to the front, then dragged out";
    EXPECT_EQ(SlotPowerUp(2), 1);
}

TEST_F(TrunkViewpartTest, APreselectedPowerUpTheListDoesNotShowIsEmptiedByATap) {
    Model::PowerUpSelection selection{};
    // A slot is filled from the given selection even when no entry in the list matches it.
    // Emptying it therefore cannot depend on finding an entry to release.
    selection[1] = backend::TournamentPowerUp(2, 7, 1, 2); // the Mines are not listed
    selection[3] = backend::TournamentPowerUp(2, 4, 1, 3);
    OpenPowerUps(selection);
    EXPECT_TRUE(Slot(1).IsSelected());
    EXPECT_FALSE(Entry("Samurai").IsDraggable()) << "the listed one is taken by its slot";
    Click(Slot(1).Object());
    EXPECT_FALSE(Slot(1).IsSelected());
    Click(At("Window/Continue"));
    EXPECT_EQ(SlotPowerUp(1), std::nullopt) << "and is no longer handed back";
    // Emptying slot 1 leaves the other preselected slot alone: the Samurai, sub-category 4, is
    // still handed back.
    EXPECT_EQ(SlotPowerUp(3), 4);
}

TEST_F(TrunkViewpartTest, SortsByAmountDescendingAndByNameAgain) {
    OpenPowerUps();
    Click(At("Window/Sort/Open"));
    EXPECT_TRUE(At("Window/Sort/Layer").ActiveSelf());
    Click(At("Window/Sort/Layer/ByAmount"));
    EXPECT_FALSE(At("Window/Sort/Layer").ActiveSelf());
    // Only the two ends are compared, the largest amount first and the unowned Nuke last; the
    // order of the two between them is not fixed by this test.
    const std::vector<std::string> names = ShownNames();
    ASSERT_EQ(names.size(), 4u);
    EXPECT_EQ(names.front(), "Bazooka");
    EXPECT_EQ(names.back(), "Nuke");
    // Picking an order closes the layer, so it has to be opened again before the other choice can
    // be tapped.
    Click(At("Window/Sort/Open"));
    Click(At("Window/Sort/Layer/ByName"));
    EXPECT_EQ(ShownNames(), (std::vector<std::string>{"Bazooka", "Nuke", "Samurai", "Sword"}));
}

TEST_F(TrunkViewpartTest, ResetEmptiesEverySlotAndContinueThenHandsBackFourEmptyEntries) {
    OpenPowerUps();
    Drag(Entry("Bazooka").Object(), Slot(0).Object());
    Click(At("Window/Reset"));
    EXPECT_FALSE(Slot(0).IsSelected());
    EXPECT_TRUE(Entry("Bazooka").IsDraggable());
    // Without this marker an empty result would look the same as a Continue that never handed
    // anything back.
    m_chosenPowerUps[0] = backend::TournamentPowerUp(2, 8, 1, 1); // overwritten by the answer
    Click(At("Window/Continue"));
    EXPECT_EQ(m_chosenPowerUps, Model::PowerUpSelection{});
}

TEST_F(TrunkViewpartTest, ExitClosesWithoutHandingAnythingBack) {
    OpenPowerUps();
    Drag(Entry("Bazooka").Object(), Slot(0).Object());
    const backend::TournamentPowerUp untouched(2, 8, 1, 1);
    // The marker differs from the Bazooka in slot 0, so it would be overwritten if Exit handed the
    // selection back as Continue does.
    m_chosenPowerUps[0] = untouched;
    Click(At("Window/Exit"));
    EXPECT_EQ(m_chosenPowerUps[0], untouched);
    EXPECT_TRUE(m_pickerHandle == nullptr);
}

TEST_F(TrunkViewpartTest, AccessoryTabsLockTheListWhileTheirSlotIsFilled) {
    OpenAccessories();
    EXPECT_EQ(m_store.PendingAccessoryRequests(), std::vector<int>{1}) << "tab 1 is chosen at opening";
    // With no accessory in any slot there is nothing to continue with, so the button stays off
    // until the first drop.
    EXPECT_FALSE(At("Window/Continue").GetComponent<engine::ui::Button>()->Interactable());
    EXPECT_FALSE(At("Window/Sort").ActiveSelf());
    AnswerTab(1);
    EXPECT_EQ(ShownNames(), (std::vector<std::string>{"Biting pet", "Shrinking pet", "Zombie pet"}));
    Drag(Entry("Zombie pet").Object(), Slot(2).Object());
    // An accessory goes to the slot of its own sub-category, wherever it is dropped: sub-category
    // 1 belongs to slot 0.
    EXPECT_TRUE(Slot(0).IsSelected()) << "a Pet dropped on the Bottom slot fills the Pet slot";
    EXPECT_FALSE(Slot(2).IsSelected());
    // A sub-category has one slot, so while it is filled no other entry of that tab can be
    // dragged, not just the one that was taken.
    EXPECT_FALSE(Entry("Shrinking pet").IsDraggable()) << "the whole list is locked";
    EXPECT_TRUE(At("Window/Continue").GetComponent<engine::ui::Button>()->Interactable());
    // A tap empties the slot, which unlocks the tab's list. No slot is filled after that, so Reset
    // goes off too.
    Click(Slot(0).Object());
    EXPECT_TRUE(Entry("Shrinking pet").IsDraggable());
    EXPECT_FALSE(At("Window/Reset").GetComponent<engine::ui::Button>()->Interactable());

    Click(At("Window/Tabs/2"));
    // Tab 1 has been answered already, so the only open request is the one the tap on tab 2 has
    // just made.
    EXPECT_EQ(m_store.PendingAccessoryRequests(), std::vector<int>{2});
    AnswerTab(2);
    EXPECT_EQ(ShownNames(), (std::vector<std::string>{"Duck hat", "Ink hat", "Speedy cap"}));
    // The hand's number is not the tab's number: tab 2 gives 0 here.
    EXPECT_EQ(m_picker->GetComponentInChildren<HandInfo>()->id_Category, 0) << "Top is the hand's first marker";
    Drag(Entry("Duck hat").Object(), Slot(1).Object());
    Click(At("Window/Continue"));
    ASSERT_TRUE(m_chosenAccessories.has_value());
    EXPECT_EQ(*m_chosenAccessories,
              (Model::AccessorySelection{std::nullopt, backend::StoreItemIdentifier(3, 2, 2), std::nullopt}));
}

} // namespace
} // namespace tournament::TournamentViewParts
