/*
 * Checks that a hit on a character with the rubber-duck defence plays one of six squeaks and puffs
 * a short effect, and how pitch, cut-off and random choice behave. Sounds go through the fixture's
 * binding, which notes each clip's name and gives it a new audio source, so one squeak can be told
 * from the next. Tests reach the defence in two ways: through a hit on a character, or by calling
 * OnTap with a scale. The last tests cover missing assets and a behaviour copied to another
 * character.
 */
#include "tapgame/defences/DefenseRubberDuck.h"

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneObject.h"
#include "tapgame/defences/DefenseManager.h"
#include "tests/tapgame/defences/DefenseTestSupport.h"

namespace tapgame::test {
namespace {

// A rubber-duck top over a game whose sounds play on sources of the fixture, with its bundles shipped.
class DefenseRubberDuckTest : public DefenseFixture {
protected:
    // Preloading is left to StartWithACharacter, so a test can point the assets folder elsewhere
    // before anything is loaded.
    DefenseRubberDuckTest() {
        WriteBundle("geb_c3_s2_i3", {"duck_cap_tap"}, {});
        WriteBundle("ab_c3_s2_i3", {},
                    {"Pato_tap_1", "Pato_tap_2", "Pato_tap_3", "Pato_tap_4", "Pato_tap_5", "Pato_tap_6"});
        BindSounds(*m_game);
    }

    // Loads the assets, initialises the game's defences and switches the duck on for one character.
    std::shared_ptr<MainGamePimboModel> StartWithACharacter() {
        Preload(m_manager);
        m_manager.Initialize(*m_game);
        std::shared_ptr<MainGamePimboModel> character = GamePimbo(*m_game);
        // This single update hands the duck's behaviour to the character. It moves no time on.
        m_manager.Update();
        return character;
    }
    // The squeaks heard, leaving out the character's own tap sound.
    [[nodiscard]] std::vector<std::string> Squeaks() const {
        std::vector<std::string> squeaks;
        for (const std::string& sound : m_soundsPlayed)
            if (sound.rfind("Pato_tap_", 0) == 0) squeaks.push_back(sound);
        return squeaks;
    }
    // Counts direct children by the name that instances of the template carry, so an effect placed
    // elsewhere in the scene is not counted.
    [[nodiscard]] static int PuffsUnder(const MainGamePimboModel& a_character) {
        int puffs = 0;
        const engine::SceneObject& object = a_character.Transform()->Object();
        for (std::size_t child = 0; child < object.ChildCount(); ++child)
            puffs += object.GetChild(child).Name() == "duck_cap_tap(Clone)" ? 1 : 0;
        return puffs;
    }

