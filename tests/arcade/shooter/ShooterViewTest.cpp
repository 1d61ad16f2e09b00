// The Shooter from its shipped template: the upright start held with two fingers, the shots, the waves with
// their markers, the hits under the shield and the end.
#include "arcade/shooter/ShooterView.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "arcade/shooter/ShooterConstants.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UiSystem.h"
#include "platform/nativeedit/NativeEditPluginSystem.h"
#include "tests/tapgame/games/TapGameScreenFixture.h"

namespace arcade {
namespace {

using GameState = ZVKShooterGameModel::ShooterGameState;

// The two ids keep the touches apart, so one finger can be lifted while the other stays down.
constexpr int LEFT_FINGER = 0;
constexpr int RIGHT_FINGER = 1;
// These are directions of gravity as the device feels it: along its own -y when held upright,
// along -z when lying flat.
constexpr engine::Vector3 UPRIGHT{0.0f, -1.0f, 0.0f};
constexpr engine::Vector3 FLAT{0.0f, 0.0f, -1.0f};
// Far enough beside the phone for a near enemy to be out of the camera's sight.
constexpr float SIDE_DISTANCE = 5.0f;

class ShooterViewTest : public tapgame::test::TapGameScreenFixture<ShooterView, ZVKShooterGameModel> {
protected:
    // The UI system and the event system exist before a screen opens, so scripted fingers can
    // reach its buttons. The phone starts upright because charging depends on it.
    ShooterViewTest() {
        (void)engine::ui::UiSystem::Ensure(m_runtime);
        engine::CreateObject("EventSystem").AddComponent<engine::ui::EventSystem>();
        Tilt(UPRIGHT);
    }

    ShooterView& OpenGame() {
        return Open("Game-Shooter", std::make_unique<ZVKShooterGameModel>(
                                        m_navigator, std::make_unique<services::ARManager>(), m_authentication));
    }
    void Tilt(engine::Vector3 a_gravity) { m_input.State().SetRestingAcceleration(a_gravity); }
    // The result is dereferenced without a check, so the path must exist in the template.
    [[nodiscard]] engine::SceneObject& Find(const char* a_path) const { return *m_view->Object().Find(a_path); }
    // The centre is worked out from the laid-out rectangle, so presses still land on a button that
    // has moved in the template. The cast throws if the path names something without a
    // RectTransform.
    [[nodiscard]] engine::Vector2 CentreOf(const char* a_path) const {
        const auto& rect = dynamic_cast<const engine::ui::RectTransform&>(Find(a_path).GetTransform());
        return engine::ui::RectTransformUtility::ScreenRectangle(rect, nullptr).Center();
    }
    // A finger down on a fire button, and lifted, each in the next frame.
    void Press(int a_finger, const char* a_button) {
        Script().Press(a_finger, CentreOf(a_button));
        // RunUntil takes an absolute time and m_opened is the time reached so far, so adding STEP
        // runs one frame. Longer waits in these tests are written the same way.
        RunUntil(m_opened + STEP);
    }
    void Release(int a_finger) {
        Script().Release(a_finger);
        RunUntil(m_opened + STEP);
    }
    // Each Press runs a frame of its own, so the left finger is always down one frame longer than
    // the right.
    void PressBoth() {
        Press(LEFT_FINGER, "Cockpit/LeftButton");
        Press(RIGHT_FINGER, "Cockpit/RightButton");
    }
    // Opens the screen and holds both buttons upright until the game starts.
    void Start() {
        (void)OpenGame();
        PressBoth();
        // A bar fills at 4/7 a second and is full after 1.75 s, so 1.9 s is enough for the right
        // one too, although it starts later.
        RunUntil(m_opened + 1.9);
        ASSERT_EQ(m_model->GameState().Value(), GameState::Ongame);
        // The fingers are lifted so that a test which starts here can press the buttons again.
        Release(LEFT_FINGER);
        Release(RIGHT_FINGER);
    }
    [[nodiscard]] float Fill(const char* a_path) const {
        return Find(a_path).GetComponent<engine::ui::Image>()->FillAmount();
    }
    [[nodiscard]] std::string BeginText() const {
        return Find("Cockpit/BeginText").GetComponent<engine::ui::Label>()->Text();
    }
    // The pool keeps finished enemies for reuse, so only the active ones count.
    [[nodiscard]] std::size_t ActiveEnemies() const { return tapgame::Pooling::CountActive(m_view->MinorEnemyPool()); }
    // The first enemy of a kind in flight: appearing or flying, not one hit or exploding.
    [[nodiscard]] MinorSpaceEnemy& FirstActive(SpaceEnemyType a_kind) const {
        using State = SpaceEnemyModel::SpaceEnemyState;
        // A pool entry can be an empty reference, so it is tested before its object is touched.
        for (const engine::Ref<MinorSpaceEnemy>& enemy : m_view->MinorEnemyPool())
            if (enemy && enemy->Object().ActiveSelf() && enemy->TypedModel().Type().Value() == a_kind &&
                (enemy->Model().State().Value() == State::Appearing ||
                 enemy->Model().State().Value() == State::Walking))
                return *enemy;
        // Throwing ends the test with a readable message where there is no enemy to return a
        // reference to.
        throw std::logic_error("no enemy of that kind in play");
    }
    [[nodiscard]] bool Shown(const char* a_path) const { return Find(a_path).ActiveSelf(); }
    // Runs on as RunUntil does, noting every clip the screen's sound sources play meanwhile.
    void RunHearing(double a_seconds) {
        // Time moves one frame at a time, because a short clip could start and end between two
        // checks further apart. The slack keeps rounding from adding a frame.
        while (m_opened < a_seconds - 1e-9) {
            RunUntil(m_opened + STEP);
            for (std::string& name : SoundsPlaying())
                m_heard.push_back(std::move(name));
        }
    }
    // A clip counts when its exact name was heard, or when PlaysOneOf accepts the heard names for
    // it.
    [[nodiscard]] bool Heard(const std::string& a_clip) const {
        return std::ranges::find(m_heard, a_clip) != m_heard.end() || tapgame::test::PlaysOneOf(m_heard, a_clip);
    }

