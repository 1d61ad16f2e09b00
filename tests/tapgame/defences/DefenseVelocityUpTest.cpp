/*
 * Checks how much faster a character runs under the speed-up defence, and which effect and sounds
 * go with it. The factor tests build a whole outfit of defences, let the game initialise them and
 * compare the speed the character ends up with. The other tests drive a manager of their own in a
 * fixed order: bundles written, assets preloaded, manager initialised, character created, then one
 * update that reaches the character. Sounds are judged by the names the fixture records as they
 * play.
 */
#include "tapgame/defences/DefenseVelocityUp.h"

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneObject.h"
#include "tapgame/defences/DefenseManager.h"
#include "tapgame/defences/DefenseTranslator.h"
#include "tests/tapgame/defences/DefenseTestSupport.h"

namespace tapgame::test {
namespace {

// The speed factor by the slots of the outfit that carry no defence; the SpeedUp sits on the top.
struct FactorCase {
    // Two empty slots give 1.8, one gives 1.4 and none gives 1.2.
    std::string_view m_name;
    DefenseType m_bottom{DefenseType::None};
    DefenseType m_pet{DefenseType::None};
    float m_factor{};
};

class DefenseVelocityUpFactorTest : public DefenseFixture, public testing::WithParamInterface<FactorCase> {};

TEST_P(DefenseVelocityUpFactorTest, TheFewerDefencesTheRivalWearsTheFasterItsPimbo) {
    const FactorCase& row = GetParam();
    // Translate returns null for None, so a None in the row leaves that slot of the manager empty.
    auto defenses = std::make_unique<DefenseManager>(DefenseTranslator::Translate(DefenseType::SpeedUp),
                                                     DefenseTranslator::Translate(row.m_bottom),
                                                     DefenseTranslator::Translate(row.m_pet));
    // Taken before the pointer is moved into the game. The move changes the owner and not the
    // object's address, so the reference stays good while the game lives.
    DefenseManager& manager = *defenses;
    // Without assets to wait for, the game initialises its defences at once.
    const std::unique_ptr<MainGameModel> game = NewMainGame(std::move(defenses));
    const auto* speedUp = dynamic_cast<const DefenseVelocityUp*>(manager.Defense(AccessoryType::Top));
    ASSERT_NE(speedUp, nullptr);
    ASSERT_TRUE(speedUp->Initialized());
    EXPECT_FLOAT_EQ(speedUp->SpeedModifier(), row.m_factor);

    const std::shared_ptr<MainGamePimboModel> character = GamePimbo(*game);
    // The character has to be in the game before this update, which is what brings the new speed
    // to it.
    manager.Update();
    EXPECT_FLOAT_EQ(character->BehaviourManager().Speed(), PimboBehaviourManager::BASE_SPEED * row.m_factor);
}

INSTANTIATE_TEST_SUITE_P(Table, DefenseVelocityUpFactorTest,
                         testing::Values(FactorCase{"Alone", DefenseType::None, DefenseType::None, 1.8f},
                                         FactorCase{"WithOneOther", DefenseType::Matrioshka, DefenseType::None, 1.4f},
                                         FactorCase{"WithTwoOthers", DefenseType::Matrioshka, DefenseType::Zombie,
                                                    1.2f}),
                         [](const auto& a_info) { return std::string(a_info.param.m_name); });

// A SpeedUp top alone, with its bundles shipped, over a game whose sounds play on the fixture's
// sources, switched on for one character of the game.
class DefenseVelocityUpTest : public DefenseFixture {
protected:
    // Each step relies on the one before: the preload reads the bundles just written, and the
    // update needs a character to work on.
    DefenseVelocityUpTest() {
        WriteBundle("geb_c3_s2_i2", {"speed_particles"}, {});
        WriteBundle("ab_c3_s2_i2", {},
                    {"Velocidad_whoosh_1", "Velocidad_whoosh_2", "Velocidad_whoosh_4", "Velocidad_whoosh_5"});
        BindSounds(*m_game);
        Preload(m_manager);
        m_manager.Initialize(*m_game);
        m_character = GamePimbo(*m_game);
        m_manager.Update();
    }

    [[nodiscard]] std::vector<std::string> Whooshes() const {
        std::vector<std::string> whooshes;
        // A search from the end that may start only at position 0 is a test for the prefix; the
        // order of play is kept.
        for (const std::string& sound : m_soundsPlayed)
            if (sound.rfind("Velocidad_whoosh_", 0) == 0) whooshes.push_back(sound);
        return whooshes;
    }

