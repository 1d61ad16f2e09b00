// The defences over the bundles the build ships: a rival's accessories bring every effect and sound their
// defences load, so a whole game runs without a missing asset.

#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "backend/dto/store/StoreItemIdentifier.h"
#include "engine/assets/StreamingAssets.h"
#include "engine/render/Texture2D.h"
#include "engine/core/Log.h"
#include "frame/application/GameComponents.h"
#include "services/assetbundles/AssetBundleManager.h"
#include "tapgame/defences/DefenseBite.h"
#include "tapgame/defences/DefenseInk.h"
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

// Keeps the error lines alone, one per row. An empty result means there were none, and comparing
// it with "" makes a failing test print the errors themselves.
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

    // Both must be done before a game or an outfit is loaded: the first makes the component types
    // known, the second points loading at the build's own bundles.
    ShippedDefencesTest() {
        frame::RegisterGameComponents();
        engine::StreamingAssets::SetRoot(PIMBO_STREAMING_ASSETS_DIR);
    }

    // Loads the game over these defences and plays it with one character, noting every error line on the way.
    std::string ErrorsOfAGameWith(std::unique_ptr<IDefenseManager> a_defenses) {
        // Opened before the game is loaded, so errors from loading count as well as those from
        // play.
        const engine::LogCapture log;
        // Game and character are kept in members so that a test can go on examining them after
        // this returns.
        m_game = LoadedGame(PowerUpGroup(), std::move(a_defenses));
        m_character = Character(*m_game);
        m_game->GameState().SetValue(MainGameState::Game);
        PlayGame(*m_game, PLAYED);
        return Errors(log);
    }

    // The defences of a rival dressed in these shipped accessories, as its outfit loads them from the bundles.
    std::unique_ptr<DefenseManager> DefensesOfARivalIn(backend::StoreItemIdentifier a_pet,
                                                       backend::StoreItemIdentifier a_top,
                                                       backend::StoreItemIdentifier a_bottom) {
        DressingManager dressing(std::make_unique<services::AssetBundleManager>(), PimboOutfit{});
        // Optional, so that an outfit that has not arrived can be told from an empty one.
        std::optional<PimboOutfit> outfit;
        // The order here is pet, top, bottom, while DefenseManager takes its three defences as
        // top, bottom, pet. The identifiers share one type, so the compiler does not notice a
        // swap.
        dressing.LoadOutfit(a_pet, a_top, a_bottom, [&outfit](const PimboOutfit& a_outfit) { outfit = a_outfit; });
        // The outfit may arrive some frames later. The limit of 100 makes a load that never
        // answers fail the check below and not hang the test.
        for (int frame = 0; frame < 100 && !outfit; ++frame)
            m_runtime.Step(FRAME);
        EXPECT_TRUE(outfit.has_value());
        // Falls back to an empty outfit, so a failed load is reported by the check above without
        // value() throwing on top of it.
        return std::make_unique<DefenseManager>(outfit.value_or(PimboOutfit{}));
    }

    std::unique_ptr<MainGameModel> m_game;
    std::shared_ptr<MainGamePimboModel> m_character;

    // The hints count their showings per device.
    tests::InstalledPreferences m_preferences;
};

TEST_F(ShippedDefencesTest, ARivalInTheShippedAccessoriesLoadsTheirDefencesAssetsAndPlaysWithoutAMissingOne) {
    std::unique_ptr<DefenseManager> defenses =
        DefensesOfARivalIn(backend::StoreItemIdentifier(3, 1, 3), backend::StoreItemIdentifier(3, 2, 2),
                           backend::StoreItemIdentifier(3, 3, 1));
    const IDefenseManager::Slots& slots = defenses->Defenses();
    // Checked with ASSERT because the lines below dereference all three slots.
    ASSERT_TRUE(slots[0] && slots[1] && slots[2]) << "each shipped accessory carries a defence";
    EXPECT_EQ(slots[0]->WhatDefense(), DefenseType::CompoundShield);
    EXPECT_EQ(slots[1]->WhatDefense(), DefenseType::SpeedUp);
    EXPECT_EQ(slots[2]->WhatDefense(), DefenseType::Bite);

    // Hands the manager over to the game; the local pointer is null from here on, so later checks
    // reach the defences through m_game.
    EXPECT_EQ(ErrorsOfAGameWith(std::move(defenses)), "");
    EXPECT_NE(ActiveScene().FindObject("speed_particles(Clone)"), nullptr) << "the speed-up dresses its characters";
    // The clips that were missing: the pet's bites and the speed-up's whooshes, from their accessories' sound
    // bundles.
    const IDefenseManager::Slots& played = m_game->DefenseManager()->Defenses();
    // Each of the four variants is played once. The total of exactly four also means that no bite
    // was heard in the 20 s of play before.
    for (int bite = 0; bite < 4; ++bite)
        static_cast<const DefenseBite&>(*played[2]).PlaySound(BiteState::Biting, bite);
    EXPECT_EQ(Heard("Bite_Bite_"), 4);
    static_cast<DefenseVelocityUp&>(*played[1]).PlayRandomSound();
    EXPECT_EQ(Heard("Velocidad_whoosh_"), 1);
}