    // The text-input hub the model gives up talks to the device's edit-box plug-in.
    platform::nativeedit::NativeEditPluginSystem& m_edits{
        platform::nativeedit::NativeEditPluginSystem::AddTo(m_runtime)};
    std::vector<std::string> m_heard;
};

TEST_F(ShooterViewTest, OpensWithTheTemplatesHiddenTheBarsEmptyAndTheHintGreenWhileUpright) {
    (void)OpenGame();
    for (const char* hidden : {"Space/MinorEnemy", "Space/GiantEnemy", "Space/Laser", "Markers/MeteorMarker",
                               "Cockpit/Collision", "Cockpit/Restoring", "Cockpit/Restored", "Cockpit/GameOver"})
        EXPECT_FALSE(Find(hidden).ActiveSelf()) << hidden;
    EXPECT_EQ(Fill("Cockpit/LeftButton/ChargeBar/Fill"), 0.0f);
    // The placeholder must be gone from the text, replaced by a colour that follows the phone's
    // tilt. One frame after the phone is laid flat, the green has to be red.
    EXPECT_EQ(BeginText().find("<gyro>"), std::string::npos);
    EXPECT_NE(BeginText().find("<color=#00f792>"), std::string::npos) << BeginText();

    Tilt(FLAT);
    RunUntil(m_opened + STEP);
    EXPECT_NE(BeginText().find("<color=#ff3636>"), std::string::npos) << BeginText();
}

// Three seconds would be ample to fill both bars when upright, at 1.75 s each. Empty bars and the
// Start state therefore come from the tilt alone.
TEST_F(ShooterViewTest, HeldFlatBothFingersChargeNothingAndTheGameWaits) {
    (void)OpenGame();
    Tilt(FLAT);
    PressBoth();
    RunUntil(m_opened + 3.0);
    EXPECT_EQ(Fill("Cockpit/LeftButton/ChargeBar/Fill"), 0.0f);
    EXPECT_EQ(Fill("Cockpit/RightButton/ChargeBar/Fill"), 0.0f);
    EXPECT_EQ(m_model->GameState().Value(), GameState::Start);
}

TEST_F(ShooterViewTest, TwoFingersHeldUprightFillBothBarsStartTheGameAndFireTheBeam) {
    engine::LogCapture log;
    (void)OpenGame();
    PressBoth();
    RunUntil(m_opened + 1.0);
    // 4/7 a second; the left finger went down a frame before the right one.
    EXPECT_NEAR(Fill("Cockpit/LeftButton/ChargeBar/Fill"), 1.1f * 4.0f / 7.0f, 0.03f);
    EXPECT_NEAR(Fill("Cockpit/RightButton/ChargeBar/Fill"), 1.05f * 4.0f / 7.0f, 0.03f);
    // With the second already run, the right finger has now been down for 1.9 s, past the 1.75 s
    // its bar needs.
    RunUntil(m_opened + 0.85);

    EXPECT_EQ(m_model->GameState().Value(), GameState::Ongame);
    EXPECT_FALSE(Shown("Cockpit/BeginText"));
    // The beam is looked for under the camera and not under the screen, because it has to point
    // wherever the player looks.
    const engine::SceneObject* beam = CameraTransform().Object().FindChild("BigLaser");
    ASSERT_NE(beam, nullptr) << "the beam fires from the camera";
    EXPECT_TRUE(beam->GetComponent<BigLaser>()->FiringLaser());
    RunUntil(m_opened + 3.5);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Log, "ms on big laser"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Log, " damage done."));
    // Neither finger has been lifted since the start, yet the bars are nearly empty: the beam uses
    // up the charge while the buttons are still held.
    EXPECT_NEAR(Fill("Cockpit/LeftButton/ChargeBar/Fill"), 0.0f, 0.05f) << "the beam drains the bars";
    const auto& cockpit = dynamic_cast<const engine::ui::RectTransform&>(Find("Cockpit").GetTransform());
    EXPECT_TRUE(cockpit.AnchoredPosition() == engine::Vector2::Zero()) << "the shake puts the cockpit back";
}

