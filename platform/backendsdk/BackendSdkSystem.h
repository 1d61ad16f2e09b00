#pragma once
// The backend SDK's place in the frame loop: at the posted-tasks stage of every frame, right after the
// main-thread queue has run, the system calls Dispatch, so that backend answers, time-outs, pushed
// messages and availability changes reach their handlers before the frame's input.
//
//   BackendSdkSystem& backend = BackendSdkSystem::AddTo(runtime, std::make_unique<LocalBackendService>(…));
//   backend::BackendContext context(backend.Sdk());        // the application borrows the SDK
//   backend.Sdk().Connect();  runtime.Step();              // the availability report is dispatched
//
// The system owns its SDK, so the SDK lives exactly as long as the runtime: the scene's teardown hooks
// may still send through it, and its pending handlers are dropped uncalled when the runtime's systems
// end. The SDK itself knows nothing of the runtime; an SDK built on the runtime's clock reads its
// unscaled time, so that a frozen game still gets its answers and time-outs. What a handler throws is
// logged by the SDK's own dispatch. Main thread only.

#include <memory>

#include "engine/core/FrameStage.h"
#include "platform/backendsdk/BackendSdk.h"

namespace engine {
class Runtime;
}

namespace platform::backendsdk {

class BackendSdkSystem : public engine::ISystem {
public:
    // Builds an SDK over a_service on a_runtime's unscaled clock and adds its system at the posted-tasks
    // stage. Throws std::invalid_argument for a null service.
    static BackendSdkSystem& AddTo(engine::Runtime& a_runtime, std::unique_ptr<BackendService> a_service,
                                   BackendSdkSettings a_settings = {});
    // Adds the system for an SDK built elsewhere (a clock of its own). Throws std::invalid_argument for null.
    static BackendSdkSystem& AddTo(engine::Runtime& a_runtime, std::unique_ptr<BackendSdk> a_sdk);

    explicit BackendSdkSystem(std::unique_ptr<BackendSdk> a_sdk);
    BackendSdkSystem(const BackendSdkSystem&) = delete;
    BackendSdkSystem& operator=(const BackendSdkSystem&) = delete;

    // Valid for the runtime's life.
    [[nodiscard]] BackendSdk& Sdk() const noexcept { return *m_sdk; }

    void Run(engine::FrameStage a_stage) override;

private:
    std::unique_ptr<BackendSdk> m_sdk;
};

} // namespace platform::backendsdk
