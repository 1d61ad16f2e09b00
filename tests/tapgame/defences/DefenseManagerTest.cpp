/*
 * Checks how DefenseManager fills its three slots, top, bottom and pet, and passes the game's
 * calls on to them. Some tests build it from an outfit and read which defence each accessory gave;
 * others hand it recording defences and compare the calls noted. The recording defences and
 * behaviours write into one list owned by the fixture, which Take empties between checks. That
 * list must outlive all its writers.
 */
#include "tapgame/defences/DefenseManager.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "services/assetbundles/AssetBundleManager.h"
#include "tapgame/pimbo/BehaviourGroup.h"
#include "tests/tapgame/defences/DefenseTestSupport.h"

namespace tapgame::test {
namespace {

// A defence that notes what the game asks of it as "name.Call", and hands out a group on demand.
class RecordingDefense final : public Defense {
public:
    // Keeps a reference to the caller's list, which therefore has to live longer than this
    // defence.
    RecordingDefense(Calls& a_calls, std::string a_name) : m_calls(a_calls), m_name(std::move(a_name)) {}

    [[nodiscard]] DefenseType WhatDefense() const override { return DefenseType::RubberDuck; }
    services::AssetBundleQuery& PreloadNeededAssets(services::AssetBundleQuery& a_query) override {
        Record("Preload");
        return a_query;
    }
    void Update() override { Record("Update"); }
    void KillAndRestart() override { Record("KillAndRestart"); }
    // Makes the base class's behaviour change callable from a test, which otherwise could not
    // trigger it.
    void HandOut(IBehaviourGroup& a_group) const { ChangeBehaviour(a_group); }
    [[nodiscard]] MainGameModel* Game() const { return GetMainGameModel(); }

protected:
    // The hook that the base class runs from Initialize, so its entry shows that the manager's
    // call arrived.
    void Initialization(MainGameModel& /*a_mainGameModel*/) override { Record("Initialize"); }

private:
    void Record(const std::string& a_call) { m_calls.push_back(m_name + "." + a_call); }

    Calls& m_calls;
    std::string m_name;
};

class DefenseManagerTest : public DefenseFixture {
protected:
    // The characters' recording behaviours write into m_calls as they go, so they go before it.
    ~DefenseManagerTest() override {
        // The characters would otherwise last until the base fixture goes, after m_calls is
        // destroyed. Inactive ones are included because they can hold recording behaviours too,
        // and they are destroyed at once since no further frame is played.
        for (Pimbo* pimbo : engine::FindObjectsOfType<Pimbo>(engine::IncludeInactive::Yes))
            engine::DestroyImmediate(pimbo->Object());
    }

    std::unique_ptr<RecordingDefense> Make(const std::string& a_name) {
        return std::make_unique<RecordingDefense>(m_calls, a_name);
    }
    // Hands over the calls noted so far and leaves the list empty, so each comparison sees only
    // what happened since the last one.
    Calls Take() { return std::exchange(m_calls, {}); }
    template <typename Part> static OutfitAsset<Part> Carrying(DefenseType a_type) {
        return Accessory<Part>("Carrier", [a_type](Part& a_part) { a_part.SetDefenseType(a_type); });
    }

