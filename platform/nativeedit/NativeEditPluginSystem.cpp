/*
 * Carries the plug-in's queued messages to the handler object once per run, looking the receiver
 * up by name for each message.
 */
#include "platform/nativeedit/NativeEditPluginSystem.h"

#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "platform/nativeedit/IPluginMessageReceiver.h"

namespace platform::nativeedit {

NativeEditPluginSystem& NativeEditPluginSystem::AddTo(engine::Runtime& a_runtime) {
    return a_runtime.AddSystem<NativeEditPluginSystem>({engine::FrameStage::PostedTasks}, a_runtime);
}

void NativeEditPluginSystem::Run(engine::FrameStage /*a_stage*/) {
    if (!m_plugin.IsInitialized()) return;
    // Takes the whole queue before delivering, so messages that a receiver causes wait for the
    // next run instead of extending this loop.
    const std::vector<std::string> messages = m_plugin.TakeMessagesToApp();
    // Most frames deliver nothing, and then allocate nothing.
    if (messages.empty()) return;
    // A copy, because a receiver may close or rename the handler during delivery; the rest of this
    // batch still goes to the old name.
    const std::string objectName = *m_plugin.HandlerObjectName();
    for (const std::string& message : messages) {
        // Looked up anew each time, since the previous message may have removed the object or
        // changed the scene.
        engine::SceneObject* handler = m_runtime.ActiveScene().FindObject(objectName);
        auto* receiver = handler != nullptr ? handler->GetComponent<IPluginMessageReceiver>() : nullptr;
        if (receiver == nullptr) {
            // The message may carry a typed password: it never reaches the log.
            engine::Log::Warning("NativeEditPlugin: no receiver on \"" + objectName + "\"; a message was dropped");
            continue;
        }
        try {
            receiver->OnMsgFromPlugin(message);
        } catch (const std::exception& a_error) {
            engine::Log::Error("NativeEditPlugin: \"" + objectName + "\" failed on a message: " + a_error.what());
        }
    }
}

} // namespace platform::nativeedit
