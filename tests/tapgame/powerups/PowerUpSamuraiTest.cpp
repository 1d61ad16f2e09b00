/*
 * Draws strokes with scripted touches and follows the Samurai through marking, cutting and back to
 * waiting. Strokes are drawn in a mark space far from the player, seen by the mark camera, and are
 * later turned into casts around the player that hit the balls of the scene. Marking lasts 3.5 s
 * from the activation, and the frames spent on drawing count towards it, which is why the tests
 * subtract them. The shared game also carries a recording weapon, and the fixture notes music
 * fades and screen shakes, so that the freeze and its end can be read from outside. Hits() returns
 * what came since its last call.
 */
#include "tapgame/powerups/PowerUpSamurai.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/StreamingAssets.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/PostProcessingBehaviour.h"
#include "engine/ui/Canvas.h"
#include "tapgame/powerups/PowerUpGroup.h"
#include "tapgame/powerups/SamuraiParts.h"
#include "tests/support/BuildPaths.h"
#include "tests/tapgame/powerups/PowerUpGameSupport.h"
#include "tests/tapgame/powerups/PowerUpTestSupport.h"

namespace tapgame::test {
namespace {

constexpr std::string_view EMPTY = R"({"components": []})";
// Petals with a camera whose planes put the strokes 11 ahead of the mark camera.
constexpr std::string_view PETALS = R"({
    "components": [{"type": "SakuraPetal", "fields": {"Particles": {"path": "Particles", "component": "ParticleSystem"},
                                                      "Camera": {"path": "Camera", "component": "Camera"}}}],
    "children": [
        {"name": "Camera", "components": [{"type": "Camera", "fields": {"m_lens": {"m_nearClipPlane": 1,
                                                                                   "m_farClipPlane": 21}}}]},
        {"name": "Particles", "components": [{"type": "ParticleSystem"}]}]})";
// A slash effect drawn along its x axis, 2 long.
constexpr std::string_view SLASH = R"({"components": [{"type": "SamuraiSlashParticle",
                                                        "fields": {"init": [-1, 0, 0], "end": [1, 0, 0]}}]})";
// Halfway between the clip planes of the test petals' camera: (1 + 21) / 2 = 11. Changing those
// planes means changing this.
constexpr float MARK_DEPTH = 11.0f;
// Offset of the mark camera on all three axes, so a mark-space point is a point near the player
// plus MARK on x, y and z.
constexpr float MARK = PowerUpSamurai::MARK_CAMERA_DISTANCE;

// A game holding the Samurai beside a weapon that notes its steps, the Samurai's bundle shipped, in play.
class PowerUpSamuraiTest : public PowerUpGameFixture {
protected:
    enum class Bundles { Test, Shipped };

    // The test framework builds a fixture without arguments, so the default picks the test bundle
    // and a derived fixture picks the shipped one.
    explicit PowerUpSamuraiTest(Bundles a_bundles = Bundles::Test) {
        // The resource root is shared by the whole process, so the destructor has to reset it for
        // the tests that follow.
        engine::Resources::SetRoot(PIMBO_SOURCE_DIR);
        if (a_bundles == Bundles::Shipped)
            engine::StreamingAssets::SetRoot(PIMBO_STREAMING_ASSETS_DIR);
        else
            WriteSamuraiBundle();
        // The Samurai goes into the first slot, where Samurai() casts without a check.
        m_game = LoadedGame(PowerUpGroup(std::make_shared<PowerUpSamurai>(),
                                         std::make_shared<RecordingWeapon>(m_calls, "Sword", PowerUps::PowerUpSword),
                                         nullptr, nullptr));
        m_game->GameState().SetValue(MainGameState::Game);
        // Bound after the game has entered play, so the record starts with the Samurai's own
        // fades. A volume of 1 over 0.35 s is noted as "1.0 in 0.35", the digits being cut off,
        // not rounded.
        m_game->ChangeMusicVolume().Bind(m_view, [this](float a_volume, float a_seconds) {
            m_music.push_back(std::to_string(a_volume).substr(0, 3) + " in " + std::to_string(a_seconds).substr(0, 4));
        });
        // Keeps the vibrato alone, which is enough to count the shakes and tell one from another.
        m_game->ScreenShake().Bind(m_view,
                                   [this](float, engine::Vector2, int a_vibrato) { m_shakes.push_back(a_vibrato); });
    }
    ~PowerUpSamuraiTest() override { engine::Resources::SetRoot({}); }

