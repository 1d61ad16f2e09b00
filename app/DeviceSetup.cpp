// Start-up step "device": the headless device and the scripted input join the runtime, set from the
// player's device options.

#include "app/PlayerSession.h"
#include "app/PlayerSetup.h"
#include "engine/device/DeviceSystem.h"
#include "engine/input/InputSystem.h"

namespace app {
namespace {

const PlayerSetupRegistration s_device{{"device", [](PlayerSession& a_session) {
    const PlayerOptions& options = a_session.Options();
    engine::DeviceInfo info;
    if (!options.m_language.empty()) info.m_language = engine::ParseSystemLanguage(options.m_language);
    // The device first, so that a frame sees its focus change before its input.
    engine::DeviceState& device = engine::DeviceSystem::AddTo(a_session.GetRuntime(), options.m_dataFolder, info).State();
    if (options.m_network == Network::Offline) device.SetInternetReachability(engine::NetworkReachability::NotReachable);
    engine::InputState& input = engine::InputSystem::AddTo(a_session.GetRuntime()).State();
    input.Gyro().SetPresent(options.m_gyroscope == Gyroscope::Present);
}}};

} // namespace
} // namespace app
