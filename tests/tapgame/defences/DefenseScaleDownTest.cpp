/*
 * Checks the shrinking defence over its cycle: a puff up, the shrink with its gain in speed, the
 * growth back after the duration, and the wait for the next activation. Each test plays to a
 * switch in quarter-second frames, and where the curve of the scale matters it goes on in short
 * frames that record scale and speed. Values are read from the character's behaviour stack and
 * from its transform, which have to agree. The later tests restart the defence in mid-shrink, copy
 * its behaviour to another character and remove the character before the end.
 */
#include "tapgame/defences/DefenseScaleDown.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "tapgame/defences/DefenseManager.h"
#include "tests/tapgame/defences/DefenseTestSupport.h"

namespace tapgame::test {
namespace {

// A shrinking pet over a game whose sounds play on sources of the fixture, with its bundles shipped.
class DefenseScaleDownTest : public DefenseFixture {
protected:
    DefenseScaleDownTest() {
        WriteBundle("geb_c3_s1_i2", {"Shrink_Activation", "Shrink_Idle", "Shrink_Deactivation"},
                    {"Encoger_up_1", "Encoger_up_2", "Encoger_up_3", "Encoger_up_4"});
        WriteBundle("ab_c3_s1_i2", {}, {"Encoger_down_1", "Encoger_down_2", "Encoger_down_3", "Encoger_down_4"});
        BindSounds(*m_game);
        Preload(m_manager);
        m_manager.Initialize(*m_game);
    }

    void PlayDefence(float a_seconds) { PlayDefences(m_manager, a_seconds); }
    // The character's scale and speed over a second of short frames, one reading per frame.
    struct Reading {
        float m_scale{};
        float m_speed{};
    };
    // Twenty steps of 0.05 s make one second. The usual frames of 0.25 s would give two readings
    // in the half-second shrink and could miss the peak. It steps the engine directly and leaves
    // m_clock alone, which does not disturb later play because Play measures from the clock's
    // current value.
    std::vector<Reading> ReadASecond(const MainGamePimboModel& a_character) {
        std::vector<Reading> readings;
        for (int frame = 0; frame < 20; ++frame) {
            m_runtime.Step(0.05);
            m_manager.Update();
            readings.push_back({a_character.BehaviourManager().Scale(), a_character.BehaviourManager().Speed()});
        }
        return readings;
    }
    static float Peak(const std::vector<Reading>& a_readings) {
        float peak = 0.0f;
        for (const Reading& reading : a_readings)
            peak = std::max(peak, reading.m_scale);
        return peak;
    }
    // Reads the scale that the transform really has, while Scale() on the stack is the value
    // worked out from the behaviours.
    [[nodiscard]] static float SizeOf(const MainGamePimboModel& a_character) {
        return a_character.BehaviourManager().PimboTransform()->LocalScale().x;
    }

