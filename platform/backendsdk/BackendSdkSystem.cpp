/*
 * Ties an SDK to the runtime's frame loop: one AddTo builds the SDK and hands it to the other,
 * which registers a system whose Run dispatches the SDK once per call.
 */
#include "platform/backendsdk/BackendSdkSystem.h"

#include <stdexcept>
#include <utility>

#include "engine/core/Clock.h"
#include "engine/core/Runtime.h"

namespace platform::backendsdk {

BackendSdkSystem& BackendSdkSystem::AddTo(engine::Runtime& a_runtime, std::unique_ptr<BackendService> a_service,
                                          BackendSdkSettings a_settings) {
    // A null service would end up inside a non-null SDK, where the constructor's own check could
    // not see it.
    if (!a_service) throw std::invalid_argument("BackendSdkSystem: give the SDK a backend service, not null");
    // The runtime's clock outlives its systems, and with them the SDK that reads it.
    const engine::Clock& clock = a_runtime.GetClock();
    return AddTo(a_runtime, std::make_unique<BackendSdk>(
                                std::move(a_service), [&clock] { return clock.UnscaledTime(); }, a_settings));
}

BackendSdkSystem& BackendSdkSystem::AddTo(engine::Runtime& a_runtime, std::unique_ptr<BackendSdk> a_sdk) {
    return a_runtime.AddSystem<BackendSdkSystem>({engine::FrameStage::PostedTasks}, std::move(a_sdk));
}

BackendSdkSystem::BackendSdkSystem(std::unique_ptr<BackendSdk> a_sdk) : m_sdk(std::move(a_sdk)) {
    // Tests the member, because a_sdk has been moved from and is null here whatever was passed.
    if (!m_sdk) throw std::invalid_argument("BackendSdkSystem: give it an SDK to dispatch, not null");
}

void BackendSdkSystem::Run(engine::FrameStage /*a_stage*/) {
    m_sdk->Dispatch();
}

} // namespace platform::backendsdk