// The two presses last about 0.55 and 1.05 s, so the line between a light and a heavy shot lies
// somewhere between them.
TEST_F(ShooterViewTest, AShortPressFiresALightShotAndALongOneAHeavyShotThroughTheCrosshair) {
    (void)OpenGame();
    Press(LEFT_FINGER, "Cockpit/LeftButton");
    RunUntil(m_opened + 0.5);
    Release(LEFT_FINGER);
    ASSERT_EQ(tapgame::Pooling::CountActive(m_view->LaserPool()), 1u);
    EXPECT_EQ(m_view->LaserPool().back()->DamagePower(), ShooterConstants::DMG_FAST_LASER);

    Press(RIGHT_FINGER, "Cockpit/RightButton");
    RunUntil(m_opened + 1.0);
    Release(RIGHT_FINGER);
    // The light shot may still be in the pool, in flight or finished, so the heavy one is searched
    // for by its damage and its activity and not by its place.
    const bool heavyInFlight = std::ranges::any_of(m_view->LaserPool(), [](const engine::Ref<LaserShoot>& a_shot) {
        return a_shot->Object().ActiveSelf() && a_shot->DamagePower() == ShooterConstants::DMG_HEAVY_LASER;
    });
    EXPECT_TRUE(heavyInFlight);
    EXPECT_EQ(m_model->GameState().Value(), GameState::Start) << "one laser alone does not start the game";
}

