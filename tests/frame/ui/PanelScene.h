#pragma once
// Test helper: a running game scene for the shared panels: every engine system, the UI's event system,
// the scene object "PopUpCanvas", the app's templates and localisation tables from the source tree,
// and the engine's and the shared panels' components registered. Clicks go through the event system.
//
//   class MyPanelTest : public frame::test::PanelScene {};
//   SceneObject& panel = InstantiatePopUp("Presentation/Components/InfoViewPanelUIComponent");
//   Click(*FindIn(panel, "Window/Ok"));       // a tap on its centre: down in one frame, up in the next

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "engine/core/EngineComponents.h"
#include "engine/core/Objects.h"
#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/systems/EngineSystems.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UiObjects.h"
#include "engine/ui/UiSystem.h"
#include "frame/ui/SharedPanelComponents.h"
#include "tests/support/EngineRuntimeFixture.h"
#include "tests/platform/localization/ScopedLocalization.h"
#include "tests/support/BuildPaths.h"

namespace frame::test {

class PanelScene : public tests::EngineRuntimeFixture {
protected:
    static constexpr int POP_UP_CANVAS_ORDER{50};

    PanelScene() {
        engine::RegisterEngineComponents();
        RegisterSharedPanelComponents();
        engine::Resources::SetRoot(PIMBO_SOURCE_DIR);
        (void)engine::ui::UiSystem::Ensure(m_runtime);
        engine::CreateObject("EventSystem").AddComponent<engine::ui::EventSystem>();
        engine::SceneObject& canvas = engine::ui::CreateUiObject("PopUpCanvas");
        // Above the screens, as the game's scenes place it.
        canvas.AddComponent<engine::ui::Canvas>().SetSortingOrder(POP_UP_CANVAS_ORDER);
        canvas.AddComponent<engine::ui::GraphicRaycaster>();
        m_popUpCanvas = &canvas;
        m_runtime.Step();
    }
    ~PanelScene() override { engine::Resources::SetRoot({}); }

    [[nodiscard]] static std::shared_ptr<const engine::Template> LoadTemplate(std::string_view a_path) {
        std::shared_ptr<const engine::Template> loaded = engine::Resources::Load(a_path);
        if (!loaded) throw std::runtime_error("no template at " + std::string(a_path));
        return loaded;
    }

    // A screen made from its template and constructed with the model, as the navigator opens one.
    template <typename View, typename Model>
    View& OpenScreen(std::string_view a_templatePath, std::unique_ptr<Model> a_model) {
        engine::SceneObject& screen = engine::Instantiate(*LoadTemplate(a_templatePath));
        auto& view = *screen.GetComponent<View>();
        view.Construct(std::move(a_model));
        view.Show();
        m_runtime.Step();
        return view;
    }

    engine::SceneObject& InstantiatePopUp(std::string_view a_path) {
        return engine::Instantiate(*LoadTemplate(a_path), m_popUpCanvas);
    }

    [[nodiscard]] static engine::SceneObject& FindIn(engine::SceneObject& a_root, std::string_view a_path) {
        engine::SceneObject* found = a_root.Find(a_path);
        if (found == nullptr) throw std::runtime_error("no object " + std::string(a_path) + " under " + a_root.Name());
        return *found;
    }

    // A tap on the centre of the object's rectangle as the screen shows it: whatever lies on top takes it.
    void Click(const engine::SceneObject& a_object) {
        const auto& rect = dynamic_cast<const engine::ui::RectTransform&>(a_object.GetTransform());
        const engine::Rect screen = engine::ui::RectTransformUtility::ScreenRectangle(rect, nullptr);
        m_systems.m_input.State().Script().Tap(0, screen.Center());
        m_runtime.RunFrames(2);
    }

    platform::ScopedLocalization m_localization{platform::SHIPPED_TABLES, "English"};
    engine::SceneObject* m_popUpCanvas{};
};

} // namespace frame::test