    void WriteSamuraiBundle() {
        std::vector<NamedTemplate> templates{
            {"gea_info_slash", EMPTY}, {"SamuraiMarkTrail", EMPTY}, {"PS_Sakura_Petal", PETALS}};
        // The same eight names as in Effects(); an effect added here but not there would go
        // uncounted.
        for (const std::string_view effect :
             {"Slash_01", "Slash_02", "Slash_03", "Slash_05", "Slash_06", "Slash_07", "Slash_08", "Slash_09"})
            templates.push_back({effect, SLASH});
        WriteBundleOf("geb_c2_s4_i1", templates,
                      {"Samurai_music_snippet", "Samurai_hits_ 1", "Samurai_hits_ 2", "Samurai_hits_ 3",
                       "Samurai_hits_ 4", "Samurai_hits_ 5", "Samurai_hits_ 6"});
    }

    [[nodiscard]] PowerUpSamurai& Samurai() const {
        return static_cast<PowerUpSamurai&>(*m_game->PowerUpManager()->PowerUps().PowerUp0());
    }
    [[nodiscard]] engine::PostProcessingBehaviour& Grading() const {
        return m_game->ARManager().AddPostProcessingBehaviour();
    }
    // The screen point of a mark-space point a_offset off the mark camera's line of sight, at the
    // strokes' depth.
    [[nodiscard]] engine::Vector2 MarkScreen(float a_x, float a_y) const {
        // Projects through the mark camera, not the game's, and works while that camera is still
        // switched off, as a test presses before the activation.
        const engine::Vector3 screen =
            Samurai().MarkCamera()->WorldToScreenPoint({MARK + a_x, MARK + a_y, MARK + MARK_DEPTH});
        return {screen.x, screen.y};
    }
    // A horizontal stroke at height a_y from x = -3 to x = 3, one frame a point.
    void Stroke(float a_y) {
        // A press, four moves and a release take one frame each, six in all, so a test that waits
        // for the end of marking subtracts 6 * GAME_FRAME a stroke.
        Script().Press(0, MarkScreen(-3.0f, a_y));
        PlayGame(*m_game, GAME_FRAME);
        for (const float x : {-1.5f, 0.0f, 1.5f, 3.0f}) {
            Script().Move(0, MarkScreen(x, a_y));
            PlayGame(*m_game, GAME_FRAME);
        }
        Script().Release(0);
        PlayGame(*m_game, GAME_FRAME);
    }
    [[nodiscard]] int Effects() const {
        int count = 0;
        for (const std::string_view effect :
             {"Slash_01", "Slash_02", "Slash_03", "Slash_05", "Slash_06", "Slash_07", "Slash_08", "Slash_09"})
            count += UnderView(std::string(effect) + "(Clone)");
        return count;
    }

    Calls m_calls;
    std::unique_ptr<MainGameModel> m_game;
    std::vector<std::string> m_music;
    std::vector<int> m_shakes;
};

