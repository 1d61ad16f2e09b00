// `tap X Y`, `drag X1 Y1 X2 Y2 SECONDS` and `click PATH`: the primary touch, through the engine's input
// and the UI's event system. Each runs the frames it needs, so its effects are there for the next line.

#include <charconv>
#include <cmath>
#include <string>

#include "app/CommandRegistry.h"
#include "app/PlayerSession.h"
#include "app/ui/UiLookup.h"
#include "engine/core/SceneObject.h"
#include "engine/device/DeviceSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/math/Rect.h"
#include "engine/systems/EngineSystems.h"
#include "engine/ui/Button.h"

namespace app {
namespace {

constexpr int kPrimaryFinger = 0;
// Down in one frame, up in the next.
constexpr int kTapFrames = 2;
constexpr double kMaxDragSeconds = 60.0;

// A point on the screen, in pixels from the bottom-left corner: no touch lands off the glass.
engine::Vector2 ScreenPoint(const CommandArguments& a_arguments, PlayerSession& a_session, std::size_t a_index,
                            std::string_view a_x, std::string_view a_y) {
    const engine::ScreenState& screen = engine::EngineSystems::Of(a_session.GetRuntime()).m_device.State().Screen();
    return {static_cast<float>(a_arguments.NumberIn(a_index, a_x, 0.0, screen.Width())),
            static_cast<float>(a_arguments.NumberIn(a_index + 1, a_y, 0.0, screen.Height()))};
}

void Tap(PlayerSession& a_session, engine::Vector2 a_point) {
    ScriptedTouches(a_session).Tap(kPrimaryFinger, a_point);
    a_session.GetRuntime().RunFrames(kTapFrames);
}

// A tap needs no event system: colliders under the point hear it through the main camera too.
const CommandRegistration s_tap{{"tap", "tap X Y",
                                 "touches the screen at (X, Y) pixels from the bottom-left corner and lifts",
                                 [](const CommandArguments& a_arguments, PlayerSession& a_session) {
                                     a_arguments.RequireAtMost(2);
                                     Tap(a_session, ScreenPoint(a_arguments, a_session, 0, "X", "Y"));
                                 }}};

const CommandRegistration s_drag{
    {"drag", "drag X1 Y1 X2 Y2 SECONDS",
     "touches at (X1, Y1), moves in a straight line to (X2, Y2) over SECONDS, a step each frame, and lifts",
     [](const CommandArguments& a_arguments, PlayerSession& a_session) {
         a_arguments.RequireAtMost(5);
         const engine::Vector2 from = ScreenPoint(a_arguments, a_session, 0, "X1", "Y1");
         const engine::Vector2 to = ScreenPoint(a_arguments, a_session, 2, "X2", "Y2");
         const double seconds = a_arguments.Seconds(4, "SECONDS");
         if (seconds > kMaxDragSeconds) throw CommandError("SECONDS must be at most a minute");
         (void)CurrentEventSystem();
         const int moves = std::max(1, static_cast<int>(std::lround(seconds * a_session.Options().m_fps)));
         ScriptedTouches(a_session).Drag(kPrimaryFinger, from, to, moves);
         // The press, the moves, and the lift.
         a_session.GetRuntime().RunFrames(moves + kTapFrames);
     }}};

const CommandRegistration s_click{
    {"click", "click PATH",
     "taps the centre of a button (by object path or unique name) as the screen shows it; what lies on top takes the "
     "tap",
     [](const CommandArguments& a_arguments, PlayerSession& a_session) {
         a_arguments.RequireAtMost(1);
         const engine::SceneObject& target = FindObjectForScript(a_session, a_arguments.Word(0, "PATH"));
         if (target.GetComponent<engine::ui::Button>() == nullptr &&
             target.GetComponent<engine::ui::Selectable>() == nullptr)
             throw CommandError("\"" + target.Path() + "\" has no button or other control to click");
         if (!target.ActiveInHierarchy())
             throw CommandError("\"" + target.Path() + "\" is not active, so it is not on the screen");
         Tap(a_session, ScreenRectangleOf(target).Center());
     }}};

} // namespace
} // namespace app
