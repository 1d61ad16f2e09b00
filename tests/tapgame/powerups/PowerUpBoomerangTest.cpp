/*
 * Checks the boomerang at two levels: as a power-up in a running game, and as a flight model fed
 * with contacts by hand. In the game, Activate brings it into the hand or puts it away, and a
 * scripted swing either drops it or throws it, depending on the speed of the finger. Only a throw
 * spends the charge, and recharging waits until the boomerang is back or the power-up is
 * restarted. The flight tests call OnThrow first, then report contacts in order, and read back
 * target, impacts and strikes. Hits() hands over the hits noted since it was last called, so
 * results have to be collected as they come.
 */
#include "tapgame/powerups/PowerUpBoomerang.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/StreamingAssets.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "tapgame/powerups/Boomerang.h"
#include "tapgame/powerups/BoomerangModel.h"
#include "tapgame/powerups/PowerUpGroup.h"
#include "tests/support/BuildPaths.h"
#include "tests/tapgame/powerups/PowerUpGameSupport.h"

namespace tapgame::test {
namespace {

constexpr std::string_view EMPTY = R"({"components": []})";
// A boomerang the finger can press, whose trigger meets what it flies through.
constexpr std::string_view BOOMERANG = R"({"components": [
    {"type": "SphereCollider", "fields": {"m_radius": 0.15, "m_isTrigger": true}},
    {"type": "AudioSource"},
    {"type": "Boomerang", "fields": {"m_windSound": {"path": "", "component": "AudioSource"}}}]})";

// A game holding the Boomerang, its bundles shipped, in play.
class PowerUpBoomerangTest : public PowerUpGameFixture {
protected:
    // Chooses between small bundles written for the test and the ones that come with the build.
    enum class Bundles { Test, Shipped };

    explicit PowerUpBoomerangTest(Bundles a_bundles = Bundles::Test) {
        if (a_bundles == Bundles::Shipped) {
            // The root has to point at the shipped bundles before LoadedGame runs below, because
            // the power-up's assets are looked up there.
            engine::StreamingAssets::SetRoot(PIMBO_STREAMING_ASSETS_DIR);
        } else {
            WriteBundleOf("geb_c2_s8_i1", {{"boomerang", BOOMERANG}, {"boomerang_impact", EMPTY}},
                          {"boomerang_pickup"});
            WriteBundle("ab_c2_s8_i1", {}, {"boomerang"});
        }
        m_game = LoadedGame(PowerUpGroup(PowerUps::Boomerang, PowerUps::None, PowerUps::None, PowerUps::None));
        m_game->GameState().SetValue(MainGameState::Game);
    }
    [[nodiscard]] PowerUpBoomerang& PowerUp() const {
        return static_cast<PowerUpBoomerang&>(*m_game->PowerUpManager()->PowerUps().PowerUp0());
    }
    [[nodiscard]] engine::Camera& Camera() const { return *m_game->ARManager().GetCamera(); }
    [[nodiscard]] engine::Vector3 Viewport(float a_x, float a_y) const {
        // The depth is the one at which the boomerang is held, so the result can be compared
        // directly with its position. Viewport coordinates run from 0 to 1 across the view, and
        // values outside that range lie beyond its edges.
        return Camera().ViewportToWorldPoint({a_x, a_y, PowerUpBoomerang::Z_POSITION_BOOMERANG});
    }
    [[nodiscard]] engine::Vector3 BoomerangPlace() const {
        return PowerUp().ActiveBoomerang()->GetTransform().Position();
    }
    // Into the hand.
    void InHand() {
        PowerUp().Activate();
        // Long enough for the rise to finish, so the boomerang is at rest in the hand when a test
        // grabs it.
        PlayGame(*m_game, 0.3);
    }
    // Grabs the boomerang and swings the finger up by a_step pixels a frame for a_frames frames.
    void Swing(float a_step, int a_frames) {
        // The finger starts exactly over the boomerang, otherwise the press would not grab it.
        engine::Vector2 finger = ScreenOf(*m_game, BoomerangPlace());
        Script().Press(0, finger);
        PlayGame(*m_game, GAME_FRAME);
        // Each move gets a frame of its own, so the power-up sees a steady drag. With a_frames at
        // 0 the finger presses and lifts without moving.
        for (int frame = 0; frame < a_frames; ++frame) {
            finger.y += a_step;
            Script().Move(0, finger);
            PlayGame(*m_game, GAME_FRAME);
        }
        Script().Release(0);
        PlayGame(*m_game, GAME_FRAME);
    }

