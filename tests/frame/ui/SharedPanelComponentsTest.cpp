/*
 * Checks that seven shared panel templates load from the app's resources and carry their component
 * on the root object. Each table row pairs a path with a predicate for one component type, so a
 * single parameterised body serves panels of different classes. The fixture has registered the
 * components before the body runs, and the body looks first at the loaded template, then at a copy
 * placed under the pop-up canvas.
 */
#include "frame/ui/SharedPanelComponents.h"

#include <functional>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "frame/ui/InfoGenericViewPanelUIComponent.h"
#include "frame/ui/InfoViewPanelUIComponent.h"
#include "frame/ui/NotificationPanelUIComponent.h"
#include "frame/ui/WaitingForConnectionUIComponent.h"
#include "frame/ui/ZVKInfoEndGameUIComponent.h"
#include "frame/ui/ZVKMonoPopUpRetry.h"
#include "frame/ui/ZVKNoCameraPermision.h"
#include "tests/frame/ui/PanelScene.h"

namespace frame {
namespace {

struct TemplateCase {
    std::string_view m_name;
    std::string_view m_path;
    // Holds one instantiation of Carries, which hides the component type from the test body; a
    // type that is not on the root makes the case fail.
    std::function<bool(const engine::SceneObject&)> m_carriesItsComponent;
};

template <typename T> bool Carries(const engine::SceneObject& a_root) {
    return a_root.GetComponent<T>() != nullptr;
}

class SharedPanelTemplatesTest : public test::PanelScene, public testing::WithParamInterface<TemplateCase> {};

TEST_P(SharedPanelTemplatesTest, LoadsFromTheAppResourcesWithItsComponentOnTheRoot) {
    // Loads directly rather than through LoadTemplate, which throws: a missing template is then
    // reported with its path, and the assertion stops the body before loaded is dereferenced.
    const std::shared_ptr<const engine::Template> loaded = engine::Resources::Load(GetParam().m_path);
    ASSERT_NE(loaded, nullptr) << GetParam().m_path;
    EXPECT_TRUE(GetParam().m_carriesItsComponent(loaded->Root()));
    const engine::SceneObject& copy = engine::Instantiate(*loaded, m_popUpCanvas);
    EXPECT_TRUE(GetParam().m_carriesItsComponent(copy));
}

// The lambda names each case after its row; GoogleTest requires these names to be unique and free
// of spaces and slashes.
INSTANTIATE_TEST_SUITE_P(
    Templates, SharedPanelTemplatesTest,
    testing::Values(TemplateCase{"NotificationPanel", NotificationPanelUIComponent::TEMPLATE_PATH,
                                 &Carries<NotificationPanelUIComponent>},
                    TemplateCase{"WaitingForConnection", "Presentation/Monocomponent/WaitingForConnectionUIComponent",
                                 &Carries<WaitingForConnectionUIComponent>},
                    TemplateCase{"InfoGeneric", "Presentation/Components/InfoGenericViewPanelUIComponent",
                                 &Carries<InfoGenericViewPanelUIComponent>},
                    TemplateCase{"InfoView", "Presentation/Components/InfoViewPanelUIComponent",
                                 &Carries<InfoViewPanelUIComponent>},
                    TemplateCase{"InfoEndGame", "Presentation/Components/ZVKInfoEndGameUIComponent",
                                 &Carries<ZVKInfoEndGameUIComponent>},
                    TemplateCase{"NoCameraPermision", "Presentation/Components/ZVKNoCameraPermision",
                                 &Carries<ZVKNoCameraPermision>},
                    TemplateCase{"PopUpRetry", ZVKMonoPopUpRetry::TEMPLATE_PATH, &Carries<ZVKMonoPopUpRetry>}),
    [](const auto& a_info) { return std::string(a_info.param.m_name); });

} // namespace
} // namespace frame
