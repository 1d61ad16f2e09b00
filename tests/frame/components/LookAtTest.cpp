/*
 * Moves a target around an object and checks after each frame which way the object's forward axis
 * points.
 */
#include "frame/components/LookAt.h"

#include <gtest/gtest.h>

#include "tests/frame/components/FrameComponentsFixture.h"

namespace frame {
namespace {

class LookAtTest : public test::FrameComponentsFixture {};

TEST_F(LookAtTest, FacesItsTargetEveryFrameAndStaysPutWithoutOne) {
    engine::SceneObject& badge = m_runtime.ActiveScene().CreateObject("Badge");
    engine::SceneObject& target = m_runtime.ActiveScene().CreateObject("Target");
    target.GetTransform().SetPosition({10.0f, 0.0f, 0.0f});
    LookAt& look = badge.AddComponent<LookAt>();
    m_runtime.Step();
    // An unrotated object faces +z, so this shows that having no target leaves the rotation alone.
    EXPECT_NEAR(badge.GetTransform().Forward().z, 1.0f, 1e-4f);

    look.SetTarget(&target);
    m_runtime.Step();
    EXPECT_NEAR(badge.GetTransform().Forward().x, 1.0f, 1e-4f);

    // The target is moved but not set again, so the turn to -z needs its position read anew.
    target.GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
    m_runtime.Step();
    EXPECT_NEAR(badge.GetTransform().Forward().z, -1.0f, 1e-4f);
}

} // namespace
} // namespace frame
