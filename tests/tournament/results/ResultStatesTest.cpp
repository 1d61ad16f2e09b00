// The older result screen's lost outcome on small fixtures: the chests' colour sets.
#include "tournament/results/ResultStates.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/AssetResolver.h"
#include "engine/core/Log.h"
#include "tests/tournament/support/TournamentPartScene.h"
#include "tournament/TournamentScreens.h"
#include "tournament/results/ResultGameAssets.h"

namespace tournament {
namespace {

class ResultStatesTest : public test::TournamentPartScene {
protected:
    ResultStatesTest() { RegisterTournamentScreens(); }

    // A lost state over a_chests chests of the shipped template and the first a_sets colour sets.
    StateLost LostState(int a_chests, int a_sets) {
        StateLost lost;
        // Chest and Components are filled side by side, so the same index means the same chest in
        // both.
        for (int chest = 0; chest < a_chests; ++chest) {
            engine::SceneObject& object = engine::Instantiate(*LoadTemplate("Presentation/Components/ResultChest"));
            lost.Chest.emplace_back(*object.GetComponent<ZVKResultChestUIComponent>());
            lost.Components.emplace_back(object);
        }
        // The folders count from 1 and the vector from 0: set 1 lands in ChestMaterials[0]. An
        // index in UsedChestMaterials is therefore one less than its folder's number.
        for (int set = 1; set <= a_sets; ++set) {
            const std::string folder = std::string(ResultGameAssets::CHESTS_FOLDER) + std::to_string(set) + "/";
            const auto material = [&folder](const char* a_part) {
                return engine::AssetResolver::Resolve<engine::Material>(folder + a_part);
            };
            // The braces fill the set by position, so this order has to match the fields: base,
            // edge, eye, pupil. A swap would still compile, as all four are materials.
            lost.ChestMaterials.push_back({material("Base"), material("Edge"), material("Eye"), material("Pupil")});
        }
        return lost;
    }
    // Reaches the material a chest's named child really renders with. Box and Lid are read at slot
    // 0; the Eye's renderer holds several materials, so its callers name the slot.
    [[nodiscard]] static engine::Material& Own(const engine::Ref<ZVKResultChestUIComponent>& a_chest,
                                               const char* a_part, std::size_t a_slot = 0) {
        return *a_chest.Get()->Object().Find(a_part)->GetComponent<engine::Renderer>()->GetMaterials()[a_slot];
    }
};

TEST_F(ResultStatesTest, EveryChestTakesADifferentSetOnBoxLidAndEye) {
    StateLost lost = LostState(3, 3);
    lost.ColorChests();
    ASSERT_EQ(lost.UsedChestMaterials.size(), 3u);
    // Sorted as a copy, since which chest gets which set is left open; only that 0, 1 and 2 are
    // each used once matters. The original must keep its order, because its position is the
    // chest's index.
    std::vector<std::size_t> used = lost.UsedChestMaterials;
    std::sort(used.begin(), used.end());
    EXPECT_EQ(used, (std::vector<std::size_t>{0, 1, 2}));
    for (std::size_t chest = 0; chest < lost.Chest.size(); ++chest) {
        // Goes from the chest to its set through the recorded index: if entry 0 holds 2, the first
        // chest must show the colours of ChestMaterials[2]. Colours are compared, not pointers, so
        // a chest may hold its own copies.
        const ChestMaterials& set = lost.ChestMaterials[lost.UsedChestMaterials[chest]];
        EXPECT_EQ(Own(lost.Chest[chest], "Box").GetMainColor(), set.BaseMat->GetMainColor());
        EXPECT_EQ(Own(lost.Chest[chest], "Lid").GetMainColor(), set.BaseMat->GetMainColor());
        EXPECT_EQ(Own(lost.Chest[chest], "Eye", ZVKResultChestUIComponent::EYE_SLOT).GetMainColor(),
                  set.EyeMat->GetMainColor());
        EXPECT_EQ(Own(lost.Chest[chest], "Eye", ZVKResultChestUIComponent::EDGE_SLOT).GetMainColor(),
                  set.EdgeMat->GetMainColor());
        EXPECT_EQ(Own(lost.Chest[chest], "Eye", ZVKResultChestUIComponent::PUPIL_SLOT).GetMainColor(),
                  set.PupilMat->GetMainColor());
    }
}

// Three chests with two sets cannot all differ. The whole colouring is then refused: no index is
// recorded and no chest is painted, not even the first two.
TEST_F(ResultStatesTest, TooFewSetsLogTheErrorAndLeaveTheChestsAsTheyAre) {
    StateLost lost = LostState(3, 2);
    // Copied by value before the call, so a later repaint could not change it. One sample serves
    // all chests, since they come from the same template.
    const engine::Color plain = Own(lost.Chest[0], "Box").GetMainColor();
    const engine::LogCapture log;
    lost.ColorChests();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, StateLost::TOO_FEW_MATERIALS_ERROR));
    EXPECT_TRUE(lost.UsedChestMaterials.empty());
    for (const engine::Ref<ZVKResultChestUIComponent>& chest : lost.Chest)
        EXPECT_EQ(Own(chest, "Box").GetMainColor(), plain);
}

} // namespace
} // namespace tournament