    std::unique_ptr<MainGameModel> m_game;
};

TEST_F(PowerUpBoomerangTest, TheButtonBringsTheBoomerangIntoTheHandAndPutsItAwayWithoutSpendingTheCharge) {
    PowerUp().Activate();
    ASSERT_NE(PowerUp().ActiveBoomerang(), nullptr);
    engine::Transform& boomerang = PowerUp().ActiveBoomerang()->GetTransform();
    EXPECT_EQ(boomerang.Parent(), &Camera().GetTransform());
    // A viewport height of -0.5 is half a view below the bottom edge, so the boomerang starts out
    // of sight.
    EXPECT_NEAR(boomerang.Position().y, Viewport(0.5f, -0.5f).y, 1e-3f) << "it rises from below the view";
    PlayGame(*m_game, 0.3);
    // The hand is at the middle of the view, a fifth of the way up, then shifted 0.3 world units
    // to the left.
    const engine::Vector3 hand = Viewport(0.5f, 0.2f) + engine::Vector3{-0.3f, 0.0f, 0.0f};
    EXPECT_LT(engine::Vector3::Distance(boomerang.Position(), hand), 1e-3f);
    EXPECT_EQ(boomerang.LocalScale(), PowerUpBoomerang::BOOMERANG_SCALE);
    EXPECT_EQ(PowerUp().GetCooldown().Value(), 1.0f);

    // A second press while the boomerang is in the hand puts it away, and a third one brings it
    // back. The cooldown stays full because nothing was thrown.
    PowerUp().Activate();
    PlayGame(*m_game, 0.25);
    EXPECT_FALSE(PowerUp().ActiveBoomerang()->Object().ActiveSelf()) << "put away";
    EXPECT_EQ(PowerUp().GetCooldown().Value(), 1.0f);
    PowerUp().Activate();
    PlayGame(*m_game, 0.3);
    EXPECT_TRUE(PowerUp().ActiveBoomerang()->Object().ActiveSelf());
    EXPECT_EQ(PowerUp().GetState(), PowerUpBoomerang::State::Waiting);
}

TEST_F(PowerUpBoomerangTest, AQuickTapOrAGentleReleaseDropsTheBoomerangAndItComesBackIntoTheHand) {
    InHand();
    Swing(0.0f, 0);
    EXPECT_EQ(PowerUp().GetState(), PowerUpBoomerang::State::Falling) << "one sample is no swing";
    EXPECT_EQ(PowerUp().ThrowDirection(), engine::Vector3::Zero());
    EXPECT_EQ(PowerUp().GetCooldown().Value(), 1.0f);
    const float height = PowerUp().ActiveBoomerang()->GetTransform().LocalPosition().y;
    PlayGame(*m_game, GAME_FRAME);
    // The fall may already have ended in the frame just played, and then the height says nothing
    // about its speed. While it lasts, the boomerang sinks 4 units a second, measured in its
    // parent's space.
    if (PowerUp().GetState() == PowerUpBoomerang::State::Falling) {
        EXPECT_NEAR(PowerUp().ActiveBoomerang()->GetTransform().LocalPosition().y, height - 4.0f * GAME_FRAME, 1e-3f);
    }
    PlayGame(*m_game, 0.2);
    EXPECT_EQ(PowerUp().GetState(), PowerUpBoomerang::State::Waiting) << "back in the hand";

    PlayGame(*m_game, 0.3);
    // Four moves of 2 pixels give enough samples for a direction but too little speed for a throw.
    // The swing in the next test moves 300 pixels a frame.
    Swing(2.0f, 4);
    EXPECT_EQ(PowerUp().GetState(), PowerUpBoomerang::State::Falling) << "too gentle";
    EXPECT_EQ(PowerUp().GetCooldown().Value(), 1.0f);
}