TEST_F(PowerUpSamuraiTest, ActivatedItFreezesTheWorldPausesTheWeaponsAndGreysThePictureOutWhileTheTimeToMarkRuns) {
    // The camera, the flash and the petals exist from loading on and are merely switched off until
    // the use.
    ASSERT_NE(Samurai().MarkCamera(), nullptr);
    EXPECT_EQ(Samurai().MarkCamera()->Object().Name(), "markCamera");
    EXPECT_EQ(Samurai().MarkCamera()->GetTransform().Position(), (engine::Vector3{MARK, MARK, MARK}));
    EXPECT_FALSE(Samurai().MarkCamera()->Object().ActiveSelf());
    ASSERT_NE(Samurai().Flash(), nullptr) << "the app's full-screen flash";
    EXPECT_FALSE(Samurai().Flash()->IsEnabled());
    EXPECT_EQ(Samurai().Flash()->SortingOrder(), 4000);
    EXPECT_TRUE(Samurai().Flash()->OverrideSorting()) << "over the game view it sits under";
    ASSERT_NE(Samurai().Petals(), nullptr);
    EXPECT_FALSE(Samurai().Petals()->Object().ActiveSelf());

    Samurai().Activate();
    EXPECT_EQ(Samurai().GetCooldown().Value(), 0.0f);
    EXPECT_EQ(Samurai().State(), SamuraiState::Marking);
    EXPECT_EQ(MainGameModel::SlowdownSpeed(), 0.0f);
    EXPECT_TRUE(Samurai().MarkCamera()->Object().ActiveSelf());
    EXPECT_TRUE(Samurai().Petals()->Object().ActiveSelf());
    EXPECT_TRUE(Samurai().Petals()->Particles()->IsPlaying());
    EXPECT_TRUE(Samurai().InfoSlash()->ActiveSelf());
    EXPECT_EQ(m_music, std::vector<std::string>{"0.0 in 0.00"});
    EXPECT_EQ(Heard("Samurai_music_snippet"), 1);
    // Dropped so that the last entry read below was written during the freeze.
    m_calls.clear();
    PlayGame(*m_game, 1.5);
    EXPECT_TRUE(Grading().ColorGradingEnabled());
    // 0.5 at 1.5 s and 0 by 3.1 s fit an even fade from 1 over 3 s.
    EXPECT_NEAR(Grading().Saturation(), 0.5f, 0.02f);
    EXPECT_NEAR(Grading().BlackIn(), 0.06f, 0.002f);
    // The weapon is still updated every frame while paused and has to look at its own pause flag.
    EXPECT_EQ(m_calls.back(), "Sword.Update paused");
    PlayGame(*m_game, 1.6);
    EXPECT_NEAR(Grading().Saturation(), 0.0f, 1e-4f);
    EXPECT_NEAR(Grading().BlackIn(), 0.1f, 1e-4f);
}

TEST_F(PowerUpSamuraiTest, AStrokeAcrossAnObjectIsCutWithTheFlashAndTheLastCutAndTheWorldRunsOn) {
    Ball(*m_game, "Front", {0.0f, 0.0f, 4.0f}, 0.3f);
    // Stands 2 above the stroke and must be missed; the exact list of hits below checks that.
    Ball(*m_game, "Above", {0.0f, 2.0f, 4.0f}, 0.3f);
    Samurai().Activate();
    Stroke(0.0f);
    ASSERT_EQ(Samurai().Slashes().size(), 1u);
    // The stroke ran from -3 to 3, so the slash keeps both ends in mark space, from MARK - 3 to
    // MARK + 3, at the strokes' depth.
    EXPECT_NEAR(Samurai().Slashes()[0].Origin.x, MARK - 3.0f, 1e-2f);
    EXPECT_NEAR(Samurai().Slashes()[0].End.x, MARK + 3.0f, 1e-2f);
    EXPECT_NEAR(Samurai().Slashes()[0].End.z, MARK + MARK_DEPTH, 1e-2f);
    EXPECT_EQ(Samurai().Marks().size(), 1u);
    EXPECT_EQ(UnderView("SamuraiMarkTrail(Clone)"), 1);
    EXPECT_TRUE(Hits().empty()) << "nothing is cut while marking";

    // The stroke used up six frames of the 3.5 s, and the extra 0.01 carries the game just over
    // the border into cutting.
    PlayGame(*m_game, 3.5 - 6 * GAME_FRAME + 0.01);
    EXPECT_EQ(Samurai().State(), SamuraiState::Cutting);
    EXPECT_EQ(UnderView("SamuraiMarkTrail(Clone)"), 0) << "the trails go when marking ends";
    EXPECT_FALSE(Samurai().Petals()->Object().ActiveSelf());
    EXPECT_FALSE(Samurai().InfoSlash()->ActiveSelf());
    // 0.31 s into cutting, just before the flash at 0.32; the next step reaches 0.36.
    PlayGame(*m_game, 0.3);
    EXPECT_FALSE(Samurai().Flash()->IsEnabled());
    PlayGame(*m_game, 0.05);
    EXPECT_TRUE(Samurai().Flash()->IsEnabled()) << "0.32 s after cutting starts";
    // A single slash counts as the last one, so it waits for the flash instead of being cut at
    // once.
    EXPECT_TRUE(Hits().empty());
    PlayGame(*m_game, 0.2);
    EXPECT_EQ(Samurai().State(), SamuraiState::Waiting);
    EXPECT_FALSE(Samurai().Flash()->IsEnabled());
    // One shake in the whole use, belonging to the last cut.
    EXPECT_EQ(m_shakes, std::vector<int>{20});
    EXPECT_EQ(Effects(), 1);
    EXPECT_EQ(Heard("Samurai_hits_ "), 1);
    EXPECT_EQ(MainGameModel::SlowdownSpeed(), 1.0f);
    EXPECT_FALSE(Grading().ColorGradingEnabled());
    EXPECT_EQ(m_music.back(), "1.0 in 0.35");
    PlayGame(*m_game, 0.05);
    EXPECT_EQ(Hits(), std::vector<std::string>{"Front Slash"}) << "the cast runs 0.03 s after the cut";
    ASSERT_TRUE(Samurai().LastCast().has_value());
    // The cast starts at -3, not at MARK - 3: the mark camera's offset has been taken off.
    EXPECT_NEAR(Samurai().LastCast()->Point1.x, -3.0f, 1e-2f) << "centred on the player";
    EXPECT_NEAR(Samurai().LastCast()->Direction.z, 1.0f, 1e-3f);
    // Without clearing, the last entry could date from before the end; now it shows that the
    // weapon runs unpaused again.
    m_calls.clear();
    PlayGame(*m_game, GAME_FRAME);
    EXPECT_EQ(m_calls.back(), "Sword.Update");

    // The effect ends after 2 s but the mark camera stays on until 3 s after the end, so this step
    // falls between the two.
    PlayGame(*m_game, 2.0);
    EXPECT_EQ(Effects(), 0) << "an effect lasts 2 s after its cast";
    EXPECT_TRUE(Samurai().MarkCamera()->Object().ActiveSelf());
    PlayGame(*m_game, 1.0);
    EXPECT_FALSE(Samurai().MarkCamera()->Object().ActiveSelf()) << "3 s after the end";
}

