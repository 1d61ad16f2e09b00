/*
 * Plays the biting pet through its whole cycle: the wait, the sprint to the screen, the bite, the
 * shaking off, the run home and the next wait. The fixture builds a game whose characters wear a
 * dog, a manager holding the bite defence, and power-ups that remember their lock. Tests move play
 * time on in measured pieces and add jolts to the scripted input, then read the state from the
 * bites, the hint and the lock. The timing checks stop just short of a limit and then reach it, so
 * the lengths played matter.
 */
#include "tapgame/defences/DefenseBite.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/storage/Preferences.h"
#include "support/InstalledPreferences.h"
#include "tapgame/defences/BitePet.h"
#include "tapgame/defences/DefenseManager.h"
#include "tapgame/powerups/PowerUpGroup.h"
#include "tests/tapgame/defences/DefenseTestSupport.h"

namespace tapgame::test {
namespace {

// The power-ups of the game, which only note whether they are locked.
class LockedPowerUps final : public IPowerUpManager {
public:
    // There is nothing to preload, so the query goes back unchanged for the caller to go on with.
    services::AssetBundleQuery& PreloadNeededAssets(services::AssetBundleQuery& a_query) override { return a_query; }
    [[nodiscard]] const PowerUpGroup& PowerUps() const override { return m_group; }
    [[nodiscard]] IPowerUp* DefaultWeapon() const override { return nullptr; }
    void Initialize(MainGameModel& /*a_mainGameModel*/) override {}
    void Update() override {}
    // Keeps the last value only: tests can ask whether the power-ups are locked now, not how often
    // that changed.
    void LockPowerUps(bool a_isLocked) override { m_locked = a_isLocked; }

    [[nodiscard]] bool Locked() const noexcept { return m_locked; }

private:
    PowerUpGroup m_group{};
    bool m_locked{};
};

// A biting pet over a game whose view is open, whose power-ups note their lock and whose sounds play on
// sources of the fixture, with its bundles shipped.
class DefenseBiteTest : public DefenseFixture {
protected:
    DefenseBiteTest() {
        // The bundles are written before the preload further down asks for them, and the preload
        // comes before the manager is initialised with the game.
        WriteBundle("geb_c3_s1_i3",
                    {"gea_bite_screen_block", "gea_canvas_block", "gea_info_shake_to_unhook", "gea_bite_babas"},
                    {"Bite_Run_1", "Bite_Run_2", "Bite_Run_3", "Bite_Run_4", "Bite_UnHook_1", "Bite_UnHook_2",
                     "Bite_UnHook_3", "Bite_UnHook_4"});
        WriteBundle("ab_c3_s1_i3", {}, {"Bite_Bite_1", "Bite_Bite_2", "Bite_Bite_3", "Bite_Bite_4"});
        BindSounds(*m_game);
        m_game->SetTransform(m_view3D.GetTransform());
        Preload(m_manager);
        m_manager.Initialize(*m_game);
    }

    void PlayDefence(float a_seconds) { PlayDefences(m_manager, a_seconds); }
    // Plays until the pets come (9 s of play), then until every pet bites.
    void PlayUntilBitten() {
        PlayDefence(DefenseBite::FIRST_ACTIVATION);
        // A failed assertion ends only this helper, not the test that called it.
        ASSERT_TRUE(m_bite.Active());
        // Two seconds cover the sprint from the activation to the bite.
        PlayDefence(2.0f);
        for (const std::shared_ptr<BiteBehaviour>& bite : m_bite.Bites().List())
            ASSERT_EQ(bite->State(), BiteState::Biting);
    }
    // Frames with a jolt each, alternately up and down, so that every one is a shake against the trend.
    void Shake(int a_frames) {
        for (int frame = 0; frame < a_frames; ++frame) {
            Script().Jolt({0.0f, (frame % 2 == 0) ? 3.0f : -3.0f, 0.0f});
            // Each jolt is followed by a quarter of a second of play, so 13 shakes take 3.25 s and
            // 61 take 15.25 s. Keep that in mind when adding up times in a test.
            PlayDefence(0.25f);
        }
    }
    // Meant for tests with one character. With no bite left, at() throws, so a pointer needed
    // after the bite's end has to be fetched earlier.
    [[nodiscard]] BiteBehaviour& OnlyBite() const { return *m_bite.Bites().List().at(0); }
    // False both when there is no hint yet and when it exists but is switched off.
    [[nodiscard]] bool HintShown() const { return m_bite.Hint() != nullptr && m_bite.Hint()->ActiveSelf(); }