TEST_F(PowerUpBoomerangTest, ASwingThrowsItAtTheLastStepsSpeedAndCaughtItRechargesInThreeSeconds) {
    InHand();
    Swing(300.0f, 4);
    ASSERT_EQ(PowerUp().GetState(), PowerUpBoomerang::State::Throwing);
    const Boomerang& boomerang = *PowerUp().ActiveBoomerang();
    // The speed of a throw is the distance between drag samples divided by the time between them,
    // so this bound stands for a step of more than 0.25 units.
    EXPECT_GT(PowerUp().ThrowDirection().Magnitude(), 0.25f / PowerUpBoomerang::TIME_BETWEEN_DRAG_POSITIONS);
    EXPECT_NEAR(boomerang.MaxSpeed(), PowerUp().ThrowDirection().Magnitude(), 1e-3f);
    EXPECT_EQ(PowerUp().GetCooldown().Value(), 0.0f);
    EXPECT_FALSE(PowerUp().AllowRecharge());
    // On a throw the boomerang leaves the camera for the game view, so turning the camera no
    // longer carries it along.
    EXPECT_EQ(boomerang.Object().Parent(), &m_gameView);

    // The limit of 200 frames makes a boomerang that never returns fail the check below instead of
    // hanging the test.
    for (int frame = 0; frame < 200 && PowerUp().GetState() == PowerUpBoomerang::State::Throwing; ++frame) {
        EXPECT_LE(boomerang.Speed().Magnitude(), boomerang.MaxSpeed() + 1e-3f);
        PlayGame(*m_game, GAME_FRAME);
    }
    EXPECT_EQ(PowerUp().GetState(), PowerUpBoomerang::State::Waiting) << "nothing to aim at: home";
    EXPECT_FALSE(boomerang.Object().ActiveSelf());
    EXPECT_EQ(Heard("boomerang_pickup"), 1);
    EXPECT_EQ(PowerUp().GetCooldown().Value(), 0.0f) << "the flight did not recharge it";
    // Together the two waits last 3.05 seconds, which puts the end of the 3 second recharge
    // between them.
    PlayGame(*m_game, 2.9);
    EXPECT_LT(PowerUp().GetCooldown().Value(), 1.0f);
    PlayGame(*m_game, 0.15);
    EXPECT_EQ(PowerUp().GetCooldown().Value(), 1.0f);
}

TEST_F(PowerUpBoomerangTest, ItStrikesTheCharacterAheadShowsTheHitAndARestartInFlightTakesItAway) {
    InHand();
    // The ball is centred 1 unit up with a radius of 0.6, so it covers heights from 0.4 to 1.6 in
    // the path of an upward swing.
    Ball(*m_game, "Ahead", {0.0f, 1.0f, 4.0f}, 0.6f);
    Swing(300.0f, 4);
    ASSERT_EQ(PowerUp().GetState(), PowerUpBoomerang::State::Throwing);
    // The call to Hits() that ends the loop also uses up the strike, so the test goes on to look
    // at the impact object instead.
    for (int frame = 0; frame < 60 && Hits().empty(); ++frame)
        PlayGame(*m_game, GAME_FRAME);
    EXPECT_EQ(UnderView("boomerang_impact(Clone)"), 1);
    PlayGame(*m_game, 0.6);
    EXPECT_FALSE(PowerUp().ImpactPool().front()->ActiveSelf()) << "the hit shows for half a second";

    // The restart comes while the boomerang is out and recharging is blocked. It has to lift that
    // block as well, or the wait below would leave the cooldown at zero.
    PowerUp().KillAndRestart();
    PlayGame(*m_game, GAME_FRAME);
    EXPECT_EQ(PowerUp().ActiveBoomerang(), nullptr);
    EXPECT_EQ(PowerUp().GetState(), PowerUpBoomerang::State::Waiting);
    EXPECT_TRUE(PowerUp().AllowRecharge());
    PlayGame(*m_game, 3.1);
    EXPECT_EQ(PowerUp().GetCooldown().Value(), 1.0f);
}

