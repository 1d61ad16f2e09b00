#pragma once
// The native text-edit plug-in's place in the frame loop: the system owns the plug-in, installs it as
// the Android class the app opens, and at the posted-tasks stage of every frame hands the plug-in's
// messages to the handler object's OnMsgFromPlugin, as the platform delivers them on the main thread.
//
//   NativeEditPluginSystem& edits = NativeEditPluginSystem::AddTo(runtime);
//   edits.Plugin().Box(receiverId);                 // what the player and tests read
//
// A message for a handler object that is not in the active scene, or has no IPluginMessageReceiver, is
// dropped with a warning; what the receiver throws is logged as an error and the next message is
// delivered. The system lives exactly as long as the runtime. Main thread only.

#include "engine/core/FrameStage.h"
#include "platform/nativeedit/NativeEditPlugin.h"

namespace engine {
class Runtime;
}

namespace platform::nativeedit {

class NativeEditPluginSystem : public engine::ISystem {
public:
    static NativeEditPluginSystem& AddTo(engine::Runtime& a_runtime);

    explicit NativeEditPluginSystem(engine::Runtime& a_runtime) : m_runtime(a_runtime) {}
    NativeEditPluginSystem(const NativeEditPluginSystem&) = delete;
    NativeEditPluginSystem& operator=(const NativeEditPluginSystem&) = delete;

    [[nodiscard]] NativeEditPlugin& Plugin() noexcept { return m_plugin; }
    [[nodiscard]] const NativeEditPlugin& Plugin() const noexcept { return m_plugin; }

    void Run(engine::FrameStage a_stage) override;

private:
    engine::Runtime& m_runtime;
    NativeEditPlugin m_plugin{};
    NativeEditPlugin::Installation m_installation{m_plugin};
};

} // namespace platform::nativeedit
