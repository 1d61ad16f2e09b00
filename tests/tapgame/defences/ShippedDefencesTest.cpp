// The defences over the bundles the build ships: a rival's accessories bring every effect and sound their
// defences load, so a whole game runs without a missing asset.

#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "backend/dto/store/StoreItemIdentifier.h"
#include "engine/assets/StreamingAssets.h"
#include "engine/core/Log.h"
#include "frame/application/GameComponents.h"
#include "services/assetbundles/AssetBundleManager.h"
#include "tapgame/defences/DefenseBite.h"
#include "tapgame/defences/DefenseManager.h"
#include "tapgame/defences/DefenseTranslator.h"
#include "tapgame/defences/DefenseVelocityUp.h"
#include "tapgame/defences/IDefense.h"
#include "tapgame/pimbo/DressingManager.h"
#include "tapgame/powerups/PowerUpGroup.h"
#include "tests/support/BuildPaths.h"
#include "tests/support/InstalledPreferences.h"
#include "tests/tapgame/powerups/PowerUpGameSupport.h"

namespace tapgame::test {
namespace {

std::string Errors(const engine::LogCapture& a_log) {
    std::string errors;
    for (const engine::LogEntry& entry : a_log.Entries())
        if (entry.m_level == engine::LogLevel::Error) errors += entry.m_text + "\n";
    return errors;
}

class ShippedDefencesTest : public PowerUpGameFixture {
protected:
    // Past every defence's first switch-on: the latest, the shrink's, comes at 5 s and the matrioshka's at 5 s,
    // the zombie's at 8 s, the bite's at 9 s and the reverse's at 10 s.
    static constexpr double PLAYED = 20.0;

    ShippedDefencesTest() {
        frame::RegisterGameComponents();
        engine::StreamingAssets::SetRoot(PIMBO_STREAMING_ASSETS_DIR);
    }

    // Loads the game over these defences and plays it with one character, noting every error line on the way.
    std::string ErrorsOfAGameWith(std::unique_ptr<IDefenseManager> a_defenses) {
        const engine::LogCapture log;
        m_game = LoadedGame(PowerUpGroup(), std::move(a_defenses));
        m_character = Character(*m_game);
        m_game->GameState().SetValue(MainGameState::Game);
        PlayGame(*m_game, PLAYED);
        return Errors(log);
    }

    std::unique_ptr<MainGameModel> m_game;
    std::shared_ptr<MainGamePimboModel> m_character;

    // The hints count their showings per device.
    tests::InstalledPreferences m_preferences;
};

TEST_F(ShippedDefencesTest, ARivalInTheShippedAccessoriesLoadsTheirDefencesAssetsAndPlaysWithoutAMissingOne) {
    DressingManager dressing(std::make_unique<services::AssetBundleManager>(), PimboOutfit{});
    std::optional<PimboOutfit> outfit;
    dressing.LoadOutfit(backend::StoreItemIdentifier(3, 1, 3), backend::StoreItemIdentifier(3, 2, 2),
                        backend::StoreItemIdentifier(3, 3, 1),
                        [&outfit](const PimboOutfit& a_outfit) { outfit = a_outfit; });
    for (int frame = 0; frame < 100 && !outfit; ++frame)
        m_runtime.Step(FRAME);
    ASSERT_TRUE(outfit.has_value());
    auto defenses = std::make_unique<DefenseManager>(*outfit);
    const IDefenseManager::Slots& slots = defenses->Defenses();
    ASSERT_TRUE(slots[0] && slots[1] && slots[2]) << "each shipped accessory carries a defence";
    EXPECT_EQ(slots[0]->WhatDefense(), DefenseType::CompoundShield);
    EXPECT_EQ(slots[1]->WhatDefense(), DefenseType::SpeedUp);
    EXPECT_EQ(slots[2]->WhatDefense(), DefenseType::Bite);

    EXPECT_EQ(ErrorsOfAGameWith(std::move(defenses)), "");
    EXPECT_NE(ActiveScene().FindObject("speed_particles(Clone)"), nullptr) << "the speed-up dresses its characters";
    // The clips that were missing: the pet's bites and the speed-up's whooshes, from their accessories' sound
    // bundles.
    const IDefenseManager::Slots& played = m_game->DefenseManager()->Defenses();
    for (int bite = 0; bite < 4; ++bite)
        static_cast<const DefenseBite&>(*played[2]).PlaySound(BiteState::Biting, bite);
    EXPECT_EQ(Heard("Bite_Bite_"), 4);
    static_cast<DefenseVelocityUp&>(*played[1]).PlayRandomSound();
    EXPECT_EQ(Heard("Velocidad_whoosh_"), 1);
}

struct DefencesCase {
    const char* m_name{};
    DefenseType m_top{};
    DefenseType m_bottom{};
    DefenseType m_pet{};
};

void PrintTo(const DefencesCase& a_case, std::ostream* a_out) {
    *a_out << a_case.m_name;
}

class ShippedDefenceSetsTest : public ShippedDefencesTest, public testing::WithParamInterface<DefencesCase> {};

TEST_P(ShippedDefenceSetsTest, LoadAndPlayWithoutAMissingAsset) {
    const DefencesCase& row = GetParam();
    EXPECT_EQ(ErrorsOfAGameWith(std::make_unique<DefenseManager>(DefenseTranslator::Translate(row.m_top),
                                                                 DefenseTranslator::Translate(row.m_bottom),
                                                                 DefenseTranslator::Translate(row.m_pet))),
              "");
}

INSTANTIATE_TEST_SUITE_P(Table, ShippedDefenceSetsTest,
                         testing::Values(DefencesCase{"ShieldSpeedUpBite", DefenseType::CompoundShield,
                                                      DefenseType::SpeedUp, DefenseType::Bite},
                                         DefencesCase{"DuckMatrioshkaZombie", DefenseType::RubberDuck,
                                                      DefenseType::Matrioshka, DefenseType::Zombie},
                                         DefencesCase{"ZigZagReverseShrink", DefenseType::ZigZag, DefenseType::Reverse,
                                                      DefenseType::Shrink}),
                         [](const auto& a_info) { return std::string(a_info.param.m_name); });

} // namespace
} // namespace tapgame::test