// The boomerang as the build ships it.
class ShippedBoomerangTest : public PowerUpBoomerangTest {
protected:
    // The base constructor does the whole setup, so the choice of bundles has to be passed to it;
    // by the time this body runs the game is already loaded.
    ShippedBoomerangTest() : PowerUpBoomerangTest(Bundles::Shipped) {}
};

TEST_F(ShippedBoomerangTest, TheShippedBoomerangIsGrabbedThrownHumsAndComesBack) {
    InHand();
    ASSERT_NE(PowerUp().ActiveBoomerang(), nullptr) << "the shipped template carries its boomerang";
    Swing(300.0f, 4);
    ASSERT_EQ(PowerUp().GetState(), PowerUpBoomerang::State::Throwing);
    ASSERT_NE(PowerUp().ActiveBoomerang()->WindSound(), nullptr);
    EXPECT_TRUE(PowerUp().ActiveBoomerang()->WindSound()->IsPlaying());
    for (int frame = 0; frame < 200 && PowerUp().GetState() == PowerUpBoomerang::State::Throwing; ++frame)
        PlayGame(*m_game, GAME_FRAME);
    EXPECT_EQ(PowerUp().GetState(), PowerUpBoomerang::State::Waiting);
    EXPECT_EQ(Heard("boomerang_pickup"), 1);
}

struct Counter {
    void Add() { ++m_count; }
    int m_count{};
};

// The model and the flight, against balls of the game that note their hits.
class BoomerangFlightTest : public PowerUpBoomerangTest {
protected:
    BoomerangFlightTest() {
        // The model gets a function instead of the list itself, so it can ask the game for the
        // current objects whenever it looks for a target.
        m_model = std::make_shared<BoomerangModel>([this] { return m_game->InteractuablesList().get(); }, nullptr);
    }

    // A plain object without a boomerang component: nothing moves it or reports contacts, so the
    // tests decide where it is and what it touches.
    engine::SceneObject& m_boomerang{ActiveScene().CreateObject("Thrown")};
    std::shared_ptr<BoomerangModel> m_model;
};

TEST_F(BoomerangFlightTest, ItAimsNearestItsLineOfFlightAndAfterStrikingOneAimsAtTheOther) {
    m_boomerang.GetTransform().SetPosition({0.0f, 0.0f, 1.0f});
    engine::SceneObject& left = Ball(*m_game, "Left", {-2.0f, 0.0f, 6.0f});
    engine::SceneObject& right = Ball(*m_game, "Right", {3.0f, 0.0f, 6.0f});
    // Seen from z = 1, Left is 2 to the side and Right 3 to the side, both 5 units ahead. Left is
    // therefore closer to the line of flight, at about 22 degrees against 31.
    m_model->OnThrow(m_boomerang.GetTransform(), {0.0f, 0.0f, 10.0f});
    ASSERT_NE(m_model->Target(), nullptr);
    EXPECT_EQ(m_model->Target()->Transform(), &left.GetTransform());

    m_model->OnContactStart(m_boomerang.GetTransform(), {0.0f, 0.0f, 10.0f},
                            *left.GetComponent<engine::SphereCollider>());
    EXPECT_EQ(Hits(), std::vector<std::string>{"Left Slash"});
    EXPECT_EQ(m_model->Impacts(), 1);
    EXPECT_EQ(m_model->Target()->Transform(), &right.GetTransform()) << "the struck one is left out";
    m_model->OnContactStart(m_boomerang.GetTransform(), {0.0f, 0.0f, 10.0f},
                            *right.GetComponent<engine::SphereCollider>());
    EXPECT_EQ(m_model->Target()->Transform(), &left.GetTransform()) << "both struck: both are aimed at again";

    // Left would win again on its angle, so only the disabled collider can make the model turn to
    // Right.
    left.GetComponent<engine::SphereCollider>()->SetEnabled(false);
    m_model->CanHitSomething(m_boomerang.GetTransform(), {0.0f, 0.0f, 10.0f});
    EXPECT_EQ(m_model->Target()->Transform(), &right.GetTransform()) << "one that cannot be touched is dropped";
}

