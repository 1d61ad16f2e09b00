#pragma once
// What the UI commands of the player share: finding an object by path or unique name, the engine's
// scripted touches, the current event system, and where an object lies on the screen and which camera
// draws it.
//
//   engine::SceneObject& play = FindObjectForScript(a_session, "Play");          // or "Canvas/Menu/Play"
//   const engine::Rect onScreen = ScreenRectangleOf(play);
//   ScriptedTouches(a_session).Tap(0, onScreen.Center());
//
// Each throws CommandError with what went wrong and how to write it instead. Main thread only.

#include <string>
#include <string_view>

namespace engine {
class Camera;
class ScriptedInput;
class SceneObject;
struct Rect;
} // namespace engine

namespace engine::ui {
class EventSystem;
}

namespace app {

class PlayerSession;

// A path from a scene root ("Canvas/Menu/Play"), or the name of exactly one object of the active scene;
// inactive objects included. A step of a path may end in "#N" to take the N-th (from 0) of the siblings
// that bear its name: "Canvas/List/Content/Entry(Clone)#3".
[[nodiscard]] engine::SceneObject& FindObjectForScript(PlayerSession& a_session, std::string_view a_pathOrName);
// The same, except that a plain name shared by several objects (pooled copies) means the first of them
// shown on the screen, depth first, and "NAME#N" the N-th (from 0) of those shown; what is not found so
// falls back to FindObjectForScript.
[[nodiscard]] engine::SceneObject& FindShownObjectForScript(PlayerSession& a_session, std::string_view a_pathOrName);
// The touches the player scripts, through the engine's input system.
[[nodiscard]] engine::ScriptedInput& ScriptedTouches(PlayerSession& a_session);
[[nodiscard]] engine::ui::EventSystem& CurrentEventSystem();
// The screen area of a UI object's rectangle, as its canvas's camera (or the screen) shows it.
[[nodiscard]] engine::Rect ScreenRectangleOf(const engine::SceneObject& a_object);
// The camera that draws an object: an enabled one that renders to the screen and sees the object's layer,
// the one drawn last (highest depth) when several do; null when none does.
[[nodiscard]] const engine::Camera* CameraRendering(const engine::SceneObject& a_object);
// Pixels as the dump and messages print them: at most two decimals, no trailing zeros.
[[nodiscard]] std::string Pixels(float a_value);

} // namespace app
