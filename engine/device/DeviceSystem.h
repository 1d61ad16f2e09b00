#pragma once
// Plugs the headless device into the frame loop: at the input stage of every frame the focus and pause
// changes queued since the last frame reach every enabled component's OnFocus and OnPause, in order; at
// the destroy stage, the frame's last, a quit the application asked for stops the runtime's frame loops
// (Runtime::RequestStop), so that the frame that asked is the last one.
//
//   engine::DeviceSystem& device = engine::DeviceSystem::AddTo(runtime, dataFolder);
//   device.State().Application().QueueFocus(false);
//   runtime.Step();                       // components get OnFocus(false); Device::HasFocus() is false
//   engine::Device::Quit();  runtime.RunFrames(60);           // from a hook: the frames end there
//
// The system owns its DeviceState and installs it behind engine::Device and engine::Screen for as long
// as it lives (systems end after the scene, so OnDestroy still reads it). Add it before the InputSystem
// when a frame should see its focus change before its input. Main thread only.

#include <filesystem>

#include "engine/core/FrameStage.h"
#include "engine/device/Device.h"
#include "engine/device/DeviceState.h"

namespace engine {

class Runtime;

class DeviceSystem : public ISystem {
public:
    // Adds the system to a_runtime's input and destroy stages; the device's identifier is kept in a_dataFolder.
    static DeviceSystem& AddTo(Runtime& a_runtime, const std::filesystem::path& a_dataFolder, DeviceInfo a_info = {});

    DeviceSystem(Runtime& a_runtime, const std::filesystem::path& a_dataFolder, DeviceInfo a_info);
    DeviceSystem(const DeviceSystem&) = delete;
    DeviceSystem& operator=(const DeviceSystem&) = delete;

    [[nodiscard]] DeviceState& State() noexcept { return m_state; }
    [[nodiscard]] const DeviceState& State() const noexcept { return m_state; }

    void Run(FrameStage a_stage) override;

private:
    Runtime& m_runtime;
    DeviceState m_state;
    // Last, so that it ends first and the facades never read a state on its way out.
    Device::Installation m_installed{m_state};
};

} // namespace engine
