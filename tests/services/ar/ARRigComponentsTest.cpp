/*
 * Builds a rig from a JSON description instead of code and checks that ARManager can use it. The
 * description is read into an object tree, the rig component is taken from its root, and the
 * manager builds the live rig from that.
 */
#include "services/ar/ARRigComponents.h"

#include <memory>

#include <gtest/gtest.h>

#include "engine/core/EngineComponents.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TemplateReader.h"
#include "engine/render/Camera.h"
#include "services/ar/ARManager.h"
#include "tests/services/ar/ARTestSupport.h"

namespace services {
namespace {

class ARRigComponentsTest : public test::ARFixture {};

TEST_F(ARRigComponentsTest, ARigTemplateDescribedAsDataBuildsAWorkingRig) {
    // Both registrations have to come before the read, which turns the type names in the
    // description into components.
    engine::RegisterEngineComponents();
    RegisterARRigComponents();
    const auto description = engine::json::Json::parse(R"({
      "components": [{"type": "ARCameraComponent"}],
      "children": [{"name": "ARCamera", "components": [{"type": "ARCameraBehaviour"}, {"type": "Camera"}],
                    "children": [{"name": "BackgroundPlane", "components": [{"type": "ARBackgroundPlane"}]}]}]
    })");
    const std::unique_ptr<engine::SceneObject> rigTemplate = engine::TemplateReader::Read(
        description, "Presentation/ARCamera", "ARCamera", [](std::string_view) { return nullptr; });
    const ARCameraComponent* rig = rigTemplate->GetComponent<ARCameraComponent>();
    ASSERT_NE(rig, nullptr);

    ARManager manager;
    manager.InitializeCamera(*rig);
    ASSERT_NE(manager.GetCamera(), nullptr);
    EXPECT_EQ(manager.GetCamera()->Object().Name(), "ARCamera");
    // No frame has run and RestartAR was not called, so building the rig is enough to start the
    // camera.
    EXPECT_TRUE(m_sdk.IsCameraStarted()) << "the SDK's behaviour started the camera";
}

} // namespace
} // namespace services
