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
#include "tests/tournament/support/ScriptedStoreManager.h"
#include "tests/tournament/support/TournamentPartScene.h"

namespace tournament::TournamentViewParts {
namespace {

using engine::SceneObject;
using test::ScriptedStoreManager;
using Model = TrunkViewpartModel;
using State = store::StoreItemAccessoryState;

class TrunkViewpartTest : public test::TournamentPartScene {
protected:
    // Power-up mode, with the store's answer for four power-ups owned 5, 3, 0 and 3 times.
    void OpenPowerUps(Model::PowerUpSelection a_selection = {}) {
        Construct(
            std::make_shared<Model>(m_store, m_assets, a_selection, &m_popUpCanvas->GetTransform(), nullptr,
                                    [this](const Model::PowerUpSelection& a_chosen) { m_chosenPowerUps = a_chosen; }));
        m_store.AnswerPowerUpCategory({1, 2, 3, 4});
        m_store.AnswerPowerUpSubcategory(1, {ScriptedStoreManager::PowerUp(1, 5)});
        m_store.AnswerPowerUpSubcategory(2, {ScriptedStoreManager::PowerUp(2, 3)});
        m_store.AnswerPowerUpSubcategory(3, {ScriptedStoreManager::PowerUp(3, 0)});
        m_store.AnswerPowerUpSubcategory(4, {ScriptedStoreManager::PowerUp(4, 3)});
        StepUntilLoaded();
    }
    void OpenAccessories(Model::AccessorySelection a_selection = {}) {
        Construct(std::make_shared<Model>(
            m_store, m_assets, a_selection, &m_popUpCanvas->GetTransform(), nullptr,
            [this](const Model::AccessorySelection& a_chosen) { m_chosenAccessories = a_chosen; }));
    }
    void AnswerTab(int a_subcategory) {
        m_store.AnswerAccessories(a_subcategory, {ScriptedStoreManager::Accessory(a_subcategory, 1, State::Bought),
                                                  ScriptedStoreManager::Accessory(a_subcategory, 2, State::Equiped),
                                                  ScriptedStoreManager::Accessory(a_subcategory, 3, State::Locked)});
        StepUntilLoaded();
    }
    void Construct(std::shared_ptr<Model> a_model) {
        m_picker = &InstantiatePopUp(TrunkViewpart::TEMPLATE_PATH);
        m_view = m_picker->GetComponent<TrunkViewpart>();
        m_view->Construct(std::move(a_model));
        m_runtime.Step();
    }

    [[nodiscard]] SceneObject& At(std::string_view a_path) { return FindIn(*m_picker, a_path); }
    // The shown entry whose name reads a_name.
    [[nodiscard]] TrunkEntry& Entry(std::string_view a_name) const {
        for (const engine::Ref<TrunkEntry>& entry : m_view->ItemPool())
            if (entry && entry->Object().ActiveSelf() && entry->Name() == a_name) return *entry;
        throw std::runtime_error("no shown entry " + std::string(a_name));
    }
    [[nodiscard]] TrunkSlot& Slot(std::size_t a_index) const {
        for (const engine::Ref<TrunkSlot>& slot : m_view->Slots())
            if (slot && slot->Object().ActiveSelf() && slot->m_index == a_index) return *slot;
        throw std::runtime_error("no slot " + std::to_string(a_index));
    }
    [[nodiscard]] std::vector<std::string> ShownNames() const {
        std::vector<std::string> names;
        for (const engine::Ref<TrunkEntry>& entry : m_view->ItemPool())
            if (entry && entry->Object().ActiveSelf()) names.push_back(entry->Name());
        return names;
    }
    [[nodiscard]] static engine::Vector2 Centre(const SceneObject& a_object) {
        const auto& rect = dynamic_cast<const engine::ui::RectTransform&>(a_object.GetTransform());
        return engine::ui::RectTransformUtility::ScreenRectangle(rect, nullptr).Center();
    }
    void Drag(const SceneObject& a_from, const SceneObject& a_to) {
        m_runtime.Step(); // the layouts of the last listing
        m_systems.m_input.State().Script().Drag(0, Centre(a_from), Centre(a_to), 6);
        m_runtime.RunFrames(9);
    }
    void DragOutside(const SceneObject& a_from) {
        m_runtime.Step();
        m_systems.m_input.State().Script().Drag(0, Centre(a_from), {5.0f, 5.0f}, 6);
        m_runtime.RunFrames(9);
    }
    [[nodiscard]] std::optional<int> SlotPowerUp(std::size_t a_index) const {
        const auto& chosen = m_chosenPowerUps[a_index];
        return chosen ? std::optional<int>(chosen->SubcategoryId()) : std::nullopt;
    }

