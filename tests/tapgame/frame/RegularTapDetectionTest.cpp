/*
 * Drives the basic tap weapon with scripted touches and checks which targets it hits. A world
 * point is projected through the rig's camera to a screen point and pressed there, and the weapon
 * then sweeps a sphere along that direction over the hittable layer. The nearest collider found is
 * looked up in the model's list, and a match receives a regular hit that its handler records by
 * name. Reach, blocking, pausing, unregistering and a turned camera are tried in turn.
 */
#include "tapgame/frame/RegularTapDetection.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "frame/reactive/ZVKCompositeDisposable.h"
#include "tapgame/frame/InteractuableObject.h"
#include "tests/tapgame/frame/TapGameTestSupport.h"

namespace tapgame {
namespace {

class RegularTapDetectionTest : public test::TapGameFixture {
protected:
    // The weapon must know its model before the first update, so it is initialized here, when all
    // members exist.
    RegularTapDetectionTest() { m_tap.Initialize(*m_model); }

    // A ball of the given radius in front of the player, registered when asked.
    engine::SphereCollider& Ball(const std::string& a_name, engine::Vector3 a_position, float a_radius = 0.5f,
                                 bool a_register = true) {
        engine::SceneObject& object = ActiveScene().CreateObject(a_name);
        object.GetTransform().SetPosition(a_position);
        engine::SphereCollider& collider = object.AddComponent<engine::SphereCollider>();
        collider.SetRadius(a_radius);
        if (a_register) {
            (void)InteractuableObject::Create(
                m_model->InteractuablesList(),
                [this, a_name](DamageType a_type) {
                    // Name and kind go into one string, so a single comparison checks who was hit
                    // and with which damage.
                    m_hits.push_back(a_name + (a_type == DamageType::Regular ? " regular" : " other"));
                    return true;
                },
                collider, m_owner);
        } else {
            // Registration would have set this layer. Setting it by hand gives a collider that the
            // sweep can hit but the lookup cannot match.
            object.SetLayer(Interactuable::LayerSetter());
        }
        return collider;
    }
    // A touch on the screen point of a_world through the rig's camera, with the weapon run every frame.
    void TapAt(engine::Vector3 a_world, int a_heldFrames = 1) {
        // Uses the camera as it stands now, so a test that turns the phone must do it before the
        // tap.
        const engine::Vector3 screen = m_model->ARManager().GetCamera()->WorldToScreenPoint(a_world);
        Script().Press(0, {screen.x, screen.y});
        Script().Release(0, a_heldFrames);
        // Runs two frames more than the finger is held, to cover the release as well: 3 frames for
        // the default of 1, 7 frames for a hold of 5.
        for (int frame = 0; frame <= a_heldFrames + 1; ++frame) {
            m_runtime.Step();
            m_tap.Update();
        }
    }
    // Empties the record while returning it, so each check sees only the hits since the one
    // before.
    std::vector<std::string> Hits() { return std::exchange(m_hits, {}); }

