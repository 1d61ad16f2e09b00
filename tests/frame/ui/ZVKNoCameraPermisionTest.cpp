#include "frame/ui/ZVKNoCameraPermision.h"

#include <memory>

#include <gtest/gtest.h>

#include "engine/device/DeviceSystem.h"
#include "tests/frame/ui/PanelScene.h"

namespace frame {
namespace {

class ZVKNoCameraPermisionTest : public test::PanelScene {};

TEST_F(ZVKNoCameraPermisionTest, ItsOnlyButtonQuitsTheApp) {
    engine::SceneObject& screen = engine::ui::CreateUiObject("Screen", m_popUpCanvas);
    engine::SceneObject& object =
        engine::Instantiate(*LoadTemplate("Presentation/Components/ZVKNoCameraPermision"), &screen);
    object.GetComponent<ZVKNoCameraPermision>()->Construct(std::make_shared<ZVKNoCameraPermisionModel>());
    m_runtime.Step();
    ASSERT_FALSE(m_systems.m_device.State().Application().QuitRequested());

    Click(FindIn(object, "Window/BtnSettings"));
    EXPECT_TRUE(m_systems.m_device.State().Application().QuitRequested());
}

} // namespace
} // namespace frame
