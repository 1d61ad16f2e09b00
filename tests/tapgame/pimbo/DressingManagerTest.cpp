/*
 * Loads accessories out of asset bundles and checks the outfit handed to a callback. The fixture
 * writes its bundles anew for each test, and m_dressing then loads from them by store identifier,
 * by bundle and asset name, or by query. Keep() supplies the callback, which stores the outfit in
 * m_loaded and raises m_deliveries. Answers to a load that names a piece arrive while
 * StepUntilAnswered() runs, so a test steps first, asserts the delivery count, and only then reads
 * m_loaded.
 */
#include "tapgame/pimbo/DressingManager.h"

#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "engine/assets/BundleWriter.h"
#include "engine/core/Log.h"
#include "services/assetbundles/AssetBundleManager.h"
#include "services/assetbundles/AssetBundleQuery.h"
#include "tapgame/pimbo/PimboComponents.h"
#include "tests/services/assetbundles/AssetBundleTestSupport.h"

namespace tapgame {
namespace {

using backend::StoreItemIdentifier;

// The numbers lead to a bundle and an asset: {3, 2, 15} is asset sa_c3_s2_i15 in bundle sb_c3_s2.
// The second number therefore has to match the bundle that the fixture writes for that slot.
const StoreItemIdentifier CAP{3, 2, 15};
const StoreItemIdentifier SKIRT{3, 3, 4};
const StoreItemIdentifier CAT{3, 1, 2};

// The sub-category bundles of tops, bottoms and pets, each with one accessory of its slot; the tops'
// bundle also has a model that carries no outfit part.
class DressingManagerTest : public services::test::AssetBundleServiceFixture {
protected:
    DressingManagerTest() {
        RegisterPimboComponents();
        WriteAccessory(
            "sb_c3_s2", "sa_c3_s2_i15",
            R"({"components": [{"type": "OutfitTop", "fields": {"HatType": "Hat", "CustomEars": true, "m_type": "Bite"}}]})",
            Extra{"sa_c3_s2_i16", R"({"components": [{"type": "SphereCollider"}]})"});
        WriteAccessory("sb_c3_s3", "sa_c3_s3_i4",
                       R"({"components": [{"type": "OutfitBottom", "fields": {"CustomMouth": true}}]})");
        WriteAccessory("sb_c3_s1", "sa_c3_s1_i2",
                       R"({"components": [{"type": "OutfitPet", "fields": {"m_type": 4}}]})");
    }

    // A second asset for the same bundle, used for the model that has only a collider.
    struct Extra {
        std::string m_name;
        std::string m_description;
    };
    // Builds a bundle in memory with one or two templates and stores it under its own name, the
    // name by which a load asks for it.
    void WriteAccessory(const std::string& a_bundle, const std::string& a_asset, std::string_view a_description,
                        std::optional<Extra> a_extra = std::nullopt) {
        engine::BundleWriter writer(a_bundle);
        writer.Add(a_asset, engine::AssetKind::Template, engine::test::Bytes(a_description));
        if (a_extra)
            writer.Add(a_extra->m_name, engine::AssetKind::Template, engine::test::Bytes(a_extra->m_description));
        WriteBundle(a_bundle, writer.Build());
    }
    // The callback captures the fixture, so it must not run after the test has ended. Counting
    // deliveries tells an empty outfit that was delivered from no delivery at all.
    IDressingManager::OnLoaded Keep() {
        return [this](const PimboOutfit& a_outfit) {
            m_loaded = a_outfit;
            ++m_deliveries;
        };
    }

