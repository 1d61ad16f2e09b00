/*
 * Checks that the engine's systems are installed together on a runtime and work as one when it
 * steps. Tests on the fixture use a runtime whose systems are already in place: they script input
 * or change device state, step, and look at the result in another system. The setup tests build
 * their own runtime to control what exists before InstallAll. The render surface size and the
 * shared tween engine are static, so they outlast a single runtime.
 */
#include "engine/systems/EngineSystems.h"

#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/device/DeviceSystem.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/PhysicsSystem.h"
#include "tests/engine/physics/PointerRecorder.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSurface.h"
#include "engine/tween/TweenEngine.h"
#include "engine/tween/TweenSystem.h"
#include "tests/support/EngineRuntimeFixture.h"
#include "tests/support/TemporaryFolder.h"

namespace engine {
namespace {

using test::PointerRecorder;

class EngineSystemsTest : public tests::EngineRuntimeFixture {};

TEST_F(EngineSystemsTest, InstallsEachSystemOnceAndFindsThemAgain) {
    // The checks compare addresses, not values: Of must hand back the very objects that the
    // runtime holds and that the fixture got from its installation.
    const EngineSystems found = EngineSystems::Of(m_runtime);
    EXPECT_EQ(&found.m_device, m_runtime.GetSystem<DeviceSystem>());
    EXPECT_EQ(&found.m_input, m_runtime.GetSystem<InputSystem>());
    EXPECT_EQ(&found.m_physics, m_runtime.GetSystem<PhysicsSystem>());
    EXPECT_EQ(&found.m_tweens, m_runtime.GetSystem<tween::TweenSystem>());
    EXPECT_EQ(&m_systems.m_device, &found.m_device);
    EXPECT_EQ(&m_systems.m_tweens.Engine(), &tween::TweenEngine::Shared());
    // The fixture has already installed the systems, so a second installation on the same runtime
    // must throw and not replace them.
    EXPECT_THROW(static_cast<void>(EngineSystems::InstallAll(m_runtime, m_dataFolder.Path())), std::logic_error);
}

TEST_F(EngineSystemsTest, AScriptedTapReachesTheSphereSixUnitsInFrontOfTheMainCamera) {
    std::vector<std::string> entries;
    m_runtime.ActiveScene().CreateObject("Main Camera").AddComponent<Camera>();
    SceneObject& target = m_runtime.ActiveScene().CreateObject("Target");
    target.GetTransform().SetPosition({0.0f, 0.0f, 6.0f});
    target.AddComponent<SphereCollider>();
    target.AddComponent<PointerRecorder>(entries);

    // (540, 960) is the middle of a 1080 by 1920 screen, so the ray runs straight ahead from the
    // camera and meets the sphere at z = 6.
    m_systems.m_input.State().Script().Tap(0, {540.0f, 960.0f});
    m_runtime.Step();
    // A tap spans two frames: the press arrives in the first step, the release and the click in
    // the second.
    EXPECT_EQ(entries, std::vector<std::string>{"Target.Down"});
    m_runtime.Step();
    EXPECT_EQ(entries, (std::vector<std::string>{"Target.Down", "Target.Up", "Target.Click"}));
}

TEST_F(EngineSystemsTest, TheRenderSurfaceFollowsTheDeviceScreen) {
    ScreenState& screen = m_systems.m_device.State().Screen();
    EXPECT_EQ(RenderSurface::Width(), screen.Width());
    EXPECT_EQ(RenderSurface::Height(), screen.Height());

    // Turning the portrait screen swaps its sides, from 1080 by 1920 to 1920 by 1080. The step is
    // needed because the surface picks up the change during a frame.
    screen.SetOrientation(ScreenOrientation::LandscapeLeft);
    m_runtime.Step();
    EXPECT_EQ(RenderSurface::Width(), 1920);
    EXPECT_EQ(RenderSurface::Height(), 1080);
}

TEST_F(EngineSystemsTest, TweensRunOnTheRuntimesClock) {
    float value = 0.0f;
    // Animates value from its current 0 to 1 over 0.5 seconds. The lambdas hold a reference to the
    // local variable, so the tween has to reach its end within this test.
    tween::TweenEngine::Shared().To([&value] { return value; }, [&value](float a_value) { value = a_value; }, 1.0f,
                                    0.5f);
    m_runtime.Step();
    EXPECT_GT(value, 0.0f);
    // Together with the step before, this goes beyond the 0.5 seconds, so the value must stop
    // exactly at the target.
    m_runtime.AdvanceSeconds(0.5);
    EXPECT_FLOAT_EQ(value, 1.0f);
}

TEST(EngineSystemsSetupTest, KeepsAPhysicsSystemAlreadyThere) {
    const tests::TemporaryFolder dataFolder;
    Runtime runtime;
    const RuntimeScope scope(runtime);
    // Installed ahead of the others. InstallAll must adopt this one and return the same object,
    // although it refuses a runtime that already has the full set.
    PhysicsSystem& physics = PhysicsSystem::Install(runtime);
    EXPECT_EQ(&EngineSystems::InstallAll(runtime, dataFolder.Path()).m_physics, &physics);
}

TEST(EngineSystemsSetupTest, LeavesTheDefaultEaseToTheGame) {
    tween::TweenSettings& settings = tween::TweenEngine::Shared().Settings();
    const tween::Ease before = settings.DefaultEase();
    // The settings are shared by the process, so the test picks a recognisable ease, checks that
    // neither the installation nor a step changes it, and puts the earlier one back at the end.
    settings.SetDefaultEase(tween::Ease::InOutBack);
    {
        const tests::TemporaryFolder dataFolder;
        Runtime runtime;
        static_cast<void>(EngineSystems::InstallAll(runtime, dataFolder.Path()));
        runtime.Step();
        EXPECT_EQ(settings.DefaultEase(), tween::Ease::InOutBack);
    }
    settings.SetDefaultEase(before);
}

TEST(EngineSystemsSetupTest, OfARuntimeWithoutThemSaysWhatIsMissing) {
    Runtime runtime;
    try {
        static_cast<void>(EngineSystems::Of(runtime));
        FAIL() << "a runtime without the engine's systems has none to find";
    } catch (const std::logic_error& error) {
        // The message has to name the missing system, not merely report a failure.
        EXPECT_NE(std::string(error.what()).find("no DeviceSystem"), std::string::npos) << error.what();
    }
}

} // namespace
} // namespace engine