    Calls m_calls;
    std::unique_ptr<MainGameModel> m_game{NewMainGame()};
};

TEST_F(DefenseManagerTest, AnOutfitWithOnlyAPetGivesThePetSlotItsDefence) {
    const DefenseManager manager(PimboOutfit({}, {}, Carrying<OutfitPet>(DefenseType::Zombie)));
    std::vector<DefenseType> slots;
    // The manager yields all three slots, empty ones as null pointers, which are written down as
    // None so that the position in the list still tells the slot.
    for (const std::unique_ptr<IDefense>& defense : manager)
        slots.push_back(defense ? defense->WhatDefense() : DefenseType::None);
    EXPECT_EQ(slots, (std::vector<DefenseType>{DefenseType::None, DefenseType::None, DefenseType::Zombie}));
    EXPECT_EQ(manager.Defense(AccessoryType::Pet), manager.Defenses()[2].get());
}

TEST_F(DefenseManagerTest, EachWornAccessoryGivesItsOwnSlotAndNoneLeavesItEmpty) {
    const DefenseManager manager(PimboOutfit(Carrying<OutfitTop>(DefenseType::CompoundShield),
                                             Carrying<OutfitBottom>(DefenseType::None),
                                             Carrying<OutfitPet>(DefenseType::Bite)));
    ASSERT_NE(manager.Defense(AccessoryType::Top), nullptr);
    EXPECT_EQ(manager.Defense(AccessoryType::Top)->WhatDefense(), DefenseType::CompoundShield);
    EXPECT_EQ(manager.Defense(AccessoryType::Bottom), nullptr);
    ASSERT_NE(manager.Defense(AccessoryType::Pet), nullptr);
    EXPECT_EQ(manager.Defense(AccessoryType::Pet)->WhatDefense(), DefenseType::Bite);
}

TEST_F(DefenseManagerTest, AnAccessoryWithADefenceUnknownToThisVersionLeavesOnlyItsSlotEmpty) {
    // The id 12 is cast to the enumeration without having a defence behind it. Asking the
    // accessory itself throws, whereas building the manager must not: it warns, leaves that slot
    // null and still fills the pet's.
    const PimboOutfit outfit({}, Carrying<OutfitBottom>(static_cast<DefenseType>(12)),
                             Carrying<OutfitPet>(DefenseType::Shrink));
    EXPECT_THROW((void)outfit.Bottom()->GetDefense(), std::out_of_range);
    // Capture starts after the direct call above, so the warning found below comes from building
    // the manager.
    engine::LogCapture log;
    const DefenseManager manager(outfit);
    EXPECT_EQ(manager.Defense(AccessoryType::Bottom), nullptr);
    ASSERT_NE(manager.Defense(AccessoryType::Pet), nullptr);
    EXPECT_EQ(manager.Defense(AccessoryType::Pet)->WhatDefense(), DefenseType::Shrink);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "carries defence id 12, unknown to this version of the game"));
}

TEST_F(DefenseManagerTest, VisitsThePresentSlotsInTheOrderTopBottomPet) {
    auto topDefense = Make("Top");
    auto petDefense = Make("Pet");
    // Taken before the move. Moving a unique_ptr passes on ownership but leaves the object where
    // it is, so the references stay good for as long as the manager lives.
    const RecordingDefense& top = *topDefense;
    const RecordingDefense& pet = *petDefense;
    DefenseManager manager(std::move(topDefense), nullptr, std::move(petDefense));

    manager.Update();
    EXPECT_EQ(Take(), (Calls{"Top.Update", "Pet.Update"})) << "the manager does not hold a defence's own rule";

    services::AssetBundleManager loader;
    const std::shared_ptr<services::AssetBundleQuery> started = loader.LoadUncoordinated([] {});
    // The same query has to come back, not a copy, as it is passed from one defence to the next.
    EXPECT_EQ(&manager.PreloadNeededAssets(*started), started.get());
    EXPECT_EQ(Take(), (Calls{"Top.Preload", "Pet.Preload"}));

    manager.Initialize(*m_game);
    EXPECT_EQ(Take(), (Calls{"Top.Initialize", "Pet.Initialize"}));
    EXPECT_TRUE(top.Initialized());
    EXPECT_EQ(top.Type(), AccessoryType::Top);
    EXPECT_EQ(pet.Type(), AccessoryType::Pet);
    EXPECT_EQ(pet.Game(), m_game.get());
}

TEST_F(DefenseManagerTest, ABehaviourGroupHandedOutReachesEveryLiveCharacterOnce) {
    auto shrinkDefense = Make("Shrink");
    RecordingDefense& shrink = *shrinkDefense;
    DefenseManager manager(nullptr, nullptr, std::move(shrinkDefense));
    const std::shared_ptr<MainGamePimboModel> first = GamePimbo(*m_game);
    const std::shared_ptr<MainGamePimboModel> second = GamePimbo(*m_game);
    // Each behaviour is named after the length of the call list at its creation. The list is empty
    // after Take, so the first is Small0; its OnAdd is noted, the length becomes 1 and the second
    // is Small1.
    BehaviourGroup<RecordingBehaviour> group(
        [this] { return std::make_shared<RecordingBehaviour>(m_calls, "Small" + std::to_string(m_calls.size())); });

    shrink.HandOut(group);
    EXPECT_EQ(group.Count(), 0u) << "nothing is bound before the game initialises the defences";

    manager.Initialize(*m_game);
    // Drops the entry that Initialize noted, without which the numbering would start at 1.
    Take();
    shrink.HandOut(group);
    EXPECT_EQ(group.Count(), 2u);
    EXPECT_EQ(Take(), (Calls{"Small0.OnAdd", "Small1.OnAdd"}));
    EXPECT_EQ(first->PrintBehaviour(), " RegularBehaviour RecordingBehaviour");
    EXPECT_EQ(second->PrintBehaviour(), " RegularBehaviour RecordingBehaviour");
}

} // namespace
} // namespace tapgame::test
