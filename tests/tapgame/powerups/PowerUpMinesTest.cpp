/*
 * Follows the mines from the throw to their return to the pool, against a loaded game whose time
 * moves forward only through PlayGame. A test activates the power-up, plays a stretch that stops
 * just before or just after a deadline, and then reads the list of laid mines, the hits, the
 * sounds and the objects under the view. Hits() hands over what was noted since its previous call,
 * so a later empty result means no further hit. The cooldown has to be played through before a
 * second throw.
 */
#include "tapgame/powerups/PowerUpMines.h"

#include <cmath>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/math/Quaternion.h"
#include "tapgame/powerups/MinePart.h"
#include "tapgame/powerups/PowerUpGroup.h"
#include "tests/tapgame/powerups/PowerUpGameSupport.h"

namespace tapgame::test {
namespace {

constexpr std::string_view EMPTY = R"({"components": []})";
constexpr std::string_view MINE = R"({"components": [{"type": "MinePart"}]})";

// An angle in degrees, from 0..360 to -180..180.
float Signed(float a_degrees) {
    // Euler angles come back as 0..360, so a tilt of -10 reads as 350 and would fail the range
    // checks. Here 350 becomes -10, while 180 stays 180.
    return a_degrees > 180.0f ? a_degrees - 360.0f : a_degrees;
}

// A game holding the Mines, their bundle shipped, in play.
class PowerUpMinesTest : public PowerUpGameFixture {
protected:
    PowerUpMinesTest() {
        // The bundle is written before LoadedGame, so that the mine, its explosion and its sound
        // are there when the power-up loads.
        WriteBundleOf("geb_c2_s7_i1", {{"mine_Explosion", EMPTY}, {"mine", MINE}}, {"mine_sound"});
        m_game = LoadedGame(PowerUpGroup(PowerUps::PowerUpMines, PowerUps::None, PowerUps::None, PowerUps::None));
        m_game->GameState().SetValue(MainGameState::Game);
    }
    [[nodiscard]] PowerUpMines& Mines() const {
        return static_cast<PowerUpMines&>(*m_game->PowerUpManager()->PowerUps().PowerUp0());
    }
    // Throws and waits until the mines lie in place, armed; only the first is kept.
    MinePart& OneArmedMine() {
        Mines().Activate();
        PlayGame(*m_game, PowerUpMines::THROW_TIME + MinePart::ARMING_TIME + 0.1);
        EXPECT_EQ(Mines().ActiveMines().size(), 5u);
        // The other four are switched off but stay in the list, so a later explosion of the first
        // leaves 4 entries, not 0.
        for (std::size_t mine = 1; mine < Mines().ActiveMines().size(); ++mine)
            Mines().ActiveMines()[mine]->Object().SetActive(false);
        MinePart& first = *Mines().ActiveMines().front();
        EXPECT_TRUE(first.Prepared());
        return first;
    }