TEST_F(ShippedDefencesTest, ARivalInTheInkBottomSplashesTheShippedInkThatRubsOffWithoutAMissingAsset) {
    std::unique_ptr<DefenseManager> defenses =
        DefensesOfARivalIn(backend::StoreItemIdentifier(3, 1, 1), backend::StoreItemIdentifier(3, 2, 1),
                           backend::StoreItemIdentifier(3, 3, 3));
    ASSERT_TRUE(defenses->Defenses()[1]);
    ASSERT_EQ(defenses->Defenses()[1]->WhatDefense(), DefenseType::Ink) << "the ink accessory carries the ink";

    const engine::LogCapture log;
    EXPECT_EQ(ErrorsOfAGameWith(std::move(defenses)), "");
    // Looks at lines of every level for the bundle's name, where Errors keeps only those logged as
    // errors.
    for (const engine::LogEntry& entry : log.Entries())
        EXPECT_EQ(entry.m_text.find("geb_c3_s3_i3"), std::string::npos) << entry.m_text;
    const auto& ink = static_cast<const DefenseInk&>(*m_game->DefenseManager()->Defenses()[1]);
    ASSERT_NE(ink.InkPlane(), nullptr) << "the first splash came at 10 s";
    // The ink first comes at 10 s and then every 25 s, so one splash fits into the 20 s played.
    EXPECT_EQ(Heard("Tinta_Splash"), 1);
    // Every shipped picture inks the middle of the view.
    constexpr int MIDDLE_X = DefenseInk::WIDTH / 2;
    constexpr int MIDDLE_Y = DefenseInk::HEIGHT / 2;
    // Ink is read from the red channel: above 0.5 counts as inked, and a cleared pixel is opaque
    // black.
    EXPECT_GT(ink.Mask()->GetPixel(MIDDLE_X, MIDDLE_Y).r, 0.5f);

    // Touches are given in screen pixels, so the middle of the view is converted first; it is the
    // same point as the middle of the mask checked above.
    const engine::Vector3 middle = m_game->ARManager().GetCamera()->ViewportToScreenPoint({0.5f, 0.5f, 0.0f});
    Script().Press(0, {middle.x, middle.y});
    // The finger rests for two game frames and is lifted before a third, after which the sound and
    // the mask are checked.
    PlayGame(*m_game, 2 * GAME_FRAME);
    Script().Release(0);
    PlayGame(*m_game, GAME_FRAME);
    EXPECT_EQ(Heard("Clean"), 1) << "the brush rubs with a cleaning sound";
    EXPECT_EQ(ink.Mask()->GetPixel(MIDDLE_X, MIDDLE_Y), (engine::Color{0.0f, 0.0f, 0.0f, 1.0f}))
        << "the shipped brush clears under the finger";
}

// The fields follow the order of DefenseManager's constructor: top, bottom, pet.
struct DefencesCase {
    const char* m_name{};
    DefenseType m_top{};
    DefenseType m_bottom{};
    DefenseType m_pet{};
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// DefencesCase. Failures then show the case's name and not its raw bytes.
void PrintTo(const DefencesCase& a_case, std::ostream* a_out) {
    *a_out << a_case.m_name;
}

class ShippedDefenceSetsTest : public ShippedDefencesTest, public testing::WithParamInterface<DefencesCase> {};

TEST_P(ShippedDefenceSetsTest, LoadAndPlayWithoutAMissingAsset) {
    const DefencesCase& row = GetParam();
    // The defences are made straight from their types, with no outfit loaded for them, so this
    // shows that they find their shipped assets by themselves.
    EXPECT_EQ(ErrorsOfAGameWith(std::make_unique<DefenseManager>(DefenseTranslator::Translate(row.m_top),
                                                                 DefenseTranslator::Translate(row.m_bottom),
                                                                 DefenseTranslator::Translate(row.m_pet))),
              "");
}

// The three sets cover nine defences, each once; ink is left to the test above. The latest first
// activation among them is the reverse's at 10 s, well inside the 20 s played.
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
