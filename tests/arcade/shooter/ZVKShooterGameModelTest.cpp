// The Shooter's model: the upright start with the big laser, charging and releasing, lives and shield,
// the score and the end report.
#include "arcade/shooter/ZVKShooterGameModel.h"

#include <memory>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "account/nativeinput/PluginMsgHandler.h"
#include "arcade/shooter/BigLaser.h"
#include "engine/core/Objects.h"
#include "engine/core/Scene.h"
#include "engine/input/InputSystem.h"
#include "engine/math/Random.h"
#include "platform/nativeedit/NativeEditPluginSystem.h"
#include "tests/frame/application/FakeApplicationServices.h"
#include "tests/frame/navigation/NavigatorStub.h"
#include "tests/support/EngineRuntimeFixture.h"

namespace arcade {
namespace {

using GameState = ZVKShooterGameModel::ShooterGameState;
using LaserState = ZVKShooterGameModel::LaserState;

// What the model raised, in order.
struct ModelEvents {
    // The defaulted comparison lets whole vectors of shots be compared. It compares the charges
    // exactly, so an expected charge must be the very value the model held, not a rounded one.
    struct Shot {
        Side m_side;
        float m_charge;
        bool operator==(const Shot&) const = default;
    };
    void OnShoot(Side a_side, float a_charge) { m_shots.push_back({a_side, a_charge}); }
    void OnBigLaser() { ++m_bigLasers; }
    void OnWave(const ShooterWave& a_wave) { m_waves.push_back(a_wave); }
    void OnDamaged() { ++m_damaged; }
    void OnGameOver() { ++m_gameOvers; }
    void OnStanding(bool a_standing) { m_standing.push_back(a_standing); }
    void OnBigLaserState(LaserState a_state) { m_bigLaserStates.push_back(a_state); }

    std::vector<Shot> m_shots;
    int m_bigLasers{};
    std::vector<ShooterWave> m_waves;
    int m_damaged{};
    int m_gameOvers{};
    std::vector<bool> m_standing;
    std::vector<LaserState> m_bigLaserStates;
};

// The model is driven as in play, by presses, releases and frames, and judged by its values and
// the events it raised. The clock and the model advance separately, so a test can let time pass
// without an Update.
class ZVKShooterGameModelTest : public tests::EngineRuntimeFixture {
protected:
    static constexpr double FRAME = 0.05;

    ZVKShooterGameModelTest() {
        m_model = std::make_unique<ZVKShooterGameModel>(
            m_navigator, std::make_unique<frame::test::FakeARManager>(m_record), m_authentication, m_random);
        m_model->OnShoot().Add(engine::Delegate<Side, float>::Bind<&ModelEvents::OnShoot>(m_events));
        m_model->ShootBigLaser().Add(engine::Delegate<>::Bind<&ModelEvents::OnBigLaser>(m_events));
        m_model->ThrowMinorSpaceEnemy().Add(engine::Delegate<const ShooterWave&>::Bind<&ModelEvents::OnWave>(m_events));
        m_model->OnPlayerDamaged().Add(engine::Delegate<>::Bind<&ModelEvents::OnDamaged>(m_events));
        m_model->OnGameOver().Add(engine::Delegate<>::Bind<&ModelEvents::OnGameOver>(m_events));
        m_model->OnMobileStanding().Add(engine::Delegate<bool>::Bind<&ModelEvents::OnStanding>(m_events));
        m_bigLaserStates = m_model->BigLaserState().Subscribe(
            frame::Listener<LaserState>::Bind<&ModelEvents::OnBigLaserState>(m_events));
    }

    // One frame as the view runs it.
    void Frame() {
        // The two halves do different work: a delayed heavy shot goes off inside the runtime's
        // step, while the big laser is fired by Update. Tests that need to tell them apart call
        // one without the other.
        m_runtime.Step(FRAME);
        m_model->Update();
    }
    void Frames(double a_seconds) {
        // The slack absorbs the rounding error of adding FRAME repeatedly, so Frames(0.5) runs 10
        // frames and not 11.
        for (double elapsed = 0.0; elapsed < a_seconds - 1e-6; elapsed += FRAME)
            Frame();
    }
    // Gravity along -z stands for a phone lying flat and along -y for one held upright. Tests that
    // never call this rely on the upright pose being the default.
    void Tilt(engine::Vector3 a_gravity) { m_systems.m_input.State().SetRestingAcceleration(a_gravity); }
    void Press(Side a_side) { m_model->StartCharging(a_side, m_bigLaser); }
    void Release(Side a_side) { m_model->EndCharging(a_side); }