TEST_F(ShooterViewTest, WavesSpawnEnemiesAroundTheStartDirectionEachWithItsOwnMarker) {
    Start();
    // The first wave comes 2 s after the model, each enemy within 3 s; the beam of the start is over by then.
    RunUntil(m_opened + 6.5);
    ASSERT_GE(ActiveEnemies(), 1u);
    EXPECT_EQ(m_view->MeteorMarkers().size(), ActiveEnemies());
    for (const auto& pair : m_view->MeteorMarkers()) {
        const engine::Vector3 start = pair->Enemy().Model().StartPosition();
        EXPECT_NEAR(start.Magnitude(), ShooterConstants::ENEMY_DISTANCE, 1e-3f);
        // Two turns of 30 degrees about axes at right angles give at most acos(cos 30 * cos 30) =
        // acos(0.75), about 41.4 degrees. The limit of 42.5 leaves a little room above that.
        EXPECT_LT(engine::Vector3::Angle(start, m_view->GameCenter()), 42.5f) << "30° about each of two axes";
        for (const auto& other : m_view->MeteorMarkers()) {
            if (other == pair) continue;
            EXPECT_NE(other->Marker(), pair->Marker()) << "a marker belongs to one enemy";
        }
    }
}

// A Healer is worth 5. The second call hits the same object while it explodes: it is still
// recognised as an enemy, so the call returns true, but the score must stay. The cockpit is no
// enemy and gives false.
TEST_F(ShooterViewTest, DestroyingAnEnemyScoresItOnceAndFreesItsMarker) {
    Start();
    m_view->GenerateEnemy(SpaceEnemyType::Healer);
    MinorSpaceEnemy& enemy = FirstActive(SpaceEnemyType::Healer);
    // The score and the number of markers are read just before the shot and compared as
    // differences, because the game may already hold other enemies.
    const int score = m_model->Score().Value();
    const std::size_t markers = m_view->MeteorMarkers().size();
    EXPECT_TRUE(m_view->FindAndDestroyEnemy(enemy.Object(), 100.0f));
    EXPECT_EQ(m_model->Score().Value(), score + 5);
    EXPECT_EQ(m_view->MeteorMarkers().size(), markers - 1);
    EXPECT_TRUE(m_view->FindAndDestroyEnemy(enemy.Object(), 100.0f)) << "still an enemy, exploding";
    EXPECT_EQ(m_model->Score().Value(), score + 5);
    EXPECT_FALSE(m_view->FindAndDestroyEnemy(Find("Cockpit"), 100.0f));
}

// A Tank survives a light shot, so it can be followed through its hit. One second lets it appear,
// the next lets the hit pass, and the third shows that its distance to the target shrinks again.
TEST_F(ShooterViewTest, AHitEnemyStopsForItsHitAndThenFliesOn) {
    Start();
    m_view->GenerateEnemy(SpaceEnemyType::Tank);
    RunUntil(m_opened + 1.0);
    MinorSpaceEnemy& enemy = FirstActive(SpaceEnemyType::Tank);
    ASSERT_TRUE(m_view->FindAndDestroyEnemy(enemy.Object(), ShooterConstants::DMG_FAST_LASER));
    RunUntil(m_opened + 1.0);
    EXPECT_EQ(enemy.Model().State().Value(), SpaceEnemyModel::SpaceEnemyState::Walking);
    const float left = (enemy.Model().Target() - enemy.GetTransform().Position()).Magnitude();
    RunUntil(m_opened + 1.0);
    EXPECT_LT((enemy.Model().Target() - enemy.GetTransform().Position()).Magnitude(), left);
}

TEST_F(ShooterViewTest, AnEnemyLeftAloneFliesToThePhoneAndCostsALife) {
    Start();
    m_view->GenerateEnemy(SpaceEnemyType::Generic);
    MinorSpaceEnemy& enemy = FirstActive(SpaceEnemyType::Generic);
    // The flight takes 37.5 / 3 = 12.5 s, so 16 s leave 3.5 s for the appearing.
    RunUntil(m_opened + 16.0); // 37.5 units at 3 a second, after its appearing
    EXPECT_FALSE(enemy.Object().ActiveSelf());
    // Enemies of the running waves may arrive in the same time, so the test asks for fewer lives
    // and not for exactly one less.
    EXPECT_LT(m_model->Lives().Value(), ZVKShooterGameModel::LIVES);
}

