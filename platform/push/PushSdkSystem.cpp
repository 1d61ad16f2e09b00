/*
 * Registers the push SDK's system for the posted-tasks stage, where each run hands queued
 * notifications to the app's handlers.
 */
#include "platform/push/PushSdkSystem.h"

#include <utility>

#include "engine/core/Runtime.h"

namespace platform::push {

PushSdkSystem& PushSdkSystem::AddTo(engine::Runtime& a_runtime, std::string a_userId) {
    return a_runtime.AddSystem<PushSdkSystem>({engine::FrameStage::PostedTasks}, std::move(a_userId));
}

void PushSdkSystem::Run(engine::FrameStage /*a_stage*/) {
    m_sdk.Dispatch();
}

} // namespace platform::push