TEST_F(PowerUpSamuraiTest, TwoSlashesAreCutTheFirstAtOnceTheFlashAfterAThirdOfASecondAndTheLastAfterIt) {
    Ball(*m_game, "Level", {0.0f, 0.0f, 4.0f}, 0.3f);
    // The second stroke, drawn 3 higher, casts along its own line of sight.
    Ball(*m_game, "High", engine::Vector3{0.0f, 3.0f, MARK_DEPTH}.Normalized() * 4.5f, 0.3f);
    Samurai().Activate();
    Stroke(0.0f);
    Stroke(3.0f);
    ASSERT_EQ(Samurai().Slashes().size(), 2u);
    // Two strokes of six frames each have already been played.
    PlayGame(*m_game, 3.5 - 12 * GAME_FRAME + 0.01);
    EXPECT_EQ(Samurai().State(), SamuraiState::Cutting);
    // 0.16 s into cutting, ahead of the flash: the first of several slashes does not wait for it.
    PlayGame(*m_game, 0.15);
    EXPECT_EQ(Hits(), std::vector<std::string>{"Level Slash"}) << "the first is cut at once";
    PlayGame(*m_game, 0.2);
    EXPECT_TRUE(Samurai().Flash()->IsEnabled());
    EXPECT_TRUE(Hits().empty());
    // 0.61 s into cutting, after the flash and after the short delay between the last cut and its
    // cast.
    PlayGame(*m_game, 0.25);
    EXPECT_EQ(Hits(), std::vector<std::string>{"High Slash"});
    EXPECT_EQ(Samurai().State(), SamuraiState::Waiting);
}

TEST_F(PowerUpSamuraiTest, WithoutStrokesOrWithAFingerDownBeforeTheUseItEndsWhenMarkingEnds) {
    // The press and its frame come before the activation, so the Samurai meets a finger that is
    // already down.
    Script().Press(0, MarkScreen(0.0f, 0.0f));
    PlayGame(*m_game, GAME_FRAME);
    Samurai().Activate();
    for (const float x : {2.0f, 4.0f, 6.0f}) {
        Script().Move(0, MarkScreen(x, 0.0f));
        PlayGame(*m_game, GAME_FRAME);
    }
    Script().Release(0);
    // Without slashes there is no cutting phase: marking goes straight to waiting, with no flash,
    // shake or effect.
    PlayGame(*m_game, 3.5);
    EXPECT_TRUE(Samurai().Slashes().empty()) << "a finger already down draws nothing";
    EXPECT_EQ(Samurai().State(), SamuraiState::Waiting);
    EXPECT_FALSE(Samurai().Flash()->IsEnabled());
    EXPECT_EQ(MainGameModel::SlowdownSpeed(), 1.0f);
    EXPECT_TRUE(m_shakes.empty());
    EXPECT_EQ(Effects(), 0);
}

