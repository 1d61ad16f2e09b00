/*
 * Connects the device's application state to the runtime: queued changes go out as notifications
 * at the input stage, and a quit request is passed on at the destroy stage.
 */
#include "engine/device/DeviceSystem.h"

#include <utility>

#include "engine/core/Runtime.h"

namespace engine {

DeviceSystem& DeviceSystem::AddTo(Runtime& a_runtime, const std::filesystem::path& a_dataFolder, DeviceInfo a_info) {
    return a_runtime.AddSystem<DeviceSystem>({FrameStage::Input, FrameStage::Destroys}, a_runtime, a_dataFolder,
                                             std::move(a_info));
}

DeviceSystem::DeviceSystem(Runtime& a_runtime, const std::filesystem::path& a_dataFolder, DeviceInfo a_info)
    : m_runtime(a_runtime), m_state(a_dataFolder, std::move(a_info)) {}

void DeviceSystem::Run(FrameStage a_stage) {
    if (a_stage == FrameStage::Destroys) {
        // Read this late, the flag also catches a quit requested by a hook earlier in the same
        // frame.
        if (m_state.Application().QuitRequested()) m_runtime.RequestStop();
        return;
    }
    // The state takes each change before this handler runs, so a component asking HasFocus in its
    // hook gets the new value.
    m_state.Application().DeliverPending([this](ApplicationEvent a_event) {
        if (a_event.m_change == ApplicationChange::Focus)
            m_runtime.NotifyFocus(a_event.m_value);
        else
            m_runtime.NotifyPause(a_event.m_value);
    });
}

} // namespace engine
