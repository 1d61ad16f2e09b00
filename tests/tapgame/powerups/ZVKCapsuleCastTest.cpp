/*
 * Sweeps one fixed capsule through a scene of sphere colliders and checks which one it reports,
 * and that a miss writes nothing. Each test places its balls first and then calls Apply, whose
 * return value tells whether the hit was filled.
 */
#include "tapgame/powerups/ZVKCapsuleCast.h"

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/SphereCollider.h"
#include "tapgame/frame/Interactuable.h"
#include "tests/engine/core/RecordingComponent.h"

namespace tapgame {
namespace {

class ZVKCapsuleCastTest : public engine::test::RuntimeFixture {
protected:
    engine::SphereCollider& Ball(const char* a_name, engine::Vector3 a_position, int a_layer) {
        engine::SceneObject& object = ActiveScene().CreateObject(a_name);
        object.GetTransform().SetPosition(a_position);
        object.SetLayer(a_layer);
        return object.AddComponent<engine::SphereCollider>();
    }

    // A horizontal cut one unit wide, swept forward.
    const ZVKCapsuleCast m_cut{{-0.5f, 0.0f, 0.0f},        {0.5f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f}, 0.25f, 10.0f,
                               Interactuable::RAYCAST_MASK};
};

TEST_F(ZVKCapsuleCastTest, SweepsTheCapsuleOverTheMasksLayersAndFillsTheNearestHit) {
    // The nearest ball on the path, so it would be the hit if the layer mask were ignored.
    Ball("Other layer", {0.0f, 0.0f, 2.0f}, engine::Layers::DEFAULT);
    engine::SphereCollider& near = Ball("Near", {0.9f, 0.0f, 5.0f}, Interactuable::LayerSetter());
    Ball("Far", {0.0f, 0.0f, 8.0f}, Interactuable::LayerSetter());

    engine::RaycastHit hit;
    ASSERT_TRUE(m_cut.Apply(hit));
    // The cut ends at x = 0.5 and has radius 0.25. The ball's centre at 0.9 is 0.15 past that
    // reach, so it is touched through its own radius.
    EXPECT_EQ(hit.GetTransform(), &near.GetTransform()) << "the end sphere reaches 0.75 to the side";
    EXPECT_GT(hit.m_distance, 3.0f);
    EXPECT_LT(hit.m_distance, 5.0f);
}

TEST_F(ZVKCapsuleCastTest, AMissLeavesTheHitAsItWas) {
    // This centre is one unit past the sweep's length of 10; the next ball's is 1.25 past the
    // sideways reach.
    Ball("Beyond reach", {0.0f, 0.0f, 11.0f}, Interactuable::LayerSetter());
    Ball("Aside", {2.0f, 0.0f, 4.0f}, Interactuable::LayerSetter());
    engine::RaycastHit hit;
    // A sweep of length 10 cannot give 42, so a write on a miss would show.
    hit.m_distance = 42.0f;
    EXPECT_FALSE(m_cut.Apply(hit));
    EXPECT_EQ(hit.m_distance, 42.0f);
    EXPECT_EQ(hit.GetTransform(), nullptr);
}

} // namespace
} // namespace tapgame