    std::unique_ptr<MainGameModel> m_game{NewMainGame()};
    DefenseManager m_manager{std::make_unique<DefenseRubberDuck>(), nullptr, nullptr};
    DefenseRubberDuck& m_duck{static_cast<DefenseRubberDuck&>(*m_manager.Defense(AccessoryType::Top))};
};

// Combines the fixture with a parameter, so the same test runs once for each kind of damage.
class DefenseRubberDuckHitTest : public DefenseRubberDuckTest, public testing::WithParamInterface<DamageType> {};

TEST_P(DefenseRubberDuckHitTest, EveryHitSqueaksAndPuffsAnEffectThatClearsAfterTwoSeconds) {
    const std::shared_ptr<MainGamePimboModel> character = StartWithACharacter();
    ASSERT_TRUE(character->OnHit(GetParam()));
    EXPECT_EQ(Squeaks().size(), 1u);
    const engine::AudioSource* squeak = m_duck.LastSqueak();
    ASSERT_NE(squeak, nullptr);
    // At full scale the pitch is a random factor from 0.9 to 1.1. The volume has the same range.
    EXPECT_GE(squeak->Pitch(), 0.9f);
    EXPECT_LE(squeak->Pitch(), 1.1f);
    EXPECT_GE(squeak->Volume(), 0.9f);
    EXPECT_LE(squeak->Volume(), 1.1f);

    ASSERT_EQ(PuffsUnder(*character), 1);
    const engine::SceneObject* puff = engine::FindObject("duck_cap_tap(Clone)");
    ASSERT_NE(puff, nullptr);
    EXPECT_EQ(puff->GetTransform().Position(), character->Transform()->Position());
    // The empty step leaves the defences out, so the effect has to clear by the engine's frames
    // alone. The checks fall at 1.75 s and 2.25 s, on either side of its 2 s.
    Play(1.75f, [] {});
    EXPECT_EQ(PuffsUnder(*character), 1);
    Play(0.5f, [] {});
    EXPECT_EQ(PuffsUnder(*character), 0);
}

// The number of the enum value keeps the test names unique and within the letters, digits and
// underscores that GoogleTest accepts.
INSTANTIATE_TEST_SUITE_P(Table, DefenseRubberDuckHitTest,
                         testing::Values(DamageType::Regular, DamageType::Slash, DamageType::Explosive),
                         [](const auto& a_info) { return "Damage" + std::to_string(static_cast<int>(a_info.param)); });

TEST_F(DefenseRubberDuckTest, ASmallerCharacterSqueaksHigher) {
    StartWithACharacter();
    // The pitch is random, so it is sampled twenty times; a single tap could fall inside the range
    // by chance.
    for (int tap = 0; tap < 20; ++tap) {
        m_duck.OnTap(0.4f);
        const engine::AudioSource* squeak = m_duck.LastSqueak();
        ASSERT_NE(squeak, nullptr);
        // The factor is divided by the scale: 1 / 0.4 = 2.5, which gives pitches from 2.25 to
        // 2.75. The small margin allows for float rounding.
        EXPECT_GE(squeak->Pitch(), 2.5f * 0.9f - 1e-4f);
        EXPECT_LE(squeak->Pitch(), 2.5f * 1.1f + 1e-4f);
    }
}

TEST_F(DefenseRubberDuckTest, ANewSqueakCutsTheLastOneShort) {
    StartWithACharacter();
    m_duck.OnTap(1.0f);
    // The pointer is kept across the second tap. It stays a different source from the next one
    // because the sound binding adds a component for every clip.
    engine::AudioSource* first = m_duck.LastSqueak();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->IsPlaying());
    m_duck.OnTap(1.0f);
    EXPECT_FALSE(first->IsPlaying());
    ASSERT_NE(m_duck.LastSqueak(), first);
    EXPECT_TRUE(m_duck.LastSqueak()->IsPlaying());
}

TEST_F(DefenseRubberDuckTest, EachOfTheSixSqueaksLandsInAPlaceOfItsOwn) {
    StartWithACharacter();
    // With an even draw, the chance that a given squeak is missing after 200 taps is (5/6)^200,
    // about 1.5e-16, so the test does not fail by bad luck.
    for (int tap = 0; tap < 200; ++tap)
        m_duck.OnTap(1.0f);
    const std::vector<std::string> squeaks = Squeaks();
    EXPECT_EQ(squeaks.size(), 200u);
    // Comparing whole sets proves that all six were heard and that no other name with the same
    // prefix was.
    const std::set<std::string> heard(squeaks.begin(), squeaks.end());
    EXPECT_EQ(heard, (std::set<std::string>{"Pato_tap_1", "Pato_tap_2", "Pato_tap_3", "Pato_tap_4", "Pato_tap_5",
                                            "Pato_tap_6"}));
}

TEST_F(DefenseRubberDuckTest, AMissingBundleLeavesTheHitsSilentlyWithoutEffectAndNothingBreaks) {
    DefenseManager bare(std::make_unique<DefenseRubberDuck>(), nullptr, nullptr);
    // No bundle was written to this folder, so the requests of the second manager find nothing.
    // The root has to change before Preload, which still expects its query to end.
    engine::StreamingAssets::SetRoot(m_folder.Path() / "empty");
    {
        engine::LogCapture quiet;
        Preload(bare);
    }
    bare.Initialize(*m_game);
    const std::shared_ptr<MainGamePimboModel> character = GamePimbo(*m_game);
    bare.Update();
    // The hit itself still counts; what is lost is the squeak and the effect.
    EXPECT_TRUE(character->OnHit(DamageType::Regular));
    EXPECT_TRUE(Squeaks().empty());
    EXPECT_EQ(bare.Defense(AccessoryType::Top)->WhatDefense(), DefenseType::RubberDuck);
    EXPECT_EQ(PuffsUnder(*character), 0);
}

TEST_F(DefenseRubberDuckTest, ASplitCharactersCopyStillSqueaksButIsNoMemberOfTheGroup) {
    const std::shared_ptr<MainGamePimboModel> character = StartWithACharacter();
    // The copy is taken from the first character's behaviour, as a split would do. The group's
    // count stays at 1 because the copy is not added to it.
    const std::shared_ptr<IPimboBehaviour> copy =
        m_duck.BehaviourGroupHandedOut()->BehaviourList()[0]->CloneOnDuplicate();
    ASSERT_NE(dynamic_cast<RubberDuckBehaviour*>(copy.get()), nullptr);
    EXPECT_EQ(m_duck.BehaviourGroupHandedOut()->Count(), 1u);
    // The manager is not updated after this, so the one squeak and the one puff come from the copy
    // and not from a behaviour newly handed out.
    const std::shared_ptr<MainGamePimboModel> son = GamePimbo(*m_game);
    son->AddBehaviour(copy);
    EXPECT_TRUE(son->OnHit(DamageType::Regular));
    EXPECT_EQ(Squeaks().size(), 1u);
    EXPECT_EQ(PuffsUnder(*son), 1);
}

} // namespace
} // namespace tapgame::test