    // Declared before the game and the manager, so the preferences are installed when those are
    // built and outlive them.
    tests::InstalledPreferences m_preferences;
    engine::SceneObject& m_view3D{ActiveScene().CreateObject("MainGameView")};
    // Has to stand before the game, whose outfit is built from it. The callback adds the BitePet
    // component to the pet's object.
    const OutfitAsset<OutfitPet> m_dog{
        Accessory<OutfitPet>("Dog", [](OutfitPet& a_pet) { a_pet.Object().AddComponent<BitePet>(); })};
    std::unique_ptr<MainGameModel> m_game{
        NewMainGame(nullptr, std::make_unique<LockedPowerUps>(), Dressing(PimboOutfit({}, {}, m_dog)))};
    // The cast is unchecked and relies on the game being given a LockedPowerUps just above; change
    // both together.
    LockedPowerUps& m_powerUps{static_cast<LockedPowerUps&>(*m_game->PowerUpManager())};
    DefenseManager m_manager{nullptr, nullptr, std::make_unique<DefenseBite>()};
    // Valid because the manager's third argument, a DefenseBite, is the one found under Pet.
    DefenseBite& m_bite{static_cast<DefenseBite&>(*m_manager.Defense(AccessoryType::Pet))};
};

TEST_F(DefenseBiteTest, ThePetLeavesItsOwnerSprintsToTheScreenAndBitesOntoIt) {
    const std::shared_ptr<MainGamePimboModel> character = GamePimbo(*m_game);
    PlayDefence(DefenseBite::FIRST_ACTIVATION);
    ASSERT_TRUE(m_bite.Active());
    EXPECT_EQ(character->PrintBehaviour(), " RegularBehaviour BiteBehaviour");
    const engine::Transform* pet = OnlyBite().Pet();
    ASSERT_NE(pet, nullptr);
    EXPECT_EQ(pet->Parent(), character->Transform()->Parent()) << "the pet runs beside its owner, not with it";
    // The owner's pet is locked while it is away on its run.
    EXPECT_TRUE(character->BehaviourManager().GetPimbo()->ActualPet()->Locked());
    EXPECT_EQ(OnlyBite().State(), BiteState::Sprint);
    // The sprint alone leaves the power-ups usable; they lock once the pet bites.
    EXPECT_FALSE(m_powerUps.Locked());

    PlayDefence(2.0f);
    EXPECT_EQ(OnlyBite().State(), BiteState::Biting);
    EXPECT_TRUE(m_powerUps.Locked());
    EXPECT_EQ(pet->Position(), OnlyBite().Target());
    const engine::Camera& camera = *m_game->ARManager().GetCamera();
    const engine::Vector3 seen = camera.WorldToViewportPoint(pet->Position());
    // Viewport coordinates run from 0 to 1, so 0.5 in x and y is the middle of the screen, and z
    // is the distance in front of the camera.
    EXPECT_NEAR(seen.x, 0.5f, 1e-3f);
    EXPECT_NEAR(seen.y, 0.5f, 1e-3f);
    EXPECT_NEAR(seen.z, camera.NearClipPlane() + DefenseBite::DISTANCE_TO_CAMERA, 1e-3f);
    ASSERT_NE(OnlyBite().ScreenBlock(), nullptr);
    // As a child of the camera, the block keeps its place on the screen when the camera moves.
    EXPECT_EQ(OnlyBite().ScreenBlock()->Parent(), &camera.Object());
    EXPECT_NE(OnlyBite().CanvasBlock(), nullptr);
    EXPECT_TRUE(HintShown());
}

// Shake frames, and the bite they leave.
struct ShakeCase {
    std::string_view m_name;
    int m_shakes{};
    BiteState m_state{BiteState::Biting};
    bool m_hintShown{};
    // Also stands for the screen block in the test, since the block and the lock go together when
    // the pet lets go.
    bool m_locked{};
};

// A class of its own, so that only the shake test runs once per row and the other tests keep the
// plain fixture.
class DefenseBiteShakeTest : public DefenseBiteTest, public testing::WithParamInterface<ShakeCase> {};

TEST_P(DefenseBiteShakeTest, ThePetLetsGoAtTheSixtyFirstShakeFrameAndTheHintHidesAtTheThirteenth) {
    const ShakeCase& row = GetParam();
    GamePimbo(*m_game);
    PlayUntilBitten();
    Shake(row.m_shakes);
    // A stretch without jolts, after which the shake count must still equal the number of shakes.
    PlayDefence(0.25f);
    EXPECT_EQ(OnlyBite().ShakeValue(), row.m_shakes) << "a frame without a jolt counts nothing";
    EXPECT_EQ(OnlyBite().State(), row.m_state);
    EXPECT_EQ(HintShown(), row.m_hintShown);
    EXPECT_EQ(m_powerUps.Locked(), row.m_locked);
    EXPECT_EQ(OnlyBite().ScreenBlock() != nullptr, row.m_locked);
}

// The rows sit in pairs on both sides of a limit: 12 and 13 for the hint, 60 and 61 for the
// release.
INSTANTIATE_TEST_SUITE_P(Table, DefenseBiteShakeTest,
                         testing::Values(ShakeCase{"Twelve", 12, BiteState::Biting, true, true},
                                         ShakeCase{"Thirteen", 13, BiteState::Biting, false, true},
                                         ShakeCase{"Sixty", 60, BiteState::Biting, false, true},
                                         ShakeCase{"SixtyOne", 61, BiteState::UnHooked, false, false}),
                         [](const auto& a_info) { return std::string(a_info.param.m_name); });

TEST_F(DefenseBiteTest, AStillPhoneBringsTheHintBackEveryFiveSecondsAndNotOnEveryFrameAfterAShake) {
    GamePimbo(*m_game);
    PlayUntilBitten();
    // Thirteen is the lowest count that hides the hint, and far from the 61 that would end the
    // bite.
    Shake(13);
    ASSERT_FALSE(HintShown());
    PlayDefence(4.75f);
    EXPECT_FALSE(HintShown());
    // 4.75 s and 0.25 s make the five seconds of stillness.
    PlayDefence(0.25f);
    EXPECT_TRUE(HintShown()) << "five seconds of stillness";
    // A single shake is now enough to hide the hint, unlike the thirteen needed at first.
    Shake(1);
    EXPECT_FALSE(HintShown());
    PlayDefence(0.5f);
    EXPECT_FALSE(HintShown()) << "the hidden time counts afresh after each return";
    // 0.5 s and 4.5 s make five seconds again, counted from the last shake and not from the
    // earlier return.
    PlayDefence(4.5f);
    EXPECT_TRUE(HintShown());
}

TEST_F(DefenseBiteTest, AnUnhookedPetRunsHomeToItsAnchorAndTheBiteEnds) {
    const std::shared_ptr<MainGamePimboModel> character = GamePimbo(*m_game);
    PlayUntilBitten();
    // Fetched while the bite exists; at the end the list of bites is empty and OnlyBite() would
    // throw.
    engine::Transform* pet = OnlyBite().Pet();
    Shake(61);
    PlayDefence(3.0f);
    const Pimbo& pimbo = *character->BehaviourManager().GetPimbo();
    EXPECT_EQ(pet->Parent(), pimbo.PetAnchor());
    EXPECT_EQ(character->PrintBehaviour(), " RegularBehaviour");
    EXPECT_FALSE(m_bite.Active());
    EXPECT_TRUE(m_bite.Bites().Empty());
}

TEST_F(DefenseBiteTest, TheNextBiteCountsThirtySecondsFromThePetsReturn) {
    GamePimbo(*m_game);
    PlayUntilBitten();
    Shake(61);
    int frames = 0;
    // Goes on in quarter seconds until the bite ends. The limit of 100 rounds, 25 s of play, turns
    // a bite that never ends into a failed assertion instead of an endless loop.
    while (m_bite.Active() && frames++ < 100)
        PlayDefence(0.25f);
    ASSERT_FALSE(m_bite.Active());
    // The frame in which the pet came home may count already.
    PlayDefence(DefenseBite::TIME_TO_ACTIVATE - 0.5f);
    EXPECT_FALSE(m_bite.Active());
    // Completes TIME_TO_ACTIVATE, of which all but this half second was played above.
    PlayDefence(0.5f);
    EXPECT_TRUE(m_bite.Active());
}

TEST_F(DefenseBiteTest, FourSonsBiteOnARingAroundTheCentre) {
    for (int son = 0; son < 4; ++son)
        GamePimbo(*m_game);
    PlayUntilBitten();
    const engine::Camera& camera = *m_game->ARManager().GetCamera();
    // Four pets aim 0.325 of the screen away from the centre, a quarter turn apart: 0.5 + 0.325 =
    // 0.825 to the right, then up, left (0.5 - 0.325 = 0.175) and down. A single pet aims at the
    // centre itself.
    const std::vector<engine::Vector2> aims{{0.825f, 0.5f}, {0.5f, 0.825f}, {0.175f, 0.5f}, {0.5f, 0.175f}};
    for (std::size_t son = 0; son < aims.size(); ++son) {
        const engine::Vector3 seen = camera.WorldToViewportPoint(m_bite.Bites().List()[son]->Target());
        EXPECT_NEAR(seen.x, aims[son].x, 1e-3f) << "son " << son;
        EXPECT_NEAR(seen.y, aims[son].y, 1e-3f) << "son " << son;
    }
}

TEST_F(DefenseBiteTest, ThePowerUpsStayLockedWhileAnyPetStillBites) {
    const std::shared_ptr<MainGamePimboModel> first = GamePimbo(*m_game);
    const std::shared_ptr<MainGamePimboModel> second = GamePimbo(*m_game);
    PlayUntilBitten();
    // The reference compares equal to null once its object is destroyed, which a plain pointer
    // would not, so the check below can be made.
    const engine::Ref<engine::Transform> firstPet(*m_bite.Bites().List()[0]->Pet());
    {
        engine::LogCapture quiet;
        first->DestroySceneObject()();
        PlayDefence(0.25f);
    }
    // The pet had been moved out from under its owner, so destroying the owner does not take it
    // along; the bite has to remove it.
    EXPECT_TRUE(firstPet == nullptr) << "the detached pet goes with its bite";
    EXPECT_EQ(m_bite.Bites().Count(), 1u);
    EXPECT_TRUE(m_powerUps.Locked()) << "the second pet still bites";
    EXPECT_TRUE(m_bite.Active());

    // Shakes off the remaining pet, after which no bite holds the lock.
    Shake(61);
    EXPECT_FALSE(m_powerUps.Locked());
}

} // namespace
} // namespace tapgame::test
