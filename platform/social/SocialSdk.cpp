/*
 * Moves from uninitialised through pending to initialised, and records only the calls it accepts.
 */
#include "platform/social/SocialSdk.h"

#include <utility>

#include "engine/core/Log.h"

namespace platform {

void SocialSdk::Init(std::function<void()> a_onInitComplete) {
    if (m_initialized || m_initPending) {
        engine::Log::Warning("SocialSdk: Init called again; the SDK is already initialised or initialising.");
        return;
    }
    m_calls.push_back(Call::Init);
    m_initPending = true;
    m_onInitComplete = std::move(a_onInitComplete);
    // The callback is stored by now, since CompleteInit takes it from the member; in Immediate
    // mode it has run before Init returns.
    if (m_completion == InitCompletion::Immediate) CompleteInit();
}

void SocialSdk::CompleteInit() {
    if (!m_initPending) return;
    m_initPending = false;
    // Set before the callback runs, so that an ActivateApp inside it is recorded.
    m_initialized = true;
    // Moved out before it runs: the callback may call Init or destroy what holds this SDK.
    if (std::function<void()> callback = std::exchange(m_onInitComplete, {})) callback();
}

void SocialSdk::ActivateApp() {
    if (!m_initialized) {
        engine::Log::Warning("SocialSdk: ActivateApp before initialisation was ignored; call Init first.");
        return;
    }
    m_calls.push_back(Call::ActivateApp);
}

} // namespace platform