    std::unique_ptr<MainGameModel> m_game{NewMainGame()};
    DefenseManager m_manager{nullptr, nullptr, std::make_unique<DefenseScaleDown>()};
    // The cast relies on the pet being the third argument of the manager.
    DefenseScaleDown& m_shrink{static_cast<DefenseScaleDown&>(*m_manager.Defense(AccessoryType::Pet))};
};

TEST_F(DefenseScaleDownTest, ACharacterPuffsUpThenShrinksToFourTenthsAndRunsAFifthFaster) {
    const std::shared_ptr<MainGamePimboModel> character = GamePimbo(*m_game);
    // Play stops on the frame of the activation, so the readings that follow begin at the start of
    // the shrink.
    PlayDefence(DefenseScaleDown::FIRST_ACTIVATION);
    ASSERT_TRUE(m_shrink.Active());
    EXPECT_EQ(character->PrintBehaviour(), " RegularBehaviour ScaleDownBehaviour");
    EXPECT_EQ(Heard("Encoger_down_"), 1);
    const PimboBehaviourManager& stack = character->BehaviourManager();

    const std::vector<Reading> readings = ReadASecond(*character);
    EXPECT_NEAR(Peak(readings), ScaleDownBehaviour::MAX_SCALE, 1e-3f);
    // The size of the list means "not found yet". If the character never gets small, the value
    // stays at 20 and fails the limit of 12 below.
    std::size_t shrunk = readings.size();
    for (std::size_t frame = 0; frame < readings.size(); ++frame) {
        // The puff up must not slow the character down or speed it up; speed changes only below
        // full scale.
        if (readings[frame].m_scale >= 1.0f) {
            EXPECT_NEAR(readings[frame].m_speed, PimboBehaviourManager::BASE_SPEED, 1e-4f) << "no faster when big";
        }
        if (shrunk == readings.size() && readings[frame].m_scale <= ScaleDownBehaviour::SCALE_DOWN_VALUE + 1e-4f)
            shrunk = frame;
    }
    // Index 12 is the reading after 13 frames, at 0.65 s.
    EXPECT_LE(shrunk, 12u) << "half a second, and a frame each for the tween's start and the stack's reading";
    EXPECT_NEAR(stack.Scale(), ScaleDownBehaviour::SCALE_DOWN_VALUE, 1e-4f);
    EXPECT_NEAR(SizeOf(*character), ScaleDownBehaviour::SCALE_DOWN_VALUE, 1e-4f);
    EXPECT_NEAR(stack.Speed(), 1.2f * PimboBehaviourManager::BASE_SPEED, 1e-4f);
    // The group's first behaviour belongs to the only character. Its idle effect hangs under the
    // character's object and so moves with it.
    const auto& shrink = static_cast<const ScaleDownBehaviour&>(*m_shrink.Group()->BehaviourList().at(0));
    ASSERT_NE(shrink.IdleParticle(), nullptr);
    EXPECT_EQ(shrink.IdleParticle()->Parent(), &stack.PimboTransform()->Object());
}

TEST_F(DefenseScaleDownTest, AfterTenSecondsItGrowsBackAndLeavesTheStack) {
    const std::shared_ptr<MainGamePimboModel> character = GamePimbo(*m_game);
    // This ends on the frame of the deactivation, when the defence is already off but the growth
    // has yet to play. The behaviour is therefore still in the group, with its idle effect already
    // removed.
    PlayDefence(DefenseScaleDown::FIRST_ACTIVATION + DefenseScaleDown::DURATION);
    EXPECT_FALSE(m_shrink.Active());
    EXPECT_EQ(Heard("Encoger_up_"), 1);
    const auto& shrink = static_cast<const ScaleDownBehaviour&>(*m_shrink.Group()->BehaviourList().at(0));
    EXPECT_EQ(shrink.IdleParticle(), nullptr);
    // The growth passes the same peak as the shrink before it settles at full scale. Within this
    // second the behaviour also leaves the stack.
    EXPECT_NEAR(Peak(ReadASecond(*character)), ScaleDownBehaviour::MAX_SCALE, 1e-3f);
    EXPECT_EQ(character->PrintBehaviour(), " RegularBehaviour");
    EXPECT_NEAR(SizeOf(*character), 1.0f, 1e-4f);
}

TEST_F(DefenseScaleDownTest, ARestartInTheMiddleOfAShrinkKeepsTheCountGoing) {
    GamePimbo(*m_game);
    PlayDefence(DefenseScaleDown::FIRST_ACTIVATION + 3.0f);
    ASSERT_TRUE(m_shrink.Active());
    // The count restarted at the activation, so it shows the 3 s played since then.
    EXPECT_NEAR(m_shrink.AccumulatedTime(), 3.0f, 1e-4f);
    m_shrink.KillAndRestart();
    EXPECT_FALSE(m_shrink.Active());
    EXPECT_NEAR(m_shrink.AccumulatedTime(), 3.0f, 1e-4f);
    // The count goes on from 3 s: 14.25 s more make 17.25 s, still too early, and one more frame
    // makes 17.5 s, when the next shrink starts. A count set back to zero would be at 14.5 s by
    // then.
    PlayDefence(14.25f);
    EXPECT_FALSE(m_shrink.Active());
    PlayDefence(0.25f);
    EXPECT_TRUE(m_shrink.Active()) << "14.5 s after the restart";
}

TEST_F(DefenseScaleDownTest, ASonOfAShrunkCharacterShrinksAgainFromItsOwnStart) {
    const std::shared_ptr<MainGamePimboModel> character = GamePimbo(*m_game);
    // Far enough into the shrink for the original to be well under way when it is copied.
    PlayDefence(DefenseScaleDown::FIRST_ACTIVATION + 0.5f);
    const std::shared_ptr<IPimboBehaviour> copy = m_shrink.Group()->BehaviourList().at(0)->CloneOnDuplicate();
    ASSERT_NE(dynamic_cast<ScaleDownBehaviour*>(copy.get()), nullptr);
    EXPECT_EQ(m_shrink.Group()->Count(), 2u) << "the copy is a member of the activation's group";
    const std::shared_ptr<MainGamePimboModel> son = GamePimbo(*m_game);
    son->AddBehaviour(copy);
    // The copy does not take over the original's progress: the son begins at full scale and needs
    // its own half second, which the next second of play covers.
    EXPECT_NEAR(son->BehaviourManager().Scale(), 1.0f, 1e-4f);
    PlayDefence(1.0f);
    EXPECT_NEAR(son->BehaviourManager().Scale(), ScaleDownBehaviour::SCALE_DOWN_VALUE, 1e-4f);
}

TEST_F(DefenseScaleDownTest, TheEndOfAShrinkWhoseCharacterIsGoneTouchesNothing) {
    std::shared_ptr<MainGamePimboModel> character = GamePimbo(*m_game);
    PlayDefence(DefenseScaleDown::FIRST_ACTIVATION + 1.0f);
    // The object is destroyed, the model leaves the game's list and the test drops its own
    // pointer, so neither keeps the character alive when the shrink ends.
    character->DestroySceneObject()();
    m_game->PimboList().Remove(character);
    character.reset();
    // One second of the shrink has passed, so this runs one second beyond its end. The defence
    // must still switch off and play its sound once with no character to grow back.
    PlayDefence(DefenseScaleDown::DURATION);
    EXPECT_FALSE(m_shrink.Active());
    EXPECT_EQ(Heard("Encoger_up_"), 1);
}

} // namespace
} // namespace tapgame::test