    std::unique_ptr<MainGameModel> m_game{NewMainGame()};
    DefenseManager m_manager{DefenseTranslator::Translate(DefenseType::SpeedUp), nullptr, nullptr};
    // Refers into m_manager, so it must stay declared after it.
    DefenseVelocityUp& m_speedUp{static_cast<DefenseVelocityUp&>(*m_manager.Defense(AccessoryType::Top))};
    std::shared_ptr<MainGamePimboModel> m_character;
};

TEST_F(DefenseVelocityUpTest, TheCharacterRunsFasterWrappedInTheSpeedEffect) {
    EXPECT_FLOAT_EQ(m_character->BehaviourManager().Speed(), 18.0f) << "alone in a game without other defences";
    const engine::SceneObject& object = m_character->Transform()->Object();
    int effects = 0;
    // Only direct children are looked at, and an instantiated prefab carries the suffix "(Clone)".
    // The sum shows that the effect is there once and not doubled.
    for (std::size_t child = 0; child < object.ChildCount(); ++child)
        effects += object.GetChild(child).Name() == "speed_particles(Clone)" ? 1 : 0;
    EXPECT_EQ(effects, 1);
}

TEST_F(DefenseVelocityUpTest, OneWhooshEachTimeTheCharacterSetsOffAfterStandingStill) {
    // A character of its own whose travel never runs, so that the test moves it.
    engine::tween::TweenEngine stillTweens;
    engine::Random random{3};
    PimboBehaviourManager stack{m_game->ARManager().GetCamera(), stillTweens, random};
    Pimbo& pimbo = NewPimbo(nullptr);
    {
        engine::LogCapture quiet; // the bare character warns that it has no model
        m_runtime.Step(FRAME);
    }
    stack.Initialize(pimbo);
    // A clone goes on this stack, so the behaviour the group hands out is not itself put to use
    // here.
    stack.Add(m_speedUp.BehaviourGroupHandedOut()->BehaviourList()[0]->CloneOnDuplicate());
    // Moves the character, runs one update and returns the total of whooshes so far, so each line
    // below is one frame and a rise of one is one new sound.
    const auto frameAt = [&](engine::Vector3 a_position) {
        pimbo.GetTransform().SetPosition(a_position);
        stack.Update();
        return Whooshes().size();
    };

    EXPECT_EQ(frameAt({0.0f, 0.0f, 6.0f}), 0u);
    EXPECT_EQ(frameAt({1.0f, 0.0f, 6.0f}), 0u) << "the first departure is silent";
    EXPECT_EQ(frameAt({1.0f, 0.0f, 6.0f}), 0u);
    // The character stood still in the frame before, so this move is a second departure and the
    // first to be heard.
    EXPECT_EQ(frameAt({2.0f, 0.0f, 6.0f}), 1u);
    EXPECT_EQ(frameAt({3.0f, 0.0f, 6.0f}), 1u) << "one whoosh per departure";
    EXPECT_EQ(frameAt({3.0f, 0.0f, 6.0f}), 1u);
    EXPECT_EQ(frameAt({3.0f, 0.0f, 6.0f}), 1u);
    // A move along y alone also counts as setting off.
    EXPECT_EQ(frameAt({3.0f, 1.0f, 6.0f}), 2u);

    // The source added last to the speaker is the one the whoosh played on; its pitch may vary by
    // a tenth either way.
    const engine::AudioSource* whoosh = m_speaker.GetComponents<engine::AudioSource>().back();
    EXPECT_GE(whoosh->Pitch(), 0.9f);
    EXPECT_LE(whoosh->Pitch(), 1.1f);
}

TEST_F(DefenseVelocityUpTest, TheFourWhooshesEachLandInAPlaceOfTheirOwn) {
    // With even odds among four clips, a hundred draws miss one of them about once in 10^12 runs,
    // so the set below can be compared exactly.
    for (int whoosh = 0; whoosh < 100; ++whoosh)
        m_speedUp.PlayRandomSound();
    const std::vector<std::string> whooshes = Whooshes();
    EXPECT_EQ(std::set<std::string>(whooshes.begin(), whooshes.end()),
              (std::set<std::string>{"Velocidad_whoosh_1", "Velocidad_whoosh_2", "Velocidad_whoosh_4",
                                     "Velocidad_whoosh_5"}));
}

} // namespace
} // namespace tapgame::test