TEST_F(ShooterViewTest, AnEnemyReachingThePhoneCostsALifeUnderASixAndAHalfSecondShield) {
    Start();
    m_view->GenerateEnemy(SpaceEnemyType::Tank);
    RunUntil(m_opened + 1.0);
    MinorSpaceEnemy& enemy = FirstActive(SpaceEnemyType::Tank);
    // The enemy is put on its target to save the flight. It has had a second to appear, so the
    // next frame counts as its arrival.
    enemy.GetTransform().SetPosition(enemy.Model().Target());
    RunUntil(m_opened + STEP);

    EXPECT_EQ(m_model->Lives().Value(), 2);
    EXPECT_TRUE(Shown("Cockpit/Collision"));
    EXPECT_EQ(Find("Cockpit/Frame").GetComponent<engine::ui::Image>()->GetColor().g, 70.0f / 255.0f);
    EXPECT_EQ(Fill("Cockpit/Shield/Fill"), 0.0f);
    // The shield has two visible stages. After about 3.1 s the collision message has given way to
    // the restoring one, with the player still protected.
    RunUntil(m_opened + 3.1);
    EXPECT_FALSE(Shown("Cockpit/Collision"));
    EXPECT_TRUE(Shown("Cockpit/Restoring"));
    EXPECT_TRUE(m_model->PlayerInvulnerable());
    // Together with the wait before, this makes about 6.6 s, just past the 6.5 s of the shield, so
    // the bar is full and the frame white again.
    RunUntil(m_opened + 3.5);
    EXPECT_FALSE(Shown("Cockpit/Restored"));
    EXPECT_FALSE(m_model->PlayerInvulnerable());
    EXPECT_EQ(Fill("Cockpit/Shield/Fill"), 1.0f);
    EXPECT_EQ(Find("Cockpit/Frame").GetComponent<engine::ui::Image>()->GetColor(), engine::Color::White());
}

TEST_F(ShooterViewTest, TheLastLifeShowsTheGameOverAndReportsTheScoreFourSecondsLater) {
    Start();
    for (int hit = 0; hit < ZVKShooterGameModel::LIVES; ++hit) {
        m_model->HitPlayer();
        // A hit leaves the player invulnerable, so the shield is ended by hand after each one to
        // let the next hit cost a life.
        m_model->ShieldsRestored();
    }
    EXPECT_TRUE(Shown("Cockpit/GameOver"));
    // The two waits end at 3.9 and 4.1 s, so the report has to come between them, around the four
    // seconds.
    RunUntil(m_opened + 3.9);
    EXPECT_FALSE(m_navigator.LastMinigameEnd().has_value());
    RunUntil(m_opened + 0.2);
    ASSERT_TRUE(m_navigator.LastMinigameEnd().has_value());
    // Nothing was shot down in this game, so the reported score is 0.
    EXPECT_EQ(*m_navigator.LastMinigameEnd(),
              (frame::test::NavigatorStub::MinigameEndCall{1, tapgame::ZVKMiniGames::Shooter, 0}));
}

// These objects are children of the camera, not of the screen, so destroying the screen's object
// does not remove them through the hierarchy. They have to be taken down separately, or they would
// pile up with each new game.
TEST_F(ShooterViewTest, ClosingTheScreenTakesWhatItHungOnTheCameraWithIt) {
    Start();
    engine::Transform& camera = CameraTransform();
    // This makes sure the objects were there at all, since otherwise the absence checked below
    // would prove nothing.
    ASSERT_NE(camera.Object().FindChild("ShootOriginLeft"), nullptr);
    engine::Destroy(m_view->Object());
    RunUntil(m_opened + STEP);
    for (const char* gone : {"ShootOriginLeft", "ShootOriginRight", "ShootShortDestination", "ShootLongDestination",
                             "BigLaser", "ChargeParticles"})
        EXPECT_EQ(camera.Object().FindChild(gone), nullptr) << gone;
}

