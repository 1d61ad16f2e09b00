// `tap X Y`, `tap-object PATH`, `drag X1 Y1 X2 Y2 SECONDS`, `drag-object FROM TO SECONDS` and `click PATH`: the primary
// touch, through the engine's input and the UI's event system; `press FINGER PATH` and `release FINGER` hold controls
// with further fingers at once. Each runs the frames it needs, so its effects are there for the next line.

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "app/CommandRegistry.h"
#include "app/PlayerSession.h"
#include "app/ui/UiLookup.h"
#include "engine/core/SceneObject.h"
#include "engine/device/DeviceSystem.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/input/TouchTracker.h"
#include "engine/math/Rect.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/systems/EngineSystems.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/RectTransform.h"

namespace app {
namespace {

// `press 0` and `release 0` reach this finger too, so a script that holds a control while it taps
// or drags should hold it with finger 1 or higher.
constexpr int PRIMARY_FINGER = 0;
// Down in one frame, up in the next.
constexpr int TAP_FRAMES = 2;
// Bounds the frames one line can run: at 60 frames per second, a minute already makes 3600 moves.
constexpr double MAX_DRAG_SECONDS = 60.0;
// Fingers count from 0, so the last one is one below the number of touches tracked. The help of
// `press` spells the range out as 0 to 9 and must be changed by hand if that number changes.
constexpr long long LAST_FINGER = static_cast<long long>(engine::TouchTracker::MaxTouches) - 1;

// A point on the screen, in pixels from the bottom-left corner: no touch lands off the glass.
engine::Vector2 ScreenPoint(const CommandArguments& a_arguments, PlayerSession& a_session, std::size_t a_index,
                            std::string_view a_x, std::string_view a_y) {
    // The limits are the screen's size when the command runs, so the same coordinates may be
    // accepted at one size and refused at another.
    const engine::ScreenState& screen = engine::EngineSystems::Of(a_session.GetRuntime()).m_device.State().Screen();
    // The two coordinates sit side by side from a_index on: `drag` reads its start from arguments
    // 0 and 1 and its end from 2 and 3.
    return {static_cast<float>(a_arguments.NumberIn(a_index, a_x, 0.0, screen.Width())),
            static_cast<float>(a_arguments.NumberIn(a_index + 1, a_y, 0.0, screen.Height()))};
}

// Scripts the touch first and then runs both of its frames, so the finger is up again when the
// next script line is read. The point is taken as given; callers work it out and check it
// beforehand.
void Tap(PlayerSession& a_session, engine::Vector2 a_point) {
    ScriptedTouches(a_session).Tap(PRIMARY_FINGER, a_point);
    a_session.GetRuntime().RunFrames(TAP_FRAMES);
}

void Drag(PlayerSession& a_session, engine::Vector2 a_from, engine::Vector2 a_to, double a_seconds) {
    if (a_seconds > MAX_DRAG_SECONDS) throw CommandError("SECONDS must be at most a minute");
    (void)CurrentEventSystem();
    // One move for each frame of the duration: 0.5 seconds at 60 frames per second gives 30 moves,
    // and 32 frames with the press and the lift. A duration of 0 rounds to no moves and is raised
    // to 1, so the finger still gets from start to end.
    const int moves = std::max(1, static_cast<int>(std::lround(a_seconds * a_session.Options().m_fps)));
    // The number of moves scripted here must match the frames run below. With fewer frames, the
    // lift would still be outstanding when the next command starts.
    ScriptedTouches(a_session).Drag(PRIMARY_FINGER, a_from, a_to, moves);
    // The press, the moves, and the lift.
    a_session.GetRuntime().RunFrames(moves + TAP_FRAMES);
}

// The centre of an object as the screen shows it; fails for one that is not on the screen.
engine::Vector2 CentreOnScreen(const engine::SceneObject& a_target) {
    // The lookup behind `click` and `press` can return a hidden object, as `expect shown` relies
    // on, so activity is tested here before a position is worked out.
    if (!a_target.ActiveInHierarchy())
        throw CommandError("\"" + a_target.Path() + "\" is not active, so it is not on the screen");
    return ScreenRectangleOf(a_target).Center();
}

// Where the centre of an object's collider shows on the screen; fails for an object no camera shows there.
engine::Vector2 ScreenPointOfCollider(PlayerSession& a_session, const engine::SceneObject& a_object) {
    // The search covers children too, so an object can be named by its parent even when the
    // collider sits on a child.
    const engine::Collider* collider = a_object.GetComponentInChildren<engine::Collider>();
    if (collider == nullptr) throw CommandError("\"" + a_object.Path() + "\" has no collider to tap");
    if (!a_object.ActiveInHierarchy())
        throw CommandError("\"" + a_object.Path() + "\" is not active, so it is not on the screen");
    const engine::Camera* camera = CameraRendering(a_object);
    if (camera == nullptr) throw CommandError("no camera renders \"" + a_object.Path() + "\"");
    // The collider's centre is given in its own local space, so it goes through the collider's
    // transform. Using that of a_object would miss whenever the collider belongs to a child that
    // is moved, turned or scaled.
    const engine::Vector3 centre = collider->GetTransform().TransformPoint(collider->Center());
    const engine::Vector3 point = camera->WorldToScreenPoint(centre);
    // The depth is tested before the edges, because a point behind the camera can still project to
    // x and y that look on the screen. A depth of exactly 0 is refused as well.
    if (point.z <= 0.0f)
        throw CommandError("\"" + a_object.Path() + "\" is behind the camera \"" + camera->Object().Name() + "\"");
    const engine::ScreenState& screen = engine::EngineSystems::Of(a_session.GetRuntime()).m_device.State().Screen();
    // The edges themselves pass: on a screen 1080 pixels wide, x = 1080 is accepted and 1080.4 is
    // refused. The message rounds, so it would report that second one as 1080.
    if (point.x < 0.0f || point.y < 0.0f || point.x > static_cast<float>(screen.Width()) ||
        point.y > static_cast<float>(screen.Height()))
        throw CommandError("\"" + a_object.Path() + "\" is off the screen, at (" +
                           std::to_string(std::lround(point.x)) + ", " + std::to_string(std::lround(point.y)) + ")");
    return {point.x, point.y};
}

// Where an object shows: a UI object's rectangle centre, or a scene object's collider centre.
engine::Vector2 PointOnScreen(PlayerSession& a_session, const engine::SceneObject& a_object) {
    // A UI object is recognised by its transform being a RectTransform. The pointer form of the
    // cast gives null for any other transform, which sends the object down the collider path.
    if (dynamic_cast<const engine::ui::RectTransform*>(&a_object.GetTransform()) != nullptr)
        return CentreOnScreen(a_object);
    return ScreenPointOfCollider(a_session, a_object);
}

// A tap needs no event system: colliders under the point hear it through the main camera too.
const CommandRegistration TAP_COMMAND{{"tap", "tap X Y",
                                       "touches the screen at (X, Y) pixels from the bottom-left corner and lifts",
                                       [](const CommandArguments& a_arguments, PlayerSession& a_session) {
                                           a_arguments.RequireAtMost(2);
                                           Tap(a_session, ScreenPoint(a_arguments, a_session, 0, "X", "Y"));
                                       }}};

const CommandRegistration TAP_OBJECT_COMMAND{
    {"tap-object", "tap-object PATH",
     "taps the screen where the centre of an object's collider (or its children's) shows through the camera that "
     "renders it (by object path, or by name: the first shown of that name, NAME#N the N-th); fails for an object "
     "behind that camera or off the screen",
     [](const CommandArguments& a_arguments, PlayerSession& a_session) {
         a_arguments.RequireAtMost(1);
         // Searches among shown objects, so a name used several times is accepted, whereas `click`
         // and `press` use the lookup that wants a path or a unique name.
         const engine::SceneObject& target = FindShownObjectForScript(a_session, a_arguments.Word(0, "PATH"));
         Tap(a_session, ScreenPointOfCollider(a_session, target));
     }}};

const CommandRegistration DRAG_COMMAND{
    {"drag", "drag X1 Y1 X2 Y2 SECONDS",
     "touches at (X1, Y1), moves in a straight line to (X2, Y2) over SECONDS, a step each frame, and lifts",
     [](const CommandArguments& a_arguments, PlayerSession& a_session) {
         a_arguments.RequireAtMost(5);
         const engine::Vector2 from = ScreenPoint(a_arguments, a_session, 0, "X1", "Y1");
         const engine::Vector2 to = ScreenPoint(a_arguments, a_session, 2, "X2", "Y2");
         // Both points and the duration are read before Drag starts, so a bad value anywhere on
         // the line fails before the finger goes down.
         Drag(a_session, from, to, a_arguments.Seconds(4, "SECONDS"));
     }}};

const CommandRegistration DRAG_OBJECT_COMMAND{
    {"drag-object", "drag-object FROM TO SECONDS",
     "touches the centre of one object (by path, or by name: the first shown of that name, NAME#N the N-th) as the "
     "screen shows it (a UI rectangle, or a scene object's collider), moves to the centre of another over SECONDS, "
     "a step each frame, and lifts",
     [](const CommandArguments& a_arguments, PlayerSession& a_session) {
         a_arguments.RequireAtMost(3);
         // Both ends are worked out before the touch starts. If the target moves during the drag,
         // the finger still goes to where it was at the beginning. The ends may be of different
         // kinds, such as a UI icon dragged onto a scene object.
         const engine::Vector2 from =
             PointOnScreen(a_session, FindShownObjectForScript(a_session, a_arguments.Word(0, "FROM")));
         const engine::Vector2 to =
             PointOnScreen(a_session, FindShownObjectForScript(a_session, a_arguments.Word(1, "TO")));
         Drag(a_session, from, to, a_arguments.Seconds(2, "SECONDS"));
     }}};

const CommandRegistration CLICK_COMMAND{
    {"click", "click PATH",
     "taps the centre of a button (by object path or unique name) as the screen shows it; what lies on top takes the "
     "tap",
     [](const CommandArguments& a_arguments, PlayerSession& a_session) {
         a_arguments.RequireAtMost(1);
         const engine::SceneObject& target = FindObjectForScript(a_session, a_arguments.Word(0, "PATH"));
         // Either component is enough, but it must be on the named object itself. A label inside a
         // button is refused; the script has to name the button.
         if (target.GetComponent<engine::ui::Button>() == nullptr &&
             target.GetComponent<engine::ui::Selectable>() == nullptr)
             throw CommandError("\"" + target.Path() + "\" has no button or other control to click");
         Tap(a_session, CentreOnScreen(target));
     }}};

// A finger for `press` and `release`: 0 is the one `tap`, `drag` and `click` use.
int Finger(const CommandArguments& a_arguments) {
    return static_cast<int>(a_arguments.Integer(0, "FINGER", 0, LAST_FINGER));
}

// Looks at the touches the engine holds as of the last frame, not at what is scripted for the
// next. A touch that has just ended may still be listed, so finished ones are left out; otherwise
// a finger could not be pressed again right after its release.
[[nodiscard]] bool IsDown(int a_finger) {
    return std::ranges::any_of(engine::Input::Touches(), [a_finger](const engine::Touch& a_touch) {
        return a_touch.m_fingerId == a_finger && !a_touch.IsFinished();
    });
}

const CommandRegistration PRESS_COMMAND{
    {"press", "press FINGER PATH",
     "puts finger FINGER (0 to 9) down on the centre of a control (an object that takes a press, by path or unique "
     "name) as the screen shows it and keeps it there until `release FINGER`; what lies on top takes the touch",
     [](const CommandArguments& a_arguments, PlayerSession& a_session) {
         a_arguments.RequireAtMost(2);
         const int finger = Finger(a_arguments);
         const engine::SceneObject& target = FindObjectForScript(a_session, a_arguments.Word(1, "PATH"));
         if (target.GetComponent<engine::ui::IPointerDownHandler>() == nullptr)
             throw CommandError("\"" + target.Path() + "\" has no control that takes a press");
         const engine::Vector2 point = CentreOnScreen(target);
         // Tested after the target and its point are known and before anything is scripted, so a
         // refused `press` leaves the finger where it was.
         if (IsDown(finger))
             throw CommandError("finger " + std::to_string(finger) + " is already down; release it first");
         ScriptedTouches(a_session).Press(finger, point);
         // This frame puts the touch into the engine's list, which is where IsDown finds it when
         // `release` or another `press` follows. No lift is scripted, so the finger stays down
         // through later commands.
         a_session.GetRuntime().RunFrames(1);
     }}};

const CommandRegistration RELEASE_COMMAND{{"release", "release FINGER", "lifts finger FINGER, put down by `press`",
                                           [](const CommandArguments& a_arguments, PlayerSession& a_session) {
                                               a_arguments.RequireAtMost(1);
                                               const int finger = Finger(a_arguments);
                                               if (!IsDown(finger))
                                                   throw CommandError("finger " + std::to_string(finger) +
                                                                      " is not down");
                                               ScriptedTouches(a_session).Release(finger);
                                               // Without this frame the touch would still count as
                                               // down, and a `press` of the same finger on the next
                                               // line would be refused.
                                               a_session.GetRuntime().RunFrames(1);
                                           }}};

} // namespace
} // namespace app
