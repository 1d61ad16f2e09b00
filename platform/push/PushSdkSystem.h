#pragma once
// The push SDK's place in the frame loop: at the posted-tasks stage of every frame the system calls
// Dispatch, so that opened and received notifications reach the app's handlers before the frame's input,
// as the platform's callbacks arrive on the main thread.
//
//   PushSdkSystem& pushes = PushSdkSystem::AddTo(runtime, "push-" + deviceId);
//   pushes.Sdk().StartInit(applicationId).HandleNotificationOpened(handler).EndInit();
//   runtime.GetSystem<PushSdkSystem>()->Sdk().Open(additionalData);   // delivered in the next frame
//
// The system owns its SDK, which lives exactly as long as the runtime. Main thread only.

#include <string>
#include <utility>

#include "engine/core/FrameStage.h"
#include "platform/push/PushSdk.h"

namespace engine {
class Runtime;
}

namespace platform::push {

class PushSdkSystem : public engine::ISystem {
public:
    static PushSdkSystem& AddTo(engine::Runtime& a_runtime, std::string a_userId);

    explicit PushSdkSystem(std::string a_userId) : m_sdk(std::move(a_userId)) {}
    PushSdkSystem(const PushSdkSystem&) = delete;
    PushSdkSystem& operator=(const PushSdkSystem&) = delete;

    [[nodiscard]] PushSdk& Sdk() noexcept { return m_sdk; }

    void Run(engine::FrameStage a_stage) override;

private:
    PushSdk m_sdk;
};

} // namespace platform::push
