#pragma once
// Building UI objects in code: an object on the "UI" layer with a RectTransform.
//
//   SceneObject& canvas = CreateUiObject("Canvas");                  // a root of the active scene
//   SceneObject& play = CreateUiObject("Play", &canvas);
//   GetRectTransform(play).SetSizeDelta({240.0f, 90.0f});
//
// EnsureRectTransform swaps a plain transform for a RectTransform, keeping the local pose; handles to the
// old transform read null afterwards, so call it while building the object. Main thread only.

#include <string>

namespace engine {
class SceneObject;
}

namespace engine::ui {

class RectTransform;

// Under a_parent, or a root of the current runtime's active scene when a_parent is null.
SceneObject& CreateUiObject(std::string a_name, SceneObject* a_parent = nullptr);
// The object's RectTransform, made now when it has a plain transform.
RectTransform& EnsureRectTransform(SceneObject& a_object);
// The object's RectTransform; throws std::logic_error when it has a plain transform.
[[nodiscard]] RectTransform& GetRectTransform(const SceneObject& a_object);

} // namespace engine::ui
