/*
 * Follows the zombie defence from its activation to its end: characters change outfit, bite for
 * points, growl out of sight and chase points of the view. Most tests place characters, play to
 * the first activation and then freeze the world. Sight, teeth and growls go on in real time while
 * positions and the defence's own duration stand still. A test then moves a character in front of
 * the camera or behind it and plays a short while so that the zombie can notice. The hint tests
 * also set a stored counter, which must be done before the activation that reads it.
 */
#include "tapgame/defences/DefenseZombie.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/storage/Preferences.h"
#include "frame/reactive/Listener.h"
#include "support/InstalledPreferences.h"
#include "tapgame/defences/DefenseComponents.h"
#include "tapgame/defences/DefenseManager.h"
#include "tapgame/defences/TeethBiting.h"
#include "tapgame/defences/ViewportRing.h"
#include "tests/tapgame/defences/DefenseTestSupport.h"

namespace tapgame::test {
namespace {

// A prefab is described by the components it carries. Those marked EMPTY need only exist under
// their name, while the teeth need a TeethBiting for ZombieBehaviour::Teeth to return.
constexpr std::string_view ZOMBIE_TOP = R"({"components": [{"type": "OutfitTop"}]})";
constexpr std::string_view ZOMBIE_BOTTOM = R"({"components": [{"type": "OutfitBottom"}]})";
constexpr std::string_view TEETH = R"({"components": [{"type": "TeethBiting"}]})";
constexpr std::string_view EMPTY = R"({"components": []})";

// A zombie pet over a game whose view is open and whose sounds play on sources of the fixture, with
// its bundles shipped.
class DefenseZombieTest : public DefenseFixture {
protected:
    // The component types are registered before anything is loaded, because the prefabs name them
    // by text. The bundles must be written before the preload, and the preload done before the
    // manager is initialised.
    DefenseZombieTest() {
        RegisterDefenseComponents();
        WriteBundleOf("geb_c3_s1_i1",
                      {{"gea_zombie_top", ZOMBIE_TOP},
                       {"gea_zombie_bottom", ZOMBIE_BOTTOM},
                       {"PS_Zombie_Activation", EMPTY},
                       {"PS_Zombie_Idle", EMPTY},
                       {"Zombie_Damage_Canvas", EMPTY},
                       {"gea_zombie_teeth_biting", TEETH},
                       {"gea_info_dont_look_at_zombie", EMPTY}},
                      {"Zombie_atacar_1", "Zombie_atacar_2", "Zombie_atacar_3", "Zombie_atacar_4", "Zombie_atacar_5",
                       "Zombie_atacar_6", "Zombie_atacar_7", "Zombie_atacar_8", "Zombie_atacar_9",
                       "Zombie_zombieficacion"});
        WriteBundle("ab_c3_s1_i1", {}, {"Zombie_idle_1", "Zombie_idle_2", "Zombie_idle_3"});
        BindSounds(*m_game);
        // Gives the game its view object, under which the hint is later expected to hang.
        m_game->SetTransform(m_view3D.GetTransform());
        Preload(m_manager);
        m_manager.Initialize(*m_game);
    }

    // A character of the game standing at a world position.
    std::shared_ptr<MainGamePimboModel> CharacterAt(engine::Vector3 a_position) {
        std::shared_ptr<MainGamePimboModel> character = GamePimbo(*m_game);
        character->Transform()->SetPosition(a_position);
        return character;
    }
    // Plays until the zombies come (8 s of play), then freezes the world so that they stay where they are
    // while the real clock runs on.
    void ActivateAndFreeze() {
        // Play must run at normal speed up to here, since the activation is timed in game time;
        // freezing any earlier would keep the zombies from coming.
        PlayDefences(m_manager, DefenseZombie::FIRST_ACTIVATION);
        ASSERT_TRUE(m_zombie.Active());
        MainGameModel::SetSlowdownSpeed(0.0f);
    }
    void PlayFrozen(float a_seconds) { PlayDefences(m_manager, a_seconds); }
    // Takes the first zombie of the list; at() throws when there is none, so call it after an
    // activation.
    [[nodiscard]] ZombieBehaviour& OnlyZombie() const { return *m_zombie.Zombies().List().at(0); }