    // Holds both buttons upright until the game starts; answers the frames it took.
    int StartGame() {
        // Both buttons are still held on return, but the lasers are back at Resting and the
        // charges stay at 1. A later Press therefore starts a new charge that is full almost at
        // once.
        Press(Side::Left);
        Press(Side::Right);
        int frames = 0;
        // The limit of 100 frames, 5 s of game time, keeps a game that never starts from hanging
        // the test; the caller then sees 100 as the answer.
        while (m_model->GameState().Value() == GameState::Start && frames < 100) {
            Frame();
            ++frames;
        }
        return frames;
    }

    // The text-input hub the model gives up talks to the device's edit-box plug-in.
    platform::nativeedit::NativeEditPluginSystem& m_edits{
        platform::nativeedit::NativeEditPluginSystem::AddTo(m_runtime)};
    frame::test::Record m_record;
    frame::test::NavigatorStub m_navigator;
    frame::test::FakeAuthenticationManager m_authentication{m_record,
                                                            [this]() -> frame::INavigator& { return m_navigator; }};
    // A fixed seed makes each run draw the same numbers.
    engine::Random m_random{5};
    // The scene's object owns the component; the fixture only keeps a reference for the presses to
    // pass on.
    BigLaser& m_bigLaser{m_runtime.ActiveScene().CreateObject("BigLaser").AddComponent<BigLaser>()};
    ModelEvents m_events;
    // Held by pointer so that a test can destroy it early. It is declared after the navigator,
    // authentication, random source and event record it works with, so at the end of a test it
    // goes before them.
    std::unique_ptr<ZVKShooterGameModel> m_model;
    std::shared_ptr<frame::IDisposable> m_bigLaserStates;
};

TEST_F(ZVKShooterGameModelTest, HoldingBothButtonsWithThePhoneFlatChargesNothingAndNeverStarts) {
    Tilt({0.0f, 0.0f, -1.0f});
    Press(Side::Left);
    Press(Side::Right);
    // Upright, 1.75 s would fill both lasers, so 3 s is ample to show that the pose alone holds
    // the charge back.
    Frames(3.0);
    EXPECT_EQ(m_model->GameState().Value(), GameState::Start);
    EXPECT_FLOAT_EQ(m_model->LeftCharge().Value(), 0.0f);
    EXPECT_FLOAT_EQ(m_model->RightCharge().Value(), 0.0f);
    EXPECT_EQ(m_model->SideLaserState(Side::Left).Value(), LaserState::Resting);
    EXPECT_EQ(m_events.m_standing.back(), false);
    EXPECT_EQ(m_events.m_bigLasers, 0);
}

TEST_F(ZVKShooterGameModelTest, BothFullLasersUprightStartTheGameAndFireTheBigLaserInThatFrame) {
    const int frames = StartGame();
    // 4/7 a second fills a laser past 1 in the 36th frame of 0.05 s; the next frame starts.
    EXPECT_EQ(frames, 37);
    EXPECT_EQ(m_model->GameState().Value(), GameState::Ongame);
    EXPECT_EQ(m_events.m_bigLasers, 1);
    EXPECT_EQ(m_events.m_standing.back(), true);
    // InitTime is the clock at the start frame, 37 x 0.05 = 1.85 s, not the time since the model
    // was built or a button was pressed.
    EXPECT_NEAR(m_model->InitTime(), 37 * FRAME, 1e-3);
    EXPECT_EQ(m_model->SideLaserState(Side::Left).Value(), LaserState::Resting);
    EXPECT_FLOAT_EQ(m_model->LeftCharge().Value(), 1.0f) << "the view drains the bars";
    Release(Side::Left);
    Release(Side::Right);
    // Half a second is far longer than the delay of a heavy shot, so one left pending by the
    // releases would show up here.
    Frames(0.5);
    EXPECT_TRUE(m_events.m_shots.empty()) << "letting go after the start fires nothing";
    EXPECT_EQ(m_events.m_bigLasers, 1);
}

TEST_F(ZVKShooterGameModelTest, AReleaseWhileChargingFiresAtTheChargeReached) {
    Press(Side::Right);
    Frames(0.5);
    const float charge = m_model->RightCharge().Value();
    // Ten frames of 0.05 s at 4/7 a second give about 0.286.
    EXPECT_NEAR(charge, 0.5f * ZVKShooterGameModel::CHARGE_PER_SECOND, 1e-4);
    Release(Side::Right);
    // A laser that is not yet full fires within the release itself; only a full one waits to see
    // whether the other side follows.
    EXPECT_EQ(m_events.m_shots, (std::vector<ModelEvents::Shot>{{Side::Right, charge}}));
    EXPECT_FLOAT_EQ(m_model->RightCharge().Value(), 0.0f);
    EXPECT_EQ(m_model->SideLaserState(Side::Right).Value(), LaserState::Resting);
    EXPECT_EQ(m_model->GameState().Value(), GameState::Start) << "shots can be fired before the start";
}

TEST_F(ZVKShooterGameModelTest, AFullLaserReleasedAloneFiresAFifteenthOfASecondLater) {
    StartGame();
    Press(Side::Left);
    Frames(2.0);
    ASSERT_EQ(m_model->SideLaserState(Side::Left).Value(), LaserState::MaxPower);
    Release(Side::Left);
    EXPECT_EQ(m_model->SideLaserState(Side::Left).Value(), LaserState::ReleasingMaxPower);
    EXPECT_TRUE(m_events.m_shots.empty());
    // The window is 1/15 s, about 0.067 s. At 0.03 s the shot is still pending, and at 0.08 s it
    // has gone off, without Update being called.
    m_runtime.Step(0.03);
    EXPECT_TRUE(m_events.m_shots.empty());
    m_runtime.Step(0.05);
    EXPECT_EQ(m_events.m_shots, (std::vector<ModelEvents::Shot>{{Side::Left, 1.0f}}));
    EXPECT_FLOAT_EQ(m_model->LeftCharge().Value(), 0.0f);
    EXPECT_EQ(m_model->SideLaserState(Side::Left).Value(), LaserState::Resting);
}

TEST_F(ZVKShooterGameModelTest, TheSecondFullLaserReleasedWithinTheWindowFiresOnlyTheBigLaser) {
    StartGame();
    Press(Side::Left);
    Press(Side::Right);
    Frames(0.5);
    ASSERT_EQ(m_model->BigLaserState().Value(), LaserState::MaxPower) << "the charges stayed full";
    Release(Side::Left);
    // The second release comes 0.03 s after the first, inside the window of 0.067 s, so the two
    // count as one release of the big laser.
    m_runtime.Step(0.03);
    Release(Side::Right);
    m_model->Update();
    // The first of the two was fired by the start of the game.
    EXPECT_EQ(m_events.m_bigLasers, 2);
    // Both windows run out in this time, so neither side's own heavy shot may follow the big
    // laser.
    Frames(0.5);
    EXPECT_TRUE(m_events.m_shots.empty());
}

TEST_F(ZVKShooterGameModelTest, PressingAgainWithinTheWindowCancelsThePendingHeavyShot) {
    StartGame();
    Press(Side::Left);
    // Two frames are enough to reach full power, because the start left the charge at 1.
    Frames(0.1);
    Release(Side::Left);
    // The new press must withdraw the pending shot as well as change the state, or the shot would
    // fire and empty a laser that is being held.
    Press(Side::Left);
    Frame();
    EXPECT_EQ(m_model->SideLaserState(Side::Left).Value(), LaserState::MaxPower);
    Frames(0.5);
    EXPECT_TRUE(m_events.m_shots.empty());
    EXPECT_FLOAT_EQ(m_model->LeftCharge().Value(), 1.0f);
}

// The right laser fills 1.75 s after its press, well within the 3 s. The combined state then
// passes from Charging to MaxPower and, as the game starts, to Resting. Dozens of frames yield
// three notifications, so listeners may treat each one as a real change.
TEST_F(ZVKShooterGameModelTest, TheBigLaserStateIsWrittenOnlyWhenItChanges) {
    Press(Side::Left);
    Frames(0.5);
    EXPECT_TRUE(m_events.m_bigLaserStates.empty()) << "one laser charging is no big laser";
    Press(Side::Right);
    Frames(3.0);
    EXPECT_EQ(m_events.m_bigLaserStates,
              (std::vector<LaserState>{LaserState::Charging, LaserState::MaxPower, LaserState::Resting}));
}

TEST_F(ZVKShooterGameModelTest, AHitCostsALifeAndTheShieldLastsUntilRestored) {
    StartGame();
    // The first hit takes the lives from 3 to 2 and raises the shield, which stays up until
    // ShieldsRestored is called; no passing of time is involved here.
    m_model->HitPlayer();
    EXPECT_EQ(m_model->Lives().Value(), 2);
    EXPECT_EQ(m_events.m_damaged, 1);
    m_model->HitPlayer();
    EXPECT_EQ(m_model->Lives().Value(), 2) << "a second enemy under the shield costs nothing";
    m_model->ShieldsRestored();
    m_model->HitPlayer();
    EXPECT_EQ(m_model->Lives().Value(), 1);
    EXPECT_EQ(m_events.m_damaged, 2);
    EXPECT_EQ(m_events.m_gameOvers, 0);
}

TEST_F(ZVKShooterGameModelTest, TheThirdLostLifeEndsTheGameFreezesTheScoreAndReportsIt) {
    StartGame();
    m_model->UpdateScore(5);
    m_model->UpdateScore(2);
    for (int life = 0; life < 3; ++life) {
        m_model->HitPlayer();
        // Without this call the shield from the first hit would absorb the other two and the game
        // would not end.
        m_model->ShieldsRestored();
    }
    EXPECT_EQ(m_model->GameState().Value(), GameState::GameEnd);
    EXPECT_EQ(m_events.m_gameOvers, 1);
    // The last hit raises the game over event in place of the damaged one, so three lost lives
    // give two damage events.
    EXPECT_EQ(m_events.m_damaged, 2);
    m_model->UpdateScore(4);
    // The points add up to 5 + 2 = 7, and the 4 that arrive after the end are dropped.
    EXPECT_EQ(m_model->Score().Value(), 7);
    m_model->GoToResultScreen();
    // An assertion that stops the test, since the next line dereferences the report.
    ASSERT_TRUE(m_navigator.LastMinigameEnd());
    EXPECT_EQ(*m_navigator.LastMinigameEnd(),
              (frame::test::NavigatorStub::MinigameEndCall{1, tapgame::ZVKMiniGames::Shooter, 7}));
}

TEST_F(ZVKShooterGameModelTest, WaveZeroComesOnTheFirstFrameOfAGameStartedAfterTwoSeconds) {
    Tilt({0.0f, 0.0f, -1.0f});
    // A start straight away would come at 1.85 s, short of the two seconds. Three idle seconds
    // first move it to about 4.85 s.
    Frames(3.0);
    Tilt({0.0f, -1.0f, 0.0f});
    StartGame();
    EXPECT_TRUE(m_events.m_waves.empty()) << "the start frame asks for no wave";
    Frame();
    // A wave is a list of kinds with their counts; wave 0 is a single entry of three Generic
    // enemies.
    EXPECT_EQ(m_events.m_waves, (std::vector<ShooterWave>{{{SpaceEnemyType::Generic, 3}}}));
    Frames(5.0);
    EXPECT_EQ(m_events.m_waves.size(), 1u) << "wave 1 waits for wave 0 to be cleared";
    // The model does not count the enemies itself: it waits for this call and asks for the next
    // wave in the following Update.
    m_model->View_allEnemiesDestroyed();
    Frame();
    EXPECT_EQ(m_events.m_waves.size(), 2u);
}

TEST_F(ZVKShooterGameModelTest, BuildingTheModelGivesUpTheTextInputHub) {
    account::PluginMsgHandler& hub = account::PluginMsgHandler::Instance();
    // A Ref turns false once its object is destroyed. It has to be taken before the second model
    // is built, as building that model is what destroys the hub.
    const engine::Ref<engine::SceneObject> hubObject{hub.Object()};
    ZVKShooterGameModel another{m_navigator, std::make_unique<frame::test::FakeARManager>(m_record), m_authentication,
                                m_random};
    EXPECT_FALSE(hubObject);
}

TEST_F(ZVKShooterGameModelTest, APendingReleaseDiesWithTheModel) {
    StartGame();
    Press(Side::Left);
    Frames(0.1);
    Release(Side::Left);
    // The model goes while the heavy shot is still pending. The 0.2 s that follow outlast the
    // window, so a callback that survived its model would run on a destroyed object.
    m_model.reset();
    m_runtime.Step(0.2);
    EXPECT_TRUE(m_events.m_shots.empty());
}

} // namespace
} // namespace arcade
