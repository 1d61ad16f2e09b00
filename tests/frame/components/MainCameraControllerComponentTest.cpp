/*
 * Builds a camera from a template, runs one frame and checks what became of the camera's enabled
 * flag and of its children.
 */
#include "frame/components/MainCameraControllerComponent.h"

#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "tests/frame/components/FrameComponentsFixture.h"

namespace frame {
namespace {

class MainCameraControllerComponentTest : public test::FrameComponentsFixture {};

TEST_F(MainCameraControllerComponentTest, SwitchesItsCameraOnAndRemovesAnOnlyChild) {
    // The camera starts disabled, so finding it enabled after the frame must be the controller's
    // work.
    engine::SceneObject& camera =
        Live(R"({"components": [{"type": "Camera", "enabled": false}, {"type": "MainCameraControllerComponent"}],
        "children": [{"name": "Placeholder"}]})");

    m_runtime.Step();

    EXPECT_TRUE(camera.GetComponent<engine::Camera>()->IsEnabled());
    EXPECT_EQ(camera.ChildCount(), 0u);
}

TEST_F(MainCameraControllerComponentTest, LeavesTwoChildrenInPlace) {
    // Two is the first count above the single child that gets removed, and both must survive.
    engine::SceneObject& camera =
        Live(R"({"components": [{"type": "Camera"}, {"type": "MainCameraControllerComponent"}],
        "children": [{"name": "A"}, {"name": "B"}]})");

    m_runtime.Step();

    EXPECT_EQ(camera.ChildCount(), 2u);
}

} // namespace
} // namespace frame
