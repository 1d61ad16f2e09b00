// Start-up step "engine": the engine's systems join the runtime (EngineSystems.h), the device set from
// the player's device options, and every intent the game starts is printed as "intent: …".

#include "app/PlayerSession.h"
#include "app/PlayerSetup.h"
#include "engine/device/DeviceSystem.h"
#include "engine/input/InputSystem.h"
#include "engine/systems/EngineSystems.h"

namespace app {
namespace {

const PlayerSetupRegistration s_engine{
    {"engine", [](PlayerSession& a_session) {
         const PlayerOptions& options = a_session.Options();
         engine::DeviceInfo info;
         if (options.m_language) info.m_language = *options.m_language;
         const engine::EngineSystems systems =
             engine::EngineSystems::InstallAll(a_session.GetRuntime(), options.m_dataFolder, info);

         engine::DeviceState& device = systems.m_device.State();
         if (options.m_network == Network::Offline)
             device.SetInternetReachability(engine::NetworkReachability::NotReachable);
         systems.m_input.State().Gyro().SetPresent(options.m_gyroscope == Gyroscope::Present);
         // The output is the session's and outlives the runtime, whose device holds the sink.
         PlayerOutput& output = a_session.Output();
         device.Intents().SetSink(
             [&output](const engine::Intent& a_intent) { output.Line("intent", a_intent.Describe()); });
     }}};

} // namespace
} // namespace app