TEST_F(BoomerangFlightTest, StayingInsideGivesOneSlashAndFourRegularStrikesAThirdOfASecondApartThenBumps) {
    engine::SceneObject& ball = Ball(*m_game, "Inside", {0.0f, 0.0f, 3.0f});
    const engine::Collider& collider = *ball.GetComponent<engine::SphereCollider>();
    Counter bumps;
    // The counter is declared before the connection and so is destroyed after it, which keeps the
    // bound object alive while a bump can still reach it.
    const engine::Connection bumped = m_model->OnBumpSpeed().Connect(engine::Delegate<>::Bind<&Counter::Add>(bumps));
    m_model->OnThrow(m_boomerang.GetTransform(), {0.0f, 0.0f, 5.0f});
    m_model->OnContactStart(m_boomerang.GetTransform(), {0.0f, 0.0f, 5.0f}, collider);
    std::vector<std::string> strikes = Hits();
    // The cap of 150 steps covers 3 seconds. Four strikes a third of a second apart need about
    // 1.33 seconds, or 67 steps, so the bump has ample time to come.
    for (int step = 0; step < 150; ++step) {
        m_runtime.Step(0.02);
        m_model->OnContactContinue(collider);
        for (const std::string& hit : Hits())
            strikes.push_back(hit);
        if (bumps.m_count > 0) break;
    }
    EXPECT_EQ(strikes, (std::vector<std::string>{"Inside Slash", "Inside Regular", "Inside Regular", "Inside Regular",
                                                 "Inside Regular"}));
    EXPECT_EQ(bumps.m_count, 1);
    EXPECT_EQ(m_model->Impacts(), 1) << "regular strikes are no impacts";

    // Ending the contact resets the strike count but keeps the entry, which is why front() can
    // still be read.
    m_model->OnContactEnd(collider);
    EXPECT_EQ(m_model->Impacted().front().Strikes(), 0) << "leaving clears the contact";
}

TEST_F(BoomerangFlightTest, AfterFiveAcceptedImpactsItHasNoTargetLeft) {
    engine::SceneObject& ball = Ball(*m_game, "Again", {0.0f, 0.0f, 3.0f});
    const engine::Collider& collider = *ball.GetComponent<engine::SphereCollider>();
    m_model->OnThrow(m_boomerang.GetTransform(), {0.0f, 0.0f, 5.0f});
    // Each pass ends its contact, so the next start counts as a new impact on the same ball. Four
    // passes leave the model one short of its limit.
    for (int pass = 0; pass < 4; ++pass) {
        m_model->OnContactStart(m_boomerang.GetTransform(), {0.0f, 0.0f, 5.0f}, collider);
        m_model->OnContactEnd(collider);
    }
    EXPECT_NE(m_model->Target(), nullptr);
    m_model->OnContactStart(m_boomerang.GetTransform(), {0.0f, 0.0f, 5.0f}, collider);
    EXPECT_EQ(m_model->Impacts(), 5);
    EXPECT_EQ(m_model->Target(), nullptr) << "home after the fifth";
    // Looking for a target again must not revive the hunt, although the ball is still there and
    // can be touched.
    m_model->CanHitSomething(m_boomerang.GetTransform(), {0.0f, 0.0f, 5.0f});
    EXPECT_EQ(m_model->Target(), nullptr);
}

} // namespace
} // namespace tapgame::test
