/*
 * Drives ARManager through the life of the rig: built from a template, put to sleep, restarted
 * with a screen's settings, paused. The tests watch both sides of the switch, the rig's camera and
 * listener and the app's own, because waking one means turning the other off. InitializeCamera has
 * to come first; before it the manager has no rig to act on. The rig, its model and its listener
 * are reached through static members of ARManager, while the camera and recorder come from the
 * instance.
 */
#include "services/ar/ARManager.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "engine/audio/AudioListener.h"
#include "engine/core/Objects.h"
#include "engine/render/Camera.h"
#include "engine/render/PostProcessingBehaviour.h"
#include "frame/application/ZVKApplicationConfiguration.h"
#include "frame/mvvm/ARViewConfig.h"
#include "services/ar/ARCameraComponent.h"
#include "services/ar/ARCameraComponentModel.h"
#include "tests/services/ar/ARTestSupport.h"

namespace services {
namespace {

class ARManagerTest : public test::ARFixture {
protected:
    // The manager is never handed this object, so it has to find the app's camera and listener in
    // the active scene by itself.
    ARManagerTest() {
        engine::SceneObject& appCamera = ActiveScene().CreateObject("Main Camera");
        m_appCamera = &appCamera.AddComponent<engine::Camera>();
        m_appListener = &appCamera.AddComponent<engine::AudioListener>();
    }

    // Returns the rig the manager built, not m_rigTemplate, which stays outside the scene.
    ARCameraComponent& Initialize() {
        m_manager.InitializeCamera(m_rigTemplate);
        return *ARManager::Rig();
    }
    // Three bools in a row are easy to swap at a call: rotation by the user, the rig's listener,
    // then the testing keys.
    static frame::ARViewConfig Config(bool a_allowRotate, bool a_audioListener, bool a_testingRotate) {
        frame::ARViewConfig config;
        config.SetAllowRotate(a_allowRotate);
        config.SetAudioListener(a_audioListener);
        config.SetTestingRotate(a_testingRotate);
        return config;
    }