    DressingManager m_dressing{std::make_unique<services::AssetBundleManager>(), std::nullopt};
    // Empty until the first delivery; a later delivery replaces the whole outfit.
    std::optional<PimboOutfit> m_loaded;
    int m_deliveries{};
};

TEST_F(DressingManagerTest, LoadsTheOutfitOfThreeIdentifiersGivenPetFirst) {
    // The pet comes first, then the top, then the bottom; swapping arguments would look for a part
    // in the wrong slot.
    m_dressing.LoadOutfit(CAT, CAP, SKIRT, Keep());
    EXPECT_EQ(m_deliveries, 0);
    StepUntilAnswered();
    ASSERT_EQ(m_deliveries, 1);
    ASSERT_TRUE(m_loaded->Top());
    EXPECT_EQ(m_loaded->Top()->HatType(), OutfitTop::Type::Hat);
    EXPECT_TRUE(m_loaded->Top()->CustomEars());
    EXPECT_EQ(m_loaded->Top()->GetDefenseType(), DefenseType::Bite);
    ASSERT_TRUE(m_loaded->Bottom());
    EXPECT_TRUE(m_loaded->Bottom()->CustomMouth());
    ASSERT_TRUE(m_loaded->Pet());
    // The pet's description gives m_type as the number 4 while the top's gives the name "Bite", so
    // both spellings of an enum field are covered.
    EXPECT_EQ(m_loaded->Pet()->GetDefenseType(), DefenseType::CompoundShield);
}

TEST_F(DressingManagerTest, LoadsOnlyTheSlotsGivenAndDeliversAnEmptyOutfitAtOnce) {
    m_dressing.LoadOutfit(IDressingManager::Item{}, IDressingManager::Item{}, SKIRT, Keep());
    StepUntilAnswered();
    ASSERT_EQ(m_deliveries, 1);
    EXPECT_FALSE(m_loaded->Top());
    EXPECT_TRUE(m_loaded->Bottom());
    EXPECT_FALSE(m_loaded->Pet());

    // With nothing to fetch the callback runs inside the call, so no step is needed and the count
    // goes from 1 to 2. The skirt of the first load is gone from the new outfit.
    m_dressing.LoadOutfit(IDressingManager::Item{}, IDressingManager::Item{}, IDressingManager::Item{}, Keep());
    EXPECT_EQ(m_deliveries, 2);
    EXPECT_FALSE(m_loaded->Bottom());
}

TEST_F(DressingManagerTest, AModelWithoutThePartOfItsSlotLeavesTheSlotEmpty) {
    // The asset exists and loads, but its only component is a collider. The load still answers
    // once, with no top.
    m_dressing.LoadOutfit(AssetBundleTuple("sb_c3_s2", "sa_c3_s2_i16"), std::nullopt, std::nullopt, Keep());
    StepUntilAnswered();
    ASSERT_EQ(m_deliveries, 1);
    EXPECT_FALSE(m_loaded->Top());
}

TEST_F(DressingManagerTest, TheQueryWaitsForItsStartAndAPieceThatCannotBeHadLeavesItsSlotEmpty) {
    const auto query = m_dressing.LoadOutfitQuery(CAP.AsQuery(), std::nullopt, std::nullopt, Keep());
    // Stepping alone must not deliver, as the query has not been started. Start() then delivers
    // before it returns.
    StepUntilAnswered();
    EXPECT_EQ(m_deliveries, 0);
    query->Start();
    EXPECT_EQ(m_deliveries, 1);

    engine::LogCapture log;
    // The fixture writes no bundle sb_c3_s9, so this piece cannot be loaded. The callback still
    // runs, which keeps a caller from waiting forever.
    m_dressing.LoadOutfit(AssetBundleTuple("sb_c3_s9", "sa_c3_s9_i1"), std::nullopt, std::nullopt, Keep());
    StepUntilAnswered();
    ASSERT_EQ(m_deliveries, 2);
    EXPECT_FALSE(m_loaded->Top());
}

TEST_F(DressingManagerTest, TheMainOutfitIsWhatItWasGiven) {
    EXPECT_EQ(m_dressing.MainOutfit(), nullptr);
    m_dressing.LoadOutfit(IDressingManager::Item{}, CAP, IDressingManager::Item{}, Keep());
    StepUntilAnswered();
    m_dressing.SetMainOutfit(*m_loaded);
    ASSERT_NE(m_dressing.MainOutfit(), nullptr);
    // Compares addresses, so the main outfit must refer to the same loaded top and not to an equal
    // copy.
    EXPECT_EQ(m_dressing.MainOutfit()->Top().Get(), m_loaded->Top().Get());
}

} // namespace
} // namespace tapgame
