// The Shooter's projectile: its kind by charge, its flight through the crosshair and its explosion.
#include "arcade/shooter/LaserShoot.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "arcade/ArcadeScreens.h"
#include "engine/core/EngineComponents.h"
#include "engine/core/Objects.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/core/TemplateReader.h"
#include "engine/json/Json.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/SphereCollider.h"
#include "tests/arcade/shooter/ShooterLaserReceiverSpy.h"
#include "tests/support/EngineRuntimeFixture.h"

namespace arcade {
namespace {

// Fires one projectile built from a small template and follows it in game time. Init chooses the
// look and damage from the charge, switches the object on and sends it through the near point
// towards the far one. Contacts are reported to a spy that records names, and the shot either
// flies on or explodes and is switched off afterwards. A test may call Init again on the same
// shot, as happens with a reused one.
class LaserShootTest : public tests::EngineRuntimeFixture {
protected:
    static constexpr engine::Vector3 NEAR_POINT{0.0f, 0.0f, 10.0f};
    // Both points lie on the z axis, so the z position alone tells how far a shot has come.
    static constexpr engine::Vector3 FAR_POINT{0.0f, 0.0f, 37.5f};

    // The component types are registered first, because the reader has to find them by the names
    // in the text. The template itself is inactive, and so a shot stays off until Init.
    LaserShootTest() {
        engine::RegisterEngineComponents();
        RegisterArcadeScreens();
        // Two looks whose impacts last half a second, and a small trigger.
        m_template = engine::TemplateReader::Read(
            engine::json::Parse(R"({
            "active": false,
            "components": [
                {"type": "SphereCollider", "fields": {"m_radius": 0.2, "m_isTrigger": true}},
                {"type": "LaserShoot", "fields": {
                    "m_fastMissileResources": {"m_missile": "FastMissile", "m_explosion": "FastExplosion"},
                    "m_heavyMissileResources": {"m_missile": "HeavyMissile", "m_explosion": "HeavyExplosion"},
                    "m_collider": ""}}],
            "children": [
                {"name": "FastMissile", "components": [{"type": "ParticleSystem"}]},
                {"name": "FastExplosion", "components": [{"type": "ParticleSystem", "fields": {"m_main": {"m_duration": 0.5}}}]},
                {"name": "HeavyMissile", "components": [{"type": "ParticleSystem"}]},
                {"name": "HeavyExplosion", "components": [{"type": "ParticleSystem", "fields": {"m_main": {"m_duration": 0.5}}}]}]
        })"),
            "Tests/Laser", "Laser", [](std::string_view) { return std::shared_ptr<const engine::Template>(); });
        // The tests work on a copy of the template. The scene holds that copy, and m_shot only
        // points at it.
        m_shot = engine::Instantiate(*m_template).GetComponent<LaserShoot>();
    }

    // The name must be one of the template's children, since the found child is dereferenced at
    // once.
    [[nodiscard]] bool LookShown(const char* a_missile) const {
        return m_shot->Object().FindChild(a_missile)->ActiveSelf();
    }

    engine::SceneObject& Obstacle(const std::string& a_name, engine::Vector3 a_position) {
        engine::SceneObject& object = m_runtime.ActiveScene().CreateObject(a_name);
        object.GetTransform().SetPosition(a_position);
        // With a radius of 1 the near surface lies one unit before the given position, which is
        // where a shot first touches.
        object.AddComponent<engine::SphereCollider>().SetRadius(1.0f);
        return object;
    }

    test::ShooterLaserReceiverSpy m_view;
    std::unique_ptr<engine::SceneObject> m_template;
    LaserShoot* m_shot{};
};

TEST_F(LaserShootTest, AChargeBelowAHalfFiresALightShotAndFromAHalfAHeavyOne) {
    // 0.49 and 0.5 are the two sides of the limit; the half itself already counts as heavy.
    EXPECT_EQ(m_shot->Init(m_view, NEAR_POINT, FAR_POINT, 0.49f), LaserShoot::ShootType::Light);
    EXPECT_FLOAT_EQ(m_shot->DamagePower(), 1.0f);
    EXPECT_TRUE(m_shot->Object().ActiveSelf());
    EXPECT_TRUE(LookShown("FastMissile"));
    EXPECT_FALSE(LookShown("HeavyMissile"));
    // The shot is started again while still in flight, so Init has to hide the light look itself.
    EXPECT_EQ(m_shot->Init(m_view, NEAR_POINT, FAR_POINT, 0.5f), LaserShoot::ShootType::Heavy);
    EXPECT_FLOAT_EQ(m_shot->DamagePower(), 14.0f);
    EXPECT_FALSE(LookShown("FastMissile")) << "the last look is put away";
    EXPECT_TRUE(LookShown("HeavyMissile"));
}

TEST_F(LaserShootTest, AShotFliesThroughTheNearPointToTheFarPointAndIsFreedThere) {
    m_shot->Init(m_view, NEAR_POINT, FAR_POINT, 0.2f);
    // At 50 units a second the shot is at 12.5, past the near point at 10 and on its second leg.
    m_runtime.AdvanceSeconds(0.25);
    EXPECT_EQ(m_shot->State(), LaserShoot::ShootState::MovingToLongTarget);
    EXPECT_GT(m_shot->GetTransform().Position().z, 10.0f);
    // After 0.61 s it has come 30.5 units, short of 37.5. The next 0.2 s take it past 0.75 s, when
    // it arrives.
    m_runtime.AdvanceSeconds(0.36);
    EXPECT_TRUE(m_shot->Object().ActiveSelf());
    m_runtime.AdvanceSeconds(0.2);
    EXPECT_FALSE(m_shot->Object().ActiveSelf()) << "37.5 units at 50 a second";
    EXPECT_TRUE(m_view.m_regularHits.empty());
}

TEST_F(LaserShootTest, AShotExplodesOnAnEnemyAndFliesOnThroughAnythingElse) {
    Obstacle("Rock", {0.0f, 0.0f, 4.0f});
    Obstacle("Enemy", {0.0f, 0.0f, 20.0f});
    m_shot->Init(m_view, NEAR_POINT, FAR_POINT, 0.9f);
    m_runtime.AdvanceSeconds(0.5);
    // The names come in flight order. The rock is reported too, but only the enemy stops the shot.
    EXPECT_EQ(m_view.m_regularHits, (std::vector<std::string>{"Rock", "Enemy"}));
    EXPECT_EQ(m_shot->State(), LaserShoot::ShootState::Exploding);
    // With its collider off, the explosion cannot report further contacts while it plays.
    EXPECT_FALSE(m_shot->Object().GetComponent<engine::SphereCollider>()->IsEnabled());
    // The 0.2 trigger meets the enemy's surface at about 18.8. The slack allows for the distance
    // covered in a single frame.
    EXPECT_NEAR(m_shot->GetTransform().Position().z, 19.0f, 1.2f) << "it stops where it hit";
    // At 50 units a second contact comes near 0.38 s, and the half-second impact ends near 0.88.
    // So the shot is still active at 0.7 s and gone at 1.0 s.
    m_runtime.AdvanceSeconds(0.2);
    EXPECT_TRUE(m_shot->Object().ActiveSelf()) << "the impact still plays";
    m_runtime.AdvanceSeconds(0.3);
    EXPECT_FALSE(m_shot->Object().ActiveSelf());
}

} // namespace
} // namespace arcade