    tests::InstalledPreferences m_preferences;
    engine::SceneObject& m_view3D{ActiveScene().CreateObject("MainGameView")};
    // The rival's outfit: a crown and the zombie pet.
    const OutfitAsset<OutfitTop> m_crown{Top("Crown", OutfitTop::Type::Hat, false, false)};
    // The crown is declared above because this initialiser reads it. The game's own defences are
    // left null, and the defence under test sits in m_manager.
    std::unique_ptr<MainGameModel> m_game{NewMainGame(nullptr, nullptr, Dressing(PimboOutfit(m_crown, {}, {})))};
    // Declared after m_game so that it is destroyed first, while the game it was initialised with
    // still exists.
    DefenseManager m_manager{nullptr, nullptr, std::make_unique<DefenseZombie>()};
    DefenseZombie& m_zombie{static_cast<DefenseZombie&>(*m_manager.Defense(AccessoryType::Pet))};
};

// The nth bite costs 2n − 1 points: 1, 3, 5 and so on.
TEST_F(DefenseZombieTest, EachBiteOfAZombieCostsTwoMorePointsAndTheScoreNeverStaysBelowZero) {
    CharacterAt({0.0f, 0.0f, 6.0f});
    ActivateAndFreeze();
    PlayFrozen(0.25f);
    TeethBiting* teeth = OnlyZombie().Teeth();
    ASSERT_NE(teeth, nullptr) << "a zombie the camera sees shows its teeth";

    m_game->Score().SetValue(10);
    // Declared before the subscription, and so destroyed after it, because the listener writes to
    // it by reference.
    std::vector<int> published;
    const auto subscription = m_game->Score().Subscribe(
        frame::Listener<int>::FromClosure([&published](int a_score) { published.push_back(a_score); }));
    teeth->Bite();
    teeth->Bite();
    // 10 − 1 = 9, then 9 − 3 = 6. The starting value of 10 is not among them, so subscribing does
    // not by itself publish the current score.
    EXPECT_EQ(published, (std::vector<int>{9, 6}));
    m_game->Score().SetValue(2);
    // Drops what was noted up to the reset to 2, which leaves just what the third bite publishes:
    // 2 − 5 = −3, then 0.
    published.clear();
    teeth->Bite();
    EXPECT_EQ(published, (std::vector<int>{-3, 0})) << "the fall below zero is published, then the floor";
    EXPECT_EQ(Heard("Zombie_atacar_"), 3);
    EXPECT_NE(OnlyZombie().DamageCanvas(), nullptr);
}

TEST_F(DefenseZombieTest, AZombieOutOfSightLosesItsTeethAndOverlayAtOnceAndBitesOnFromItsOwnCount) {
    const std::shared_ptr<MainGamePimboModel> character = CharacterAt({0.0f, 0.0f, 6.0f});
    ActivateAndFreeze();
    PlayFrozen(0.25f);
    // Six bites bring the count to six, so the next one costs 2 × 7 − 1 = 13.
    for (int bite = 0; bite < 6; ++bite)
        OnlyZombie().Teeth()->Bite();
    ASSERT_NE(OnlyZombie().DamageCanvas(), nullptr);

    // In these tests z = 6 is in front of the camera and z = −6 behind it. The quarter second
    // after a move gives the zombie time to notice.
    character->Transform()->SetPosition({0.0f, 0.0f, -6.0f});
    PlayFrozen(0.25f);
    EXPECT_EQ(OnlyZombie().Teeth(), nullptr);
    EXPECT_EQ(OnlyZombie().DamageCanvas(), nullptr);
    EXPECT_EQ(OnlyZombie().State(), ZombieState::Idle);

    character->Transform()->SetPosition({0.0f, 0.0f, 6.0f});
    PlayFrozen(0.25f);
    ASSERT_NE(OnlyZombie().Teeth(), nullptr);
    m_game->Score().SetValue(100);
    // Teeth are fetched anew because the earlier ones are gone. The price of 13 shows that the
    // count belongs to the zombie and not to its teeth.
    OnlyZombie().Teeth()->Bite();
    EXPECT_EQ(m_game->Score().Value(), 100 - 13) << "the seventh bite";
}

TEST_F(DefenseZombieTest, OnScreenItIdlesTwoSecondsThenReadiesFiveBeforeItAttacks) {
    CharacterAt({0.0f, 0.0f, 6.0f});
    ActivateAndFreeze();
    // The checks close in on each change from both sides: still Idle at 2 s, DamageIdle by 2.5 s,
    // unchanged at 7.5 s and Damage by 8 s. Unfrozen, the defence's 8 seconds would run out over
    // the same stretch.
    PlayFrozen(2.0f);
    EXPECT_EQ(OnlyZombie().State(), ZombieState::Idle);
    PlayFrozen(0.5f);
    EXPECT_EQ(OnlyZombie().State(), ZombieState::DamageIdle);
    PlayFrozen(5.0f);
    EXPECT_EQ(OnlyZombie().State(), ZombieState::DamageIdle);
    PlayFrozen(0.5f);
    EXPECT_EQ(OnlyZombie().State(), ZombieState::Damage);
}

TEST_F(DefenseZombieTest, ForEightSecondsEveryCharacterIsAZombieAndThenItIsItselfAgain) {
    const std::shared_ptr<MainGamePimboModel> first = CharacterAt({0.0f, 0.0f, 6.0f});
    const std::shared_ptr<MainGamePimboModel> second = CharacterAt({0.0f, 0.0f, -6.0f});
    // The world is not frozen in this test, because the defence has to run through its whole
    // duration and end.
    PlayDefences(m_manager, DefenseZombie::FIRST_ACTIVATION);
    // Behaviours are printed in stack order, each with a space in front; the zombie's is laid over
    // the regular one, which stays beneath it.
    EXPECT_EQ(first->PrintBehaviour(), " RegularBehaviour ZombieBehaviour");
    EXPECT_EQ(second->PrintBehaviour(), " RegularBehaviour ZombieBehaviour");
    const Pimbo& pimbo = *first->BehaviourManager().GetPimbo();
    ASSERT_NE(pimbo.ActualTop(), nullptr);
    EXPECT_NE(pimbo.ActualTop()->Object().Name(), "Crown(Clone)");
    EXPECT_EQ(pimbo.ActualTop()->Object().Name(), "gea_zombie_top(Clone)");
    // One sound for the whole activation, though two characters changed; the change back adds one
    // more.
    EXPECT_EQ(Heard("Zombie_zombieficacion"), 1);

    PlayDefences(m_manager, DefenseZombie::DURATION);
    EXPECT_FALSE(m_zombie.Active());
    EXPECT_EQ(first->PrintBehaviour(), " RegularBehaviour");
    EXPECT_EQ(second->PrintBehaviour(), " RegularBehaviour");
    // The top is asked for again because the change of outfit replaces the object.
    ASSERT_NE(pimbo.ActualTop(), nullptr);
    EXPECT_EQ(pimbo.ActualTop()->Object().Name(), "Crown(Clone)") << "back in its main outfit";
    EXPECT_EQ(Heard("Zombie_zombieficacion"), 2);
    EXPECT_EQ(m_zombie.Hint(), nullptr);
}

TEST_F(DefenseZombieTest, GrowlsWaitForTheZombificationToEndAndNeverOverlap) {
    const std::shared_ptr<MainGamePimboModel> character = CharacterAt({0.0f, 0.0f, 6.0f});
    ActivateAndFreeze();
    // Growls belong to zombies out of sight, so the character is moved behind the camera.
    character->Transform()->SetPosition({0.0f, 0.0f, -6.0f});
    PlayFrozen(0.75f);
    EXPECT_EQ(Heard("Zombie_idle_"), 0) << "the one-second zombification is still heard";
    // Now 1.5 s after the activation. The first growl started between 0.75 s and here, so it is
    // still playing at 2 s and over by 2.5 s, and a second one fits in by 3 s.
    PlayFrozen(0.75f);
    EXPECT_EQ(Heard("Zombie_idle_"), 1);
    ASSERT_NE(OnlyZombie().Growl(), nullptr);
    PlayFrozen(0.5f);
    EXPECT_EQ(Heard("Zombie_idle_"), 1) << "a one-second growl plays out before the next";
    PlayFrozen(1.0f);
    EXPECT_EQ(Heard("Zombie_idle_"), 2);
}

TEST_F(DefenseZombieTest, AZombieThatComesIntoSightStopsItsGrowl) {
    const std::shared_ptr<MainGamePimboModel> character = CharacterAt({0.0f, 0.0f, 6.0f});
    ActivateAndFreeze();
    character->Transform()->SetPosition({0.0f, 0.0f, -6.0f});
    PlayFrozen(1.5f);
    // Kept in a local because the zombie gives up its pointer when it stops the growl, and the
    // source itself must still be asked whether it plays.
    engine::AudioSource* growl = OnlyZombie().Growl();
    ASSERT_NE(growl, nullptr);
    character->Transform()->SetPosition({0.0f, 0.0f, 6.0f});
    PlayFrozen(0.25f);
    EXPECT_FALSE(growl->IsPlaying());
    EXPECT_EQ(OnlyZombie().Growl(), nullptr);
}

TEST_F(DefenseZombieTest, ADestroyedCharacterTakesItsZombieOutOfTheCount) {
    const std::shared_ptr<MainGamePimboModel> first = CharacterAt({0.0f, 0.0f, 6.0f});
    const std::shared_ptr<MainGamePimboModel> second = CharacterAt({0.0f, 0.0f, 6.0f});
    ActivateAndFreeze();
    // Speed depends on the number of zombies but does not simply fall with it: 0.65 for one, 0.26
    // for two and 0.52 for four.
    EXPECT_FLOAT_EQ(m_zombie.GetSpeed(), 0.26f);
    {
        engine::LogCapture quiet;
        // The first call returns a function and the second runs it. The test still holds the
        // model, so the zombie leaves the count because its scene object is gone.
        second->DestroySceneObject()();
        PlayFrozen(0.25f);
    }
    EXPECT_EQ(m_zombie.Zombies().Count(), 1u);
    EXPECT_FLOAT_EQ(m_zombie.GetSpeed(), 0.65f);
}

// How many zombies there are, how fast each goes, and where on the screen each aims.
struct TargetCase {
    std::string_view m_name;
    int m_zombies{};
    float m_speed{};
    // A lone zombie aims at the centre. Several share a circle of radius 0.3 around it at equal
    // angles from the right: two at 0° and 180°, four at 0°, 90°, 180° and 270°.
    std::vector<engine::Vector2> m_aims{};
};

class DefenseZombieTargetTest : public DefenseZombieTest, public testing::WithParamInterface<TargetCase> {};

TEST_P(DefenseZombieTargetTest, ZombiesChaseTheirOwnPointsOfTheViewAtTheDistanceOfTheCharacters) {
    const TargetCase& row = GetParam();
    // All characters stand on the same spot, so the differing aims cannot come from where they
    // stand.
    for (int zombie = 0; zombie < row.m_zombies; ++zombie)
        CharacterAt({0.0f, 0.0f, 6.0f});
    ActivateAndFreeze();
    EXPECT_FLOAT_EQ(m_zombie.GetSpeed(), row.m_speed);
    const engine::Camera& camera = *m_game->ARManager().GetCamera();
    // Must hold before the loop, which indexes the list by the number of aims.
    ASSERT_EQ(m_zombie.Zombies().Count(), row.m_aims.size());
    for (std::size_t zombie = 0; zombie < row.m_aims.size(); ++zombie) {
        const SphericalMovement& target = m_zombie.Zombies().List()[zombie]->Target();
        EXPECT_FLOAT_EQ(target.Distance(), DefenseZombie::TARGET_DEPTH);
        // The target is a point in the world, so it is projected back to view coordinates from 0
        // to 1; the tolerance allows for rounding on the way.
        const engine::Vector3 seen = camera.WorldToViewportPoint(target.Position());
        EXPECT_NEAR(seen.x, row.m_aims[zombie].x, 1e-3f) << "zombie " << zombie;
        EXPECT_NEAR(seen.y, row.m_aims[zombie].y, 1e-3f) << "zombie " << zombie;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, DefenseZombieTargetTest,
    testing::Values(TargetCase{"One", 1, 0.65f, {{0.5f, 0.5f}}},
                    TargetCase{"TwoSons", 2, 0.26f, {{0.8f, 0.5f}, {0.2f, 0.5f}}},
                    TargetCase{"FourSons", 4, 0.52f, {{0.8f, 0.5f}, {0.5f, 0.8f}, {0.2f, 0.5f}, {0.5f, 0.2f}}}),
    [](const auto& a_info) { return std::string(a_info.param.m_name); });

// The hint's counter before an activation, whether the hint shows, and the counter after.
struct HintCase {
    // The hint shows while the counter is below three, and each showing adds one: 2 becomes 3 with
    // the hint, while 3 stays 3 without it.
    std::string_view m_name;
    int m_before{};
    bool m_shown{};
    int m_after{};
};

class DefenseZombieHintTest : public DefenseZombieTest, public testing::WithParamInterface<HintCase> {};

TEST_P(DefenseZombieHintTest, TheHintShowsInTheFirstThreeActivationsOnADeviceOnly) {
    const HintCase& row = GetParam();
    // At zero the key is left unset, so the first case also covers a device that has never stored
    // a count.
    if (row.m_before > 0) engine::Preferences::SetInt("InfoDontLookAtZombie", row.m_before);
    CharacterAt({0.0f, 0.0f, 6.0f});
    ActivateAndFreeze();
    EXPECT_EQ(m_zombie.Hint() != nullptr, row.m_shown);
    if (row.m_shown) {
        EXPECT_EQ(m_zombie.Hint()->Parent(), &m_view3D);
    }
    EXPECT_EQ(engine::Preferences::GetInt("InfoDontLookAtZombie", 0), row.m_after);
    m_zombie.KillAndRestart();
    // Gives the removal time to take effect before the scene is searched for a leftover.
    PlayFrozen(0.25f);
    EXPECT_EQ(m_zombie.Hint(), nullptr);
    EXPECT_EQ(engine::FindObject("gea_info_dont_look_at_zombie(Clone)"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Table, DefenseZombieHintTest,
                         testing::Values(HintCase{"FirstTime", 0, true, 1}, HintCase{"ThirdTime", 2, true, 3},
                                         HintCase{"FourthTime", 3, false, 3}),
                         [](const auto& a_info) { return std::string(a_info.param.m_name); });

} // namespace
} // namespace tapgame::test