TEST_F(PowerUpSamuraiTest, ARestartDuringMarkingEndsTheUseAtOnceAndOneAfterTheEndChangesNothing) {
    Samurai().Activate();
    // The stroke is left unfinished, so the restart has an open trail to clear away.
    Script().Press(0, MarkScreen(-3.0f, 0.0f));
    PlayGame(*m_game, GAME_FRAME);
    ASSERT_EQ(UnderView("SamuraiMarkTrail(Clone)"), 1);
    // Read before the restart, so that one more frame is enough to show the value still climbing.
    const float cooldown = Samurai().GetCooldown().Value();
    Samurai().KillAndRestart();
    PlayGame(*m_game, GAME_FRAME);
    EXPECT_EQ(Samurai().State(), SamuraiState::Waiting);
    EXPECT_FALSE(Samurai().IsActive());
    EXPECT_EQ(UnderView("SamuraiMarkTrail(Clone)"), 0);
    EXPECT_EQ(MainGameModel::SlowdownSpeed(), 1.0f);
    EXPECT_FALSE(Grading().ColorGradingEnabled());
    EXPECT_GT(Samurai().GetCooldown().Value(), cooldown) << "a restart leaves the recharge running";
    Script().Release(0);
    // Longer than the whole marking time, so a slash or a cut left over from the broken use would
    // have shown up.
    PlayGame(*m_game, 4.0);
    EXPECT_TRUE(Samurai().Slashes().empty());

    // A later restart, the game's end or a Nuke's, during the freeze of something else.
    const std::vector<std::string> music = m_music;
    // The freeze is set by the test itself while the Samurai waits. A restart that ended the use
    // without asking whether one was running would put the speed back to 1 and release it.
    MainGameModel::SetSlowdownSpeed(0.0f);
    Samurai().KillAndRestart();
    EXPECT_EQ(m_music, music) << "the music is not faded back a second time";
    EXPECT_EQ(MainGameModel::SlowdownSpeed(), 0.0f);
}

TEST_F(PowerUpSamuraiTest, TheButtonIsReadyAgainFortySevenAndAHalfSecondsAfterTheActivation) {
    Samurai().Activate();
    // The two steps add up to 47.6 s, so the recharge must end between 47.4 and 47.6, and it stops
    // at exactly 1.
    PlayGame(*m_game, 47.4);
    EXPECT_LT(Samurai().GetCooldown().Value(), 1.0f);
    PlayGame(*m_game, 0.2);
    EXPECT_EQ(Samurai().GetCooldown().Value(), 1.0f);
}

// The Samurai as the build ships it.
class ShippedSamuraiTest : public PowerUpSamuraiTest {
protected:
    ShippedSamuraiTest() : PowerUpSamuraiTest(Bundles::Shipped) {}
};

TEST_F(ShippedSamuraiTest, TheShippedSamuraiCutsAStrokeWithItsSlashEffectAlongIt) {
    ASSERT_NE(Samurai().Petals(), nullptr) << "the shipped petals carry their camera";
    ASSERT_NE(Samurai().Flash(), nullptr);
    Ball(*m_game, "Front", {0.0f, 0.0f, 4.0f}, 0.3f);
    Samurai().Activate();
    Stroke(0.0f);
    ASSERT_EQ(Samurai().Slashes().size(), 1u);
    // 0.7 s into cutting covers the flash, the last cut and its delayed cast, but not the 2 s the
    // effect lasts, so the effect can still be counted.
    PlayGame(*m_game, 3.5 - 6 * GAME_FRAME + 0.7);
    EXPECT_EQ(Hits(), std::vector<std::string>{"Front Slash"});
    ASSERT_EQ(Effects(), 1);
    EXPECT_EQ(Heard("Samurai_hits_ "), 1);
}

TEST_F(PowerUpSamuraiTest, TheTranslatorMakesTheSamuraiForItsId) {
    const PowerUpGroup group(PowerUps::PowerUpSamurai, PowerUps::None, PowerUps::None, PowerUps::None);
    // A checked cast, unlike the one in Samurai(), which relies on the slot holding this type.
    ASSERT_NE(dynamic_cast<PowerUpSamurai*>(group.PowerUp0().get()), nullptr);
    EXPECT_EQ(group.PowerUp0()->Type(), PowerUpType::Cooldown);
}

} // namespace
} // namespace tapgame::test
