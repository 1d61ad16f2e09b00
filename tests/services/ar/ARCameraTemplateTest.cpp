// The AR camera rig the app ships: its template, and the scenes that hand it to the application
// controller.

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/EngineComponents.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/render/Camera.h"
#include "frame/FrameComponents.h"
#include "frame/application/ApplicationController.h"
#include "frame/application/GameComponents.h"
#include "frame/mvvm/ARViewConfig.h"
#include "frame/photo/IScreenRecorder.h"
#include "services/ar/ARCameraComponent.h"
#include "services/ar/ARManager.h"
#include "tests/services/ar/ARTestSupport.h"
#include "tests/support/BuildPaths.h"

namespace services {
namespace {

// Loads the shipped rig template and two scene templates from the source tree and checks that the
// code using them finds what it needs. The fixture registers the component types and sets the
// resource root before a test loads anything. One test has ARManager build a live rig from the
// template and turns it by the gyroscope; the parameterised one inspects a scene's object tree
// without running it.
constexpr const char* RIG_TEMPLATE = "Presentation/Monocomponent/ARCamera";

class ARCameraTemplateTest : public test::ARFixture {
protected:
    ARCameraTemplateTest() {
        engine::RegisterEngineComponents();
        frame::RegisterFrameComponents();
        frame::RegisterGameComponents();
        engine::Resources::SetRoot(PIMBO_SOURCE_DIR);
    }
};

TEST_F(ARCameraTemplateTest, TheShippedRigPutsACameraAtTheOriginThatTurnsWithTheGyroscope) {
    const std::shared_ptr<const engine::Template> rigTemplate = engine::Resources::Load(RIG_TEMPLATE);
    ASSERT_NE(rigTemplate, nullptr);
    // Points into the tree that rigTemplate holds, so rigTemplate has to stay in scope while the
    // manager builds from it.
    const ARCameraComponent* rig = rigTemplate->Root().GetComponent<ARCameraComponent>();
    ASSERT_NE(rig, nullptr);
    EXPECT_NE(rigTemplate->Root().GetComponent<IScreenRecorder>(), nullptr) << "photos are taken from the rig";

    // The attitude is set once, before the rig is built. Later the test changes only the rotation
    // rate, so the turn has to come from that.
    Gyro().SetAttitude(engine::Quaternion(0.0f, 0.0f, 0.0f, 0.0f));
    ARManager manager;
    manager.InitializeCamera(*rig);
    frame::ARViewConfig config;
    config.SetAllowRotate(true);
    manager.RestartAR(config);
    m_runtime.Step(0.25);
    engine::Camera* camera = manager.GetCamera();
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->GetTransform().Position(), engine::Vector3::Zero());
    EXPECT_EQ(engine::Camera::Main(), camera) << "touches on the games' colliders are seen through the main camera";
    EXPECT_NE(manager.ScreenRecorder(), nullptr);
    EXPECT_TRUE(m_sdk.IsCameraStarted()) << "the SDK's behaviour started the camera";

    // A quarter turn of the phone to the right, over one second.
    Gyro().SetRotationRate({0.0f, -1.5707964f, 0.0f});
    // Four steps of 0.25 s at pi/2 radians a second add up to 90 degrees, which brings forward
    // onto right. A dot product above 0.99 leaves about 8 degrees of tolerance.
    for (int frame = 0; frame < 4; ++frame)
        m_runtime.Step(0.25);
    EXPECT_GT(engine::Vector3::Dot(camera->GetTransform().Forward(), engine::Vector3::Right()), 0.99f);
}

class GameSceneRigTest : public ARCameraTemplateTest, public testing::WithParamInterface<std::string> {};

TEST_P(GameSceneRigTest, TheControllerIsGivenTheRigAsAnInactiveCopyOfItsTemplate) {
    const std::shared_ptr<const engine::Template> scene = engine::Resources::Load("Presentation/Scenes/" + GetParam());
    ASSERT_NE(scene, nullptr);
    const engine::SceneObject* controllerObject = scene->Root().FindChild("ApplicationController");
    ASSERT_NE(controllerObject, nullptr);
    const ARCameraComponent* rig = controllerObject->GetComponent<frame::ApplicationController>()->ARCamera();
    ASSERT_NE(rig, nullptr);
    // Comparing addresses shows that the controller's reference leads to this scene's own child
    // and not to a separately loaded rig.
    EXPECT_EQ(&rig->Object(), scene->Root().FindChild("ARCamera"));
    EXPECT_FALSE(rig->Object().ActiveSelf()) << "the rig in the scene is the template the AR manager copies";
    // The rig is inactive, so the search has to be told to include inactive objects to reach its
    // camera.
    EXPECT_NE(rig->Object().GetComponentInChildren<engine::Camera>(engine::IncludeInactive::Yes), nullptr);
}

// The parameter completes the scene's path and also names the test, so it may hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Scenes, GameSceneRigTest, testing::Values("Testing", "Production"),
                         [](const auto& a_info) { return a_info.param; });

} // namespace
} // namespace services