    // Declared before the weapon that is initialized with it, so the model is destroyed after the
    // weapon.
    std::unique_ptr<test::RecordingTapperModel> m_model{NewModel(60000)};
    RegularTapDetection m_tap;
    frame::ZVKCompositeDisposable m_owner;
    std::vector<std::string> m_hits;
};

TEST_F(RegularTapDetectionTest, IsTheWeaponWithoutIdAssetsOrButton) {
    EXPECT_EQ(m_tap.WhatPowerUp(), PowerUps::None);
    EXPECT_EQ(m_tap.Type(), PowerUpType::Weapon);
    m_tap.Activate();
    EXPECT_EQ(m_tap.GetCooldown().Value(), 1.0f);
    EXPECT_EQ(RegularTapDetection::RADIUS, 0.25f);
    EXPECT_EQ(RegularTapDetection::MAX_DISTANCE, 10.0f);
}

TEST_F(RegularTapDetectionTest, ATapThroughTheCameraHitsTheNearestRegisteredObjectOnce) {
    // The camera has to be at the origin, because the tests read the positions of the balls as
    // distances from it.
    ASSERT_EQ(m_model->ARManager().GetCamera()->GetTransform().Position(), engine::Vector3::Zero());
    Ball("Front", {0.0f, 0.0f, 4.0f});
    Ball("Behind", {0.0f, 0.0f, 7.0f});

    TapAt({0.0f, 0.0f, 4.0f}, 5);
    EXPECT_EQ(Hits(), std::vector<std::string>{"Front regular"}) << "holding the finger does not repeat the hit";
}

TEST_F(RegularTapDetectionTest, ReachesOnlyWhatTheSweptSphereTouchesWithinTenUnits) {
    Ball("Near miss", {0.0f, 0.8f, 5.0f}, 0.5f); // 0.8 off the ray: beyond 0.5 + 0.25
    Ball("Grazed", {0.0f, -0.7f, 5.0f}, 0.5f);   // 0.7 off the ray: within the swept sphere
    // About 12.4 from the camera. Even its near side, at about 11.9, lies past the reach of 10. It
    // is also 3 to the side, so the first tap cannot touch it.
    Ball("Far", {3.0f, 0.0f, 12.0f});

    TapAt({0.0f, 0.0f, 5.0f});
    EXPECT_EQ(Hits(), std::vector<std::string>{"Grazed regular"});
    TapAt({3.0f, 0.0f, 12.0f});
    EXPECT_TRUE(Hits().empty()) << "an object beyond ten units is out of reach";
}

TEST_F(RegularTapDetectionTest, AnUnregisteredColliderInFrontTakesTheTapAndOtherLayersAreLookedThrough) {
    Ball("Registered", {0.0f, 0.0f, 6.0f});
    Ball("Shield", {0.0f, 0.0f, 3.0f}, 0.5f, false);
    TapAt({0.0f, 0.0f, 6.0f});
    EXPECT_TRUE(Hits().empty()) << "only the nearest hit counts, and it matches nothing";

    engine::SceneObject& wall = ActiveScene().CreateObject("Wall");
    // Halfway along the line from the camera to the ball at (4, 0, 4), so the sweep would meet the
    // wall first if its layer counted. The line passes about 2.1 from the shield's centre, well
    // clear of it.
    wall.GetTransform().SetPosition({2.0f, 0.0f, 2.0f});
    wall.AddComponent<engine::SphereCollider>().SetRadius(0.5f);
    Ball("Beyond the wall", {4.0f, 0.0f, 4.0f});
    TapAt({4.0f, 0.0f, 4.0f});
    EXPECT_EQ(Hits(), std::vector<std::string>{"Beyond the wall regular"}) << "the wall is not on the hittable layer";
}

TEST_F(RegularTapDetectionTest, APausedTapAndAnUnregisteredObjectTakeNoHit) {
    engine::SphereCollider& ball = Ball("Ball", {0.0f, 0.0f, 6.0f});
    m_tap.Pause(true);
    TapAt({0.0f, 0.0f, 6.0f});
    EXPECT_TRUE(Hits().empty());

    m_tap.Pause(false);
    // The same tap as before, so the pause alone accounts for the earlier miss.
    TapAt({0.0f, 0.0f, 6.0f});
    EXPECT_EQ(Hits(), std::vector<std::string>{"Ball regular"});

    m_owner.Dispose();
    // The ball is still in the scene at the same place. Only its registration is gone.
    TapAt(ball.GetTransform().Position());
    EXPECT_TRUE(Hits().empty()) << "after its owner is disposed no weapon finds it";
}

TEST_F(RegularTapDetectionTest, FollowsTheCameraThePlayerTurns) {
    Ball("Right", {6.0f, 0.0f, 0.0f});
    TurnPhone(90.0f);
    const engine::Camera& camera = *m_model->ARManager().GetCamera();
    // A dot product above 0.99 puts the view within about 8 degrees of straight right, enough for
    // the target to be on the screen.
    ASSERT_GT(engine::Vector3::Dot(camera.GetTransform().Forward(), engine::Vector3::Right()), 0.99f)
        << "the phone turned the view to the right";

    TapAt({6.0f, 0.0f, 0.0f});
    EXPECT_EQ(Hits(), std::vector<std::string>{"Right regular"});
}

} // namespace
} // namespace tapgame
