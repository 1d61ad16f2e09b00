// `tap X Y`: one finger down at a screen point in the next frame and lifted in the one after, through the
// scripted input, so that everything reading touches sees it: the colliders under it (as the main camera
// sees them) and the game's own touch handling.

#include "app/CommandRegistry.h"
#include "app/PlayerSession.h"
#include "engine/device/DeviceSystem.h"
#include "engine/input/InputSystem.h"
#include "engine/systems/EngineSystems.h"

namespace app {
namespace {

const CommandRegistration s_tap{{"tap", "tap X Y",
                                 "taps the screen at pixel X, Y (origin bottom left): down in the next frame, up in the one after",
                                 [](const CommandArguments& a_arguments, PlayerSession& a_session) {
                                     a_arguments.RequireAtMost(2);
                                     const engine::EngineSystems systems = engine::EngineSystems::Of(a_session.GetRuntime());
                                     const engine::ScreenState& screen = systems.m_device.State().Screen();
                                     const double x = a_arguments.NumberIn(0, "X", 0.0, screen.Width());
                                     const double y = a_arguments.NumberIn(1, "Y", 0.0, screen.Height());
                                     systems.m_input.State().Script().Tap(0, {static_cast<float>(x), static_cast<float>(y)});
                                 }}};

} // namespace
} // namespace app
