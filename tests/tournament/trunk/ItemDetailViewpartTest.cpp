// The trunk's item detail over its shipped template and the build's detail and backdrop bundles: opened
// from the picker's entries (equip, unequip, walking) or over a rival's accessories (read only).
#include "tournament/trunk/ItemDetailViewpart.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "tests/tournament/support/TrunkPickerScene.h"

namespace tournament::TournamentViewParts {
namespace {

using engine::SceneObject;
using Model = TrunkViewpartModel;

// Fixture for the detail tests. Part, Text and Walk all go through m_detail, so a test calls
// OpenDetail or OpenReadOnly before using them.
class ItemDetailViewpartTest : public test::TrunkPickerScene {
protected:
    // A tap on the entry opens its detail; the pictures and the backdrop have arrived after it.
    SceneObject& OpenDetail(std::string_view a_entry) {
        m_runtime.Step();
        Click(Entry(a_entry).Object());
        return Loaded();
    }
    // Builds the pop-up straight from its template, with no picker behind it. a_focus is a
    // zero-based index into a_items: with three items and a focus of 1, the second one is shown
    // first.
    SceneObject& OpenReadOnly(std::vector<backend::StoreItemIdentifier> a_items, int a_focus) {
        m_detail = &InstantiatePopUp(ItemDetailViewpart::TEMPLATE_PATH);
        m_detail->GetComponent<ItemDetailViewpart>()->Construct(
            std::make_shared<ItemDetailModel>(m_assets, std::move(a_items), a_focus));
        m_runtime.Step();
        return Loaded();
    }
    // Waits for loading to finish, then looks the detail up by the name its clone carries.
    // Throwing here ends the test with a clear message, where returning would mean dereferencing
    // null.
    SceneObject& Loaded() {
        StepUntilLoaded();
        m_detail = m_popUpCanvas->Find("ItemDetailViewpart(Clone)");
        if (m_detail == nullptr) throw std::runtime_error("no detail opened");
        return *m_detail;
    }
    [[nodiscard]] SceneObject& Part(std::string_view a_path) { return FindIn(*m_detail, a_path); }
    [[nodiscard]] std::string Text(std::string_view a_path) {
        return Part(a_path).GetComponent<engine::ui::Label>()->Text();
    }
    // Searches the canvas afresh instead of looking at m_detail, which keeps its old value after
    // the detail has closed.
    [[nodiscard]] bool DetailOpen() const { return m_popUpCanvas->Find("ItemDetailViewpart(Clone)") != nullptr; }
    // a_arrow is the object name "Next" or "Previous". The wait lets the neighbour's title and
    // pictures arrive before the test reads them.
    void Walk(std::string_view a_arrow) {
        Click(Part(std::string("Window/") + std::string(a_arrow)));
        StepUntilLoaded();
    }