    ARManager m_manager;
    // Both pointers are borrowed; the components belong to the "Main Camera" object in the active
    // scene.
    engine::Camera* m_appCamera{};
    engine::AudioListener* m_appListener{};
};

TEST_F(ARManagerTest, BuildsTheRigOnceInitialisingTheSdkRuntime) {
    ARCameraComponent& rig = Initialize();

    EXPECT_TRUE(m_sdk.IsRuntimeInitialized());
    // The runtime has to be initialised before any other call reaches the SDK, so it must be the
    // first one recorded.
    EXPECT_EQ(m_sdk.Calls().front(), platform::ARCameraSdk::Call::InitializeRuntime);
    EXPECT_EQ(rig.Object().Name(), ARManager::RIG_OBJECT_NAME);
    EXPECT_TRUE(rig.Object().GetScene() != nullptr);
    ASSERT_NE(m_manager.GetCamera(), nullptr);
    // The template's root and its camera child are both called "ARCamera". The built root carries
    // RIG_OBJECT_NAME instead, so this name now belongs to the child.
    EXPECT_EQ(m_manager.GetCamera()->Object().Name(), "ARCamera");
    EXPECT_TRUE(m_manager.GetCamera()->Object().IsChildOf(rig.Object()));
    // The recorder must be the one on the built rig; the template has a component of the same
    // type.
    EXPECT_EQ(m_manager.ScreenRecorder(), rig.Object().GetComponent<test::FakeScreenRecorder>());
    // Building the rig is not enough to make the manager report itself initialised; no frame has
    // run and no screen has restarted it.
    EXPECT_FALSE(m_manager.Initialized());
}

// Without a rig, getters answer null, the camera rotation is identity and a rotation to translate
// comes back unchanged. Pausing and sleeping do nothing. AddPostProcessingBehaviour returns a
// reference, so it cannot answer null and throws instead.
TEST_F(ARManagerTest, AnswersNothingAndDoesNothingBeforeTheRigExists) {
    EXPECT_EQ(m_manager.GetCamera(), nullptr);
    EXPECT_EQ(m_manager.ScreenRecorder(), nullptr);
    EXPECT_EQ(m_manager.GetCameraRotation(), engine::Quaternion::Identity());
    const engine::Quaternion turn = engine::Quaternion::Euler(0.0f, 30.0f, 0.0f);
    EXPECT_EQ(m_manager.TranslateRotation(turn), turn);
    m_manager.PauseARRotation(true);
    m_manager.SleepAR();
    EXPECT_TRUE(m_appCamera->IsEnabled());
    EXPECT_THROW((void)m_manager.AddPostProcessingBehaviour(), std::logic_error);
}

// One screen's settings. m_name also becomes the test's name, so it may hold only letters, digits
// and underscores.
struct ScreenCase {
    const char* m_name;
    bool m_allowRotate;
    bool m_audioListener;
    bool m_testingRotate;
};

class ARManagerRestartTest : public ARManagerTest, public testing::WithParamInterface<ScreenCase> {};

TEST_P(ARManagerRestartTest, WakesTheRigWithTheScreensSettingsAndSleepsItForAScreenWithout) {
    const ScreenCase& row = GetParam();
    ARCameraComponent& rig = Initialize();
    m_runtime.Step();
    // Sleeping first makes sure that the restart below is what wakes the rig.
    m_manager.SleepAR();
    ASSERT_FALSE(rig.Object().ActiveSelf());

    m_manager.RestartAR(Config(row.m_allowRotate, row.m_audioListener, row.m_testingRotate));
    EXPECT_TRUE(rig.Object().ActiveInHierarchy());
    EXPECT_FALSE(m_appCamera->IsEnabled()) << "the app camera stays off whatever the listener";
    EXPECT_EQ(m_appListener->IsEnabled(), !row.m_audioListener);
    engine::AudioListener* rigListener = ARManager::RigAudioListener();
    // A rig without a listener and a rig with a disabled one both count as silent. Together with
    // the line above, this means just one of the two listeners is enabled after a restart.
    EXPECT_EQ(rigListener != nullptr && rigListener->IsEnabled(), row.m_audioListener);
    if (rigListener) {
        EXPECT_EQ(&rigListener->Object(), &m_manager.GetCamera()->Object());
    }

    // The settings reach the rig: dragging turns it only when allowed, the arrow keys only in testing.
    Script().Drag(0, {100.0f, 500.0f}, {200.0f, 500.0f}, 5);
    Script().KeyDown(engine::KeyCode::RightArrow);
    m_runtime.RunFrames(7);
    // The 100 pixel drag turns the rig by -10 degrees, and seven frames of the held arrow key by
    // 700/60, about 11.67. Home thus expects -10, Testing 1.67, and MainGame and StillView 0.
    const float expectedYaw = (row.m_allowRotate ? -10.0f : 0.0f) + (row.m_testingRotate ? 700.0f / 60.0f : 0.0f);
    // Euler angles may come back a full turn away: a yaw of 350 against an expected -10 differs by
    // 360, which the remainder folds to 0.
    EXPECT_NEAR(std::remainder(rig.MovementOffset().EulerAngles().y - expectedYaw, 360.0f), 0.0f, 0.05f);

    m_manager.SleepAR();
    EXPECT_FALSE(rig.Object().ActiveSelf());
    EXPECT_TRUE(m_appCamera->IsEnabled());
    EXPECT_EQ(m_appListener->IsEnabled(), !row.m_audioListener) << "sleeping leaves the listeners as they are";
}

INSTANTIATE_TEST_SUITE_P(Table, ARManagerRestartTest,
                         testing::Values(ScreenCase{"Home", true, false, false},
                                         ScreenCase{"MainGame", false, true, false},
                                         ScreenCase{"Testing", true, true, true},
                                         ScreenCase{"StillView", false, false, false}),
                         [](const auto& a_info) { return std::string(a_info.param.m_name); });

TEST_F(ARManagerTest, RestartingUnreversesTheViewAndRemovesWhatTheLastScreenAttached) {
    ARCameraComponent& rig = Initialize();
    engine::SceneObject& camera = m_manager.GetCamera()->Object();
    // One object hangs from the rig's root and the other from the camera, because a restart has to
    // clear both levels.
    engine::SceneObject& pimbo = engine::CreateObject("Pimbo", &rig.Object());
    engine::SceneObject& effect = engine::CreateObject("Effect", &camera);
    engine::PostProcessingBehaviour& tint = m_manager.AddPostProcessingBehaviour();
    EXPECT_EQ(&m_manager.AddPostProcessingBehaviour(), &tint) << "added once";
    EXPECT_EQ(&tint.Object(), &camera);
    m_manager.ReverseCamera(true);
    // The refs compare equal to null once their targets are destroyed, where plain references
    // would dangle.
    const engine::Ref<engine::SceneObject> pimboRef{pimbo}, effectRef{effect};
    const engine::Ref<engine::PostProcessingBehaviour> tintRef{tint};

    m_manager.SleepAR();
    m_runtime.Step();
    EXPECT_NE(pimboRef, nullptr) << "sleeping keeps what the screen attached";

    m_manager.RestartAR(Config(true, false, false));
    // Destruction takes effect as a frame runs, so the refs are checked only after this step.
    m_runtime.Step();
    EXPECT_FALSE(ARManager::RigModel()->Reversed().Value()) << "every restart un-reverses the view";
    EXPECT_EQ(pimboRef, nullptr);
    EXPECT_EQ(effectRef, nullptr);
    EXPECT_EQ(tintRef, nullptr);
    EXPECT_NE(m_manager.GetCamera(), nullptr) << "the SDK's camera stays";
    ASSERT_EQ(camera.ChildCount(), 1u);
    EXPECT_NE(camera.GetChild(0).GetComponent<platform::ARBackgroundPlane>(), nullptr)
        << "and so does its background plane";
    EXPECT_NE(&m_manager.AddPostProcessingBehaviour(), nullptr) << "a new one can be added";
}

TEST_F(ARManagerTest, TheRigsRotationHelpersAreReachedThroughTheManager) {
    // Set before the rig is built. With this angle the rig's correction is a half turn about z,
    // which the expectation for TranslateRotation below relies on.
    m_sdk.SetDeviceVideoRotationAngle(270);
    ARCameraComponent& rig = Initialize();
    m_manager.RestartAR(Config(false, false, true));
    // The key is never released, so the rig is already turned when the rotations are compared and
    // would go on turning if it were not paused.
    Script().KeyDown(engine::KeyCode::RightArrow);
    m_runtime.RunFrames(10);

    EXPECT_EQ(m_manager.GetCameraRotation(), rig.FinalCameraRotation());
    const engine::Quaternion turn = engine::Quaternion::Euler(0.0f, 30.0f, 0.0f);
    EXPECT_EQ(m_manager.TranslateRotation(turn), turn * engine::Quaternion::Euler(0.0f, 0.0f, 180.0f));
    const engine::Vector3 up = m_manager.TransformUp();
    const engine::Vector3 expectedUp =
        rig.TranslateRotation(m_manager.GetCamera()->GetTransform().Rotation()) * engine::Vector3::Up();
    EXPECT_NEAR((up - expectedUp).Magnitude(), 0.0f, 1e-4f);

    m_manager.PauseARRotation(true);
    const engine::Quaternion frozen = rig.GetTransform().LocalRotation();
    m_runtime.RunFrames(10);
    EXPECT_EQ(rig.GetTransform().LocalRotation(), frozen);
    // Pausing freezes the rig's own transform only. The final camera rotation keeps following the
    // held key, so the two drift apart.
    EXPECT_NE(m_manager.GetCameraRotation(), frozen);
}

} // namespace
} // namespace services