    ScriptedStoreManager m_store;
    SceneObject* m_picker{};
    TrunkViewpart* m_view{};
    Model::PowerUpSelection m_chosenPowerUps{};
    std::optional<Model::AccessorySelection> m_chosenAccessories{};
};

TEST_F(TrunkViewpartTest, ListsThePowerUpsByNameWithTheirAmountsAndDimsTheUnowned) {
    OpenPowerUps();
    EXPECT_EQ(At("Window/Title").GetComponent<engine::ui::Label>()->Text(), "Your power-ups");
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
    Drag(Entry("Sword").Object(), Slot(0).Object());
    EXPECT_TRUE(Entry("Bazooka").IsDraggable()) << "A is draggable again";
    EXPECT_FLOAT_EQ(Entry("Bazooka").Alpha(), 1.0f);
    Drag(Entry("Nuke").Object(), Slot(1).Object());
    EXPECT_FALSE(Slot(1).IsSelected()) << "an unowned power-up cannot be dragged";
    Click(At("Window/Continue"));
    EXPECT_EQ(SlotPowerUp(0), 2);
    EXPECT_EQ(SlotPowerUp(1), std::nullopt);
    EXPECT_TRUE(engine::Ref<SceneObject>(*m_picker) == nullptr) << "continue closes the picker";
}

TEST_F(TrunkViewpartTest, DraggingSlotZeroOntoSlotTwoSwapsThemAndOutsideEmptiesIt) {
    OpenPowerUps();
    Drag(Entry("Bazooka").Object(), Slot(0).Object());
    Drag(Entry("Sword").Object(), Slot(2).Object());
    const std::size_t zeroPlace = Slot(0).Object().SiblingIndex();
    const std::size_t twoPlace = Slot(2).Object().SiblingIndex();
    Drag(Slot(0).Object(), Slot(2).Object());
    EXPECT_EQ(Slot(0).DTO()->SubcategoryId(), 2) << "the Sword moved to the front";
    EXPECT_EQ(Slot(2).DTO()->SubcategoryId(), 1);
    EXPECT_EQ(Slot(0).Object().SiblingIndex(), zeroPlace) << "the row shows the slots in their new order";
    EXPECT_EQ(Slot(2).Object().SiblingIndex(), twoPlace);
    DragOutside(Slot(0).Object());
    Click(At("Window/Continue"));
    EXPECT_EQ(SlotPowerUp(0), std::nullopt) << "Sword was swapped to the front, then dragged out";
    EXPECT_EQ(SlotPowerUp(2), 1);
}

TEST_F(TrunkViewpartTest, APreselectedPowerUpTheListDoesNotShowIsEmptiedByATap) {
    Model::PowerUpSelection selection{};
    selection[1] = backend::TournamentPowerUp(2, 7, 1, 2); // the Mines are not listed
    selection[3] = backend::TournamentPowerUp(2, 4, 1, 3);
    OpenPowerUps(selection);
    EXPECT_TRUE(Slot(1).IsSelected());
    EXPECT_FALSE(Entry("Samurai").IsDraggable()) << "the listed one is taken by its slot";
    Click(Slot(1).Object());
    EXPECT_FALSE(Slot(1).IsSelected());
    Click(At("Window/Continue"));
    EXPECT_EQ(SlotPowerUp(1), std::nullopt) << "and is no longer handed back";
    EXPECT_EQ(SlotPowerUp(3), 4);
}

TEST_F(TrunkViewpartTest, SortsByAmountDescendingAndByNameAgain) {
    OpenPowerUps();
    Click(At("Window/Sort/Open"));
    EXPECT_TRUE(At("Window/Sort/Layer").ActiveSelf());
    Click(At("Window/Sort/Layer/ByAmount"));
    EXPECT_FALSE(At("Window/Sort/Layer").ActiveSelf());
    const std::vector<std::string> names = ShownNames();
    ASSERT_EQ(names.size(), 4u);
    EXPECT_EQ(names.front(), "Bazooka");
    EXPECT_EQ(names.back(), "Nuke");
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
    m_chosenPowerUps[0] = backend::TournamentPowerUp(2, 8, 1, 1); // overwritten by the answer
    Click(At("Window/Continue"));
    EXPECT_EQ(m_chosenPowerUps, Model::PowerUpSelection{});
}

TEST_F(TrunkViewpartTest, ExitClosesWithoutHandingAnythingBack) {
    OpenPowerUps();
    Drag(Entry("Bazooka").Object(), Slot(0).Object());
    const backend::TournamentPowerUp untouched(2, 8, 1, 1);
    m_chosenPowerUps[0] = untouched;
    Click(At("Window/Exit"));
    EXPECT_EQ(m_chosenPowerUps[0], untouched);
    EXPECT_TRUE(engine::Ref<SceneObject>(*m_picker) == nullptr);
}

TEST_F(TrunkViewpartTest, AccessoryTabsLockTheListWhileTheirSlotIsFilled) {
    OpenAccessories();
    EXPECT_EQ(m_store.PendingAccessoryRequests(), std::vector<int>{1}) << "tab 1 is chosen at opening";
    EXPECT_FALSE(At("Window/Continue").GetComponent<engine::ui::Button>()->Interactable());
    EXPECT_FALSE(At("Window/Sort").ActiveSelf());
    AnswerTab(1);
    EXPECT_EQ(ShownNames(), (std::vector<std::string>{"Biting pet", "Shrinking pet", "Zombie pet"}));
    Drag(Entry("Zombie pet").Object(), Slot(2).Object());
    EXPECT_TRUE(Slot(0).IsSelected()) << "a Pet dropped on the Bottom slot fills the Pet slot";
    EXPECT_FALSE(Slot(2).IsSelected());
    EXPECT_FALSE(Entry("Shrinking pet").IsDraggable()) << "the whole list is locked";
    EXPECT_TRUE(At("Window/Continue").GetComponent<engine::ui::Button>()->Interactable());
    Click(Slot(0).Object());
    EXPECT_TRUE(Entry("Shrinking pet").IsDraggable());
    EXPECT_FALSE(At("Window/Reset").GetComponent<engine::ui::Button>()->Interactable());

    Click(At("Window/Tabs/2"));
    EXPECT_EQ(m_store.PendingAccessoryRequests(), std::vector<int>{2});
    AnswerTab(2);
    EXPECT_EQ(ShownNames(), (std::vector<std::string>{"Duck hat", "Ink hat", "Speedy cap"}));
    EXPECT_EQ(m_picker->GetComponentInChildren<HandInfo>()->id_Category, 0) << "Top is the hand's first marker";
    Drag(Entry("Duck hat").Object(), Slot(1).Object());
    Click(At("Window/Continue"));
    ASSERT_TRUE(m_chosenAccessories.has_value());
    EXPECT_EQ(*m_chosenAccessories,
              (Model::AccessorySelection{std::nullopt, backend::StoreItemIdentifier(3, 2, 2), std::nullopt}));
}

} // namespace
} // namespace tournament::TournamentViewParts