    SceneObject* m_detail{};
};

TEST_F(ItemDetailViewpartTest, APowerUpShowsItsPicturesAmountAndEquipsIntoAFreeSlot) {
    OpenPowerUps();
    OpenDetail("Sword");
    EXPECT_EQ(Text("Window/Title"), "Sword");
    EXPECT_EQ(Text("Window/Amount"), "You have 3");
    EXPECT_EQ(Text("Window/Description"), "Sword: a power-up for the tournament game");
    EXPECT_TRUE(Part("Window/Header").ActiveSelf()) << "header from sa_c2_s2_i1_detail";
    EXPECT_FALSE(Part("Window/HeaderSpinner").ActiveSelf());
    EXPECT_TRUE(Part("Window/Bottom").ActiveSelf());
    EXPECT_EQ(Part("Window/Backdrop").ChildCount(), 1u) << "sa_c2_s2_i1_BG from sb_c2_s2";
    EXPECT_EQ(Text("Window/Equip/Text"), "Equip");
    Click(Part("Window/Equip"));
    EXPECT_FALSE(DetailOpen());
    // The Sword is sub-category 2, and with all slots empty it lands in the first one.
    EXPECT_EQ(Slot(0).DTO()->SubcategoryId(), 2);
    // Equipping from the detail takes the entry just as a drag would, so the same power-up cannot
    // go into a second slot.
    EXPECT_FALSE(Entry("Sword").IsDraggable());
}

TEST_F(ItemDetailViewpartTest, AnEquippedPowerUpUnequipsAndAnUnownedOneHasNoButton) {
    OpenPowerUps();
    // Slot 2 is used and not the first, so Unequip has to empty the slot that really holds the
    // Samurai.
    Drag(Entry("Samurai").Object(), Slot(2).Object());
    OpenDetail("Samurai");
    EXPECT_EQ(Text("Window/Equip/Text"), "Unequip");
    Click(Part("Window/Equip"));
    EXPECT_FALSE(Slot(2).IsSelected());
    EXPECT_TRUE(Entry("Samurai").IsDraggable());
    OpenDetail("Nuke");
    // The Nuke is listed but not owned, so the button is hidden altogether, not merely switched
    // off.
    EXPECT_FALSE(Part("Window/Equip").ActiveSelf());
}

TEST_F(ItemDetailViewpartTest, EquipIsOffWhileEverySlotHoldsAnotherPowerUp) {
    Model::PowerUpSelection full{};
    for (std::size_t slot = 0; slot < full.size(); ++slot)
        full[slot] = backend::TournamentPowerUp(2, static_cast<int>(5 + slot), 1, 1);
    OpenPowerUps(full);
    OpenDetail("Bazooka");
    EXPECT_TRUE(Part("Window/Equip").ActiveSelf());
    EXPECT_FALSE(Part("Window/Equip").GetComponent<engine::ui::Button>()->Interactable());
}

TEST_F(ItemDetailViewpartTest, WalkingKeepsOneBackdropAndStopsAtTheEndsOfTheShownEntries) {
    OpenPowerUps();
    OpenDetail("Bazooka");
    EXPECT_FALSE(Part("Window/Previous").ActiveSelf());
    // The entries run by name: Bazooka, Nuke, Samurai, Sword. The five walks go to Nuke, Samurai,
    // back to Nuke, Samurai and Sword, which is the last one shown.
    Walk("Next");
    Walk("Next");
    Walk("Previous");
    Walk("Next");
    Walk("Next");
    m_runtime.Step();
    EXPECT_EQ(Text("Window/Title"), "Sword");
    // Every walk brings its own backdrop, so a count of one shows that the earlier ones were taken
    // away and did not pile up.
    EXPECT_EQ(Part("Window/Backdrop").ChildCount(), 1u);
    EXPECT_FALSE(Part("Window/Next").ActiveSelf()) << "the entries past the list are hidden";
}

TEST_F(ItemDetailViewpartTest, InAccessoryModeEquipReplacesTheSlotsAccessory) {
    OpenAccessories();
    AnswerTab(1);
    // This fills the Pet slot, yet the detail of another pet still offers Equip, and pressing it
    // replaces the Zombie pet.
    Drag(Entry("Zombie pet").Object(), Slot(0).Object());
    OpenDetail("Shrinking pet");
    EXPECT_FALSE(Part("Window/Amount").ActiveSelf()) << "accessories show no amount";
    EXPECT_EQ(Text("Window/Equip/Text"), "Equip");
    Click(Part("Window/Equip"));
    EXPECT_EQ(Slot(0).DTO()->ItemId(), 2);
    Click(At("Window/Continue"));
    ASSERT_TRUE(m_chosenAccessories.has_value());
    // Category 3, sub-category 1, item 2 is the Shrinking pet, so the replacement reaches the
    // selection handed back and not just the slot's picture.
    EXPECT_EQ((*m_chosenAccessories)[0], backend::StoreItemIdentifier(3, 1, 2));
}

TEST_F(ItemDetailViewpartTest, ReadOnlyWalksTheRivalsAccessoriesWithoutButtonOrAmount) {
    // Focus 1 is the middle of three items, so both arrows show. One step forward reaches index 2
    // and hides Next; two steps back reach index 0 and hide Previous.
    OpenReadOnly({{3, 1, 1}, {3, 2, 1}, {3, 3, 1}}, 1);
    EXPECT_EQ(Text("Window/Title"), "Speedy cap");
    EXPECT_TRUE(Part("Window/Previous").ActiveSelf());
    EXPECT_TRUE(Part("Window/Next").ActiveSelf());
    EXPECT_FALSE(Part("Window/Equip").ActiveSelf());
    EXPECT_FALSE(Part("Window/Amount").ActiveSelf());
    Walk("Next");
    EXPECT_EQ(Text("Window/Title"), "Nesting trousers");
    EXPECT_FALSE(Part("Window/Next").ActiveSelf());
    Walk("Previous");
    Walk("Previous");
    EXPECT_FALSE(Part("Window/Previous").ActiveSelf());
    Click(Part("Window/CrossHolder/Exit"));
    EXPECT_FALSE(DetailOpen());
}

} // namespace
} // namespace tournament::TournamentViewParts