    // Destroyed before the base fixture, as a member of the derived class, so the game is gone
    // before the view its mines hang under.
    std::unique_ptr<MainGameModel> m_game;
};

TEST_F(PowerUpMinesTest, ThrownAheadTheMineSplitsIntoFiveInTheSeventyTwoDegreePatternAtDistanceSix) {
    Mines().Activate();
    PlayGame(*m_game, GAME_FRAME);
    ASSERT_NE(Mines().ThrowingMine(), nullptr);
    EXPECT_LT(Mines().ThrowingMine()->GetTransform().Position().y, -1.0f) << "it rises from below the throw point";
    PlayGame(*m_game, PowerUpMines::THROW_TIME);
    EXPECT_EQ(Mines().ThrowingMine(), nullptr);
    ASSERT_EQ(Mines().ActiveMines().size(), 5u);

    // 72 degrees in radians, 2 * pi / 5, the angle between neighbouring mines.
    constexpr float STEP = 1.2566371f;
    for (std::size_t index = 0; index < 5; ++index) {
        const MinePart& mine = *Mines().ActiveMines()[index];
        EXPECT_EQ(mine.Target().Distance(), 6.0f);
        EXPECT_EQ(mine.Object().Parent(), &m_gameView);
        EXPECT_NEAR(mine.GetTransform().LocalScale().x, MinePart::SCALE, 1e-5f);
        const engine::Vector3 angles = mine.Target().Rotation().EulerAngles();
        const float pitch = Signed(angles.x);
        const float yaw = Signed(angles.y);
        const float angle = STEP * static_cast<float>(index);
        // The sine of 0 is 0, so the first mine's pitch can't be divided by it and is compared
        // with 0 directly.
        if (index == 0) {
            EXPECT_NEAR(pitch, 0.0f, 1e-3f) << "the first lies purely to the side";
        } else {
            // Pitch is radius * sin(angle) and yaw is radius * cos(angle), so dividing recovers
            // the radius, which may lie anywhere from 8 to 23 degrees. For index 2 the angle is
            // 144 degrees: a radius of 10 gives a pitch of about 5.9 and a yaw of about -8.1.
            EXPECT_GE(pitch / std::sin(angle), 8.0f - 1e-3f) << index;
            EXPECT_LE(pitch / std::sin(angle), 23.0f + 1e-3f) << index;
        }
        // No multiple of 72 degrees up to 288 has a cosine of 0, so the yaw needs no special case.
        EXPECT_GE(yaw / std::cos(angle), 8.0f - 1e-3f) << index;
        EXPECT_LE(yaw / std::cos(angle), 23.0f + 1e-3f) << index;
    }
    // The target is set when the mine splits, but the mine still has to fly there; its own
    // position is checked after that flight.
    PlayGame(*m_game, 0.3);
    const MinePart& landed = *Mines().ActiveMines().front();
    EXPECT_NEAR(landed.GetTransform().Position().Magnitude(), 6.0f, 1e-3f);
}

TEST_F(PowerUpMinesTest, AnArmedMineExplodesOnceOnTheFirstObjectWithinReachAndGoesBackToThePool) {
    MinePart& mine = OneArmedMine();
    const engine::Vector3 place = mine.GetTransform().Position();
    // Together with the ball at 1.0 below, this one at 1.05 brackets the reach. It stays in place
    // during the explosion, so the exact list of hits also shows that the blast spares it.
    Ball(*m_game, "Far", place + engine::Vector3{0.0f, 1.05f, 0.0f}, 0.01f);
    PlayGame(*m_game, GAME_FRAME);
    EXPECT_TRUE(Hits().empty()) << "out of reach";

    Ball(*m_game, "Near", place + engine::Vector3{0.0f, -1.0f, 0.0f}, 0.01f);
    PlayGame(*m_game, GAME_FRAME);
    EXPECT_EQ(Hits(), std::vector<std::string>{"Near Explosive"});
    EXPECT_FALSE(mine.Object().ActiveSelf());
    EXPECT_TRUE(Mines().ActiveMines().size() == 4u) << "the exploded mine left the list";
    EXPECT_EQ(UnderView("mine_Explosion(Clone)"), 1);
    EXPECT_EQ(Heard("mine_sound"), 1);
    PlayGame(*m_game, 2.0);
    EXPECT_EQ(UnderView("mine_Explosion(Clone)"), 0) << "the explosion lasts 2 s";
    EXPECT_TRUE(Hits().empty());
}

TEST_F(PowerUpMinesTest, AMineWaitsHalfASecondBeforeItArmsAndAReusedOneStartsDisarmed) {
    Mines().Activate();
    PlayGame(*m_game, PowerUpMines::THROW_TIME + 0.05);
    MinePart& first = *Mines().ActiveMines().front();
    // The ball waits at the target itself, so that only the missing arming can hold the explosion
    // back.
    Ball(*m_game, "Close", first.Target().Position(), 0.01f);
    PlayGame(*m_game, 0.35);
    EXPECT_FALSE(first.Prepared());
    EXPECT_TRUE(Hits().empty());
    // 0.05 + 0.35 is 0.4 s after the split, too early to arm; another 0.2 makes 0.6 s, past the
    // half second.
    PlayGame(*m_game, 0.2);
    ASSERT_FALSE(Hits().empty()) << "armed, it explodes on what is in reach";
    EXPECT_FALSE(first.Object().ActiveSelf());

    // Puts the remaining mines away, so the next throw can draw on the pool. The reference to the
    // first stays valid because a pooled mine is switched off, not destroyed.
    Mines().KillAndRestart();
    PlayGame(*m_game, PowerUpMines::COOLDOWN_TIME);
    Mines().Activate();
    PlayGame(*m_game, PowerUpMines::THROW_TIME + 0.05);
    // A reused mine is recognised by its address, and its place in the new list is left open.
    bool reused = false;
    for (const engine::Ref<MinePart>& mine : Mines().ActiveMines())
        if (mine.Get() == &first) reused = true;
    EXPECT_TRUE(reused);
    EXPECT_FALSE(first.Prepared());
}

TEST_F(PowerUpMinesTest, ARestartDuringTheThrowLaysNoMinesAndAfterItPutsTheLaidOnesAway) {
    Mines().Activate();
    // Stops inside the throw, while the mine has not yet split; the second played stretch then
    // runs well past the moment it would have.
    PlayGame(*m_game, 0.2);
    Mines().KillAndRestart();
    PlayGame(*m_game, 1.0);
    EXPECT_TRUE(Mines().ActiveMines().empty());
    EXPECT_EQ(Mines().ThrowingMine(), nullptr);
    EXPECT_EQ(Mines().GetCooldown().Value() < 1.0f, true) << "a restart refills nothing";

    PlayGame(*m_game, PowerUpMines::COOLDOWN_TIME);
    Mines().Activate();
    PlayGame(*m_game, 1.0);
    // Collected before the restart, because KillAndRestart empties the list and the mines could
    // not be reached through it afterwards.
    std::vector<MinePart*> laid;
    for (const engine::Ref<MinePart>& mine : Mines().ActiveMines())
        laid.push_back(mine.Get());
    ASSERT_EQ(laid.size(), 5u);
    Mines().KillAndRestart();
    EXPECT_TRUE(Mines().ActiveMines().empty());
    for (const MinePart* mine : laid)
        EXPECT_FALSE(mine->Object().ActiveSelf());
}

} // namespace
} // namespace tapgame::test
