#pragma once
// Test helpers for the UI: a current runtime with the engine's input before the UI, an event system,
// a 1080 × 1920 screen, and builders for canvases and boxes placed in screen pixels.
//
//   SceneObject& canvas = MakeCanvas("Canvas");
//   Button& play = MakeButton(canvas, "Play", {100, 200, 300, 100});   // x, y, width, height in pixels
//   Tap({250, 250});                                                    // down in one frame, up in the next

#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Objects.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/input/InputSystem.h"
#include "engine/math/MathTestSupport.h"
#include "engine/math/Rect.h"
#include "engine/render/RenderSurface.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiObjects.h"

namespace engine {

inline void PrintTo(const Rect& a_rect, std::ostream* a_out) {
    *a_out << "(" << a_rect.x << ", " << a_rect.y << ", " << a_rect.width << ", " << a_rect.height << ")";
}

inline testing::AssertionResult RectNear(const Rect& a_actual, const Rect& a_expected, float a_tolerance = 1e-3f) {
    const bool near = std::fabs(a_actual.x - a_expected.x) <= a_tolerance &&
                      std::fabs(a_actual.y - a_expected.y) <= a_tolerance &&
                      std::fabs(a_actual.width - a_expected.width) <= a_tolerance &&
                      std::fabs(a_actual.height - a_expected.height) <= a_tolerance;
    if (near) return testing::AssertionSuccess();
    return testing::AssertionFailure() << testing::PrintToString(a_actual) << " is not "
                                       << testing::PrintToString(a_expected);
}

} // namespace engine

namespace engine::ui::test {

class UiTestScene : public testing::Test {
public:
    static constexpr int kScreenWidth = 1080;
    static constexpr int kScreenHeight = 1920;

    UiTestScene() { RenderSurface::SetSize(kScreenWidth, kScreenHeight); }

    // A root overlay canvas that takes clicks.
    SceneObject& MakeCanvas(std::string a_name, int a_sortingOrder = 0) {
        SceneObject& object = CreateUiObject(std::move(a_name));
        object.AddComponent<Canvas>().SetSortingOrder(a_sortingOrder);
        object.AddComponent<GraphicRaycaster>();
        return object;
    }

    // An object under a_parent whose rectangle covers a_screen, given as pixels of an unscaled canvas
    // that fills the screen.
    static SceneObject& MakeBox(SceneObject& a_parent, std::string a_name, Rect a_screen) {
        SceneObject& object = CreateUiObject(std::move(a_name), &a_parent);
        RectTransform& rect = GetRectTransform(object);
        rect.SetAnchors(Vector2::Zero(), Vector2::Zero());
        rect.SetPivot(Vector2::Zero());
        rect.SetSizeDelta(a_screen.Size());
        rect.SetPosition({a_screen.x, a_screen.y, 0.0f});
        return object;
    }

    // A box with an image that catches raycasts.
    static Image& MakeImage(SceneObject& a_parent, std::string a_name, Rect a_screen) {
        return MakeBox(a_parent, std::move(a_name), a_screen).AddComponent<Image>();
    }

    static Button& MakeButton(SceneObject& a_parent, std::string a_name, Rect a_screen) {
        Image& background = MakeImage(a_parent, std::move(a_name), a_screen);
        Button& button = background.Object().AddComponent<Button>();
        button.SetTargetGraphic(&background);
        return button;
    }

    // Pointer input through the engine's scripted touches; each call runs one frame.
    void Press(Vector2 a_point) {
        Touches().Press(0, a_point);
        m_runtime.Step();
    }
    void MoveTo(Vector2 a_point) {
        Touches().Move(0, a_point);
        m_runtime.Step();
    }
    void Release() {
        Touches().Release(0);
        m_runtime.Step();
    }
    void Tap(Vector2 a_point) {
        Press(a_point);
        Release();
    }
    [[nodiscard]] ScriptedInput& Touches() { return m_input.State().Script(); }

protected:
    // What handlers saw; declared before the runtime, whose teardown may still report into it.
    std::vector<std::string> m_events;
    Runtime m_runtime;
    RuntimeScope m_scope{m_runtime};
    InputSystem& m_input{InputSystem::AddTo(m_runtime)};
    EventSystem& m_eventSystem{CreateObject("EventSystem").AddComponent<EventSystem>()};
};

} // namespace engine::ui::test
