// The device as the system sets it: `device gyro on|off`, `device camera on|off`, `device language NAME`,
// `network on|off|carrier`, `focus on|off` and `pause on|off`. Focus and pause changes reach the game's OnFocus and
// OnPause at the next frame's input stage, as a device reports them; the other settings hold at once.

#include <optional>
#include <string>

#include "app/CommandRegistry.h"
#include "app/PlayerSession.h"
#include "engine/device/DeviceSystem.h"
#include "engine/device/SystemLanguage.h"
#include "engine/input/InputSystem.h"
#include "engine/systems/EngineSystems.h"
#include "platform/nativeplugins/NativePermissions.h"

namespace app {
namespace {

// The one argument of an on|off command.
bool IsOn(const CommandArguments& a_arguments) {
    // Refusing further words first makes `focus on off` an error instead of letting the first word
    // win and the second go unnoticed.
    a_arguments.RequireAtMost(1);
    // OneOf narrows the word to the two listed, so comparing with "on" is enough: "on" gives true
    // and "off" gives false.
    return a_arguments.OneOf(0, "STATE", {"on", "off"}) == "on";
}

// Hands out the live state of this session's runtime by reference, so what the language, network,
// focus and pause commands write through it is what the game reads. The gyroscope and the camera
// permission are kept elsewhere and do not pass through here.
engine::DeviceState& DeviceOf(PlayerSession& a_session) {
    return engine::EngineSystems::Of(a_session.GetRuntime()).m_device.State();
}

const CommandRegistration GYRO_COMMAND{
    {"device gyro", "device gyro on|off", "gives the device a gyroscope or takes it away (off: every reading is zero)",
     [](const CommandArguments& a_arguments, PlayerSession& a_session) {
         // The word is read before the input system is touched, so a wrong one leaves the
         // gyroscope as it was.
         const bool present = IsOn(a_arguments);
         engine::EngineSystems::Of(a_session.GetRuntime()).m_input.State().Gyro().SetPresent(present);
     }}};

// The session parameter is unnamed because the permission is set through a static call, not
// through the runtime. The answer is therefore not tied to the session that runs the command.
const CommandRegistration CAMERA_COMMAND{
    {"device camera", "device camera on|off",
     "grants the app the camera permission or takes it away, as the system's settings do",
     [](const CommandArguments& a_arguments, PlayerSession&) {
         using platform::nativeplugins::NativePermissions;
         NativePermissions::SetAnswer(platform::nativeplugins::NativePermission::Camera,
                                      IsOn(a_arguments) ? platform::nativeplugins::PermissionState::Granted
                                                        : platform::nativeplugins::PermissionState::Denied);
     }}};

const CommandRegistration LANGUAGE_COMMAND{
    {"device language", "device language NAME", "sets the system language (English, Spanish, Catalan, …, or Unknown)",
     [](const CommandArguments& a_arguments, PlayerSession& a_session) {
         a_arguments.RequireAtMost(1);
         const std::string& name = a_arguments.Word(0, "NAME");
         // An unknown name gives an empty optional, and the throw below comes before the
         // assignment, so a misspelt language keeps the one set earlier.
         const std::optional<engine::SystemLanguage> language = engine::FindSystemLanguage(name);
         if (!language)
             throw CommandError("unknown language \"" + name +
                                "\"; give a system language such as English, Spanish or Catalan");
         DeviceOf(a_session).Info().m_language = *language;
     }}};

const CommandRegistration NETWORK_COMMAND{
    {"network", "network on|off|carrier",
     "sets the internet reachability: on (local area network), off, carrier (mobile data)",
     [](const CommandArguments& a_arguments, PlayerSession& a_session) {
         a_arguments.RequireAtMost(1);
         const std::string& state = a_arguments.OneOf(0, "STATE", {"on", "off", "carrier"});
         // The last branch needs no comparison, because OneOf has already limited the word to
         // three. A fourth word added to that list would silently count as carrier until it gets a
         // branch of its own.
         const engine::NetworkReachability reachability = state == "on"    ? engine::NetworkReachability::ViaLocalArea
                                                          : state == "off" ? engine::NetworkReachability::NotReachable
                                                                           : engine::NetworkReachability::ViaCarrier;
         DeviceOf(a_session).SetInternetReachability(reachability);
     }}};

const CommandRegistration FOCUS_COMMAND{{"focus", "focus on|off",
                                         "the application gains or loses the focus (OnFocus in the next frame)",
                                         [](const CommandArguments& a_arguments, PlayerSession& a_session) {
                                             // This only queues the change and runs no frame,
                                             // unlike `tap` or `press`. A script needs a command
                                             // that runs frames, such as `frames 1`, before it can
                                             // check what OnFocus did.
                                             DeviceOf(a_session).Application().QueueFocus(IsOn(a_arguments));
                                         }}};

const CommandRegistration PAUSE_COMMAND{{"pause", "pause on|off",
                                         "the application is paused or resumed (OnPause in the next frame)",
                                         [](const CommandArguments& a_arguments, PlayerSession& a_session) {
                                             // Pause is queued apart from focus, and neither
                                             // command sets the other. A script that imitates a
                                             // player leaving the app gives both `focus off` and
                                             // `pause on`, then runs a frame.
                                             DeviceOf(a_session).Application().QueuePause(IsOn(a_arguments));
                                         }}};

} // namespace
} // namespace app