TEST_F(ShooterViewTest, EachMomentOfAGamePlaysItsClipsAndNoAssetIsMissing) {
    const engine::LogCapture log;
    (void)OpenGame();
    EXPECT_EQ(MusicPlaying(), std::vector<std::string>{"PreMusic"});
    PressBoth();
    RunHearing(m_opened + 1.9);
    ASSERT_EQ(m_model->GameState().Value(), GameState::Ongame);
    EXPECT_EQ(MusicPlaying(), std::vector<std::string>{"MainTheme"});
    Release(LEFT_FINGER);
    Release(RIGHT_FINGER);
    // The run lets the beam of the start finish, so that it does not destroy the enemy placed for
    // the next shot.
    RunHearing(m_opened + 3.5);

    // A heavy shot at an enemy straight ahead destroys it.
    m_view->GenerateEnemy(SpaceEnemyType::Generic);
    MinorSpaceEnemy& enemy = FirstActive(SpaceEnemyType::Generic);
    const engine::Transform& eye = CameraTransform();
    // The enemy is put 20 units along the camera's view, on the line of the crosshair, and the
    // shot needs no aiming.
    enemy.GetTransform().SetPosition(eye.Position() + eye.Forward() * 20.0f);
    const int score = m_model->Score().Value();
    Press(LEFT_FINGER, "Cockpit/LeftButton");
    // A second on the button makes the shot a heavy one, and the second after the release gives it
    // time to reach the enemy.
    RunHearing(m_opened + 1.0);
    Release(LEFT_FINGER);
    RunHearing(m_opened + 1.0);
    EXPECT_EQ(m_model->Score().Value(), score + 1) << "the shot hit the enemy in the crosshair";

    // An enemy out of sight beside the phone, near the end of its flight, sounds the proximity alarm.
    m_view->GenerateEnemy(SpaceEnemyType::Generic);
    MinorSpaceEnemy& close = FirstActive(SpaceEnemyType::Generic);
    const engine::Vector3 path = close.Model().Target() - close.Model().StartPosition();
    // The part of the camera's right that runs along the path is removed, so moving the enemy
    // sideways does not carry it forward or back on its flight.
    const engine::Vector3 side = engine::Vector3::ProjectOnPlane(eye.Right(), path);
    // At 0.97 of the path the enemy is past the alarm's threshold of 0.85. The sideways vector is
    // scaled to SIDE_DISTANCE whatever its length was, which puts the enemy out of sight so that
    // its marker shows.
    close.GetTransform().SetPosition(close.Model().StartPosition() + path * 0.97f +
                                     side * (SIDE_DISTANCE / side.Magnitude()));
    RunHearing(m_opened + 0.5);

    for (int hit = 0; hit < ZVKShooterGameModel::LIVES; ++hit) {
        m_model->HitPlayer();
        // A frame runs between the hit and the end of the shield, so that the impact's clip is
        // playing when the sounds are noted.
        RunHearing(m_opened + STEP);
        m_model->ShieldsRestored();
    }
    RunHearing(m_opened + 1.0);
    for (const char* clip : {"BigLaserCharging", "BigLaserShoot", "SmallLaser", "EnemyImpact", "EnemyDestruction",
                             "InminentCollision", "PlayerImpact", "PlayerDestruction"})
        EXPECT_TRUE(Heard(clip)) << clip;
    // Each entry must be of the plain Log level, so a warning or an error about an asset fails the
    // test and prints its text.
    for (const engine::LogEntry& entry : log.Entries())
        EXPECT_EQ(entry.m_level, engine::LogLevel::Log) << entry.m_text;
}

} // namespace
} // namespace arcade
