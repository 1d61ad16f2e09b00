#pragma once

#include <memory>
#include <string>
#include <utility>

#include "backend/pipeline/BackendContext.h"
#include "platform/backendsdk/BackendSdk.h"
#include "platform/backendsdk/ScriptedBackendService.h"

namespace backend {

// A connected backend SDK over the scripted fake, on a clock the test steps, with client request ids that
// count up ("id-1", "id-2", …) so that tests can name them.
class BackendHarness {
public:
    BackendHarness() { m_sdk.Connect(); }
    BackendHarness(const BackendHarness&) = delete;
    BackendHarness& operator=(const BackendHarness&) = delete;

    [[nodiscard]] platform::backendsdk::ScriptedBackendService& Backend() { return m_backend; }
    [[nodiscard]] platform::backendsdk::BackendSdk& Sdk() { return m_sdk; }
    [[nodiscard]] BackendContext& Context() { return m_context; }

    // Moves the clock on, then delivers what is due.
    void Dispatch(double a_seconds = 0.0) {
        m_now += a_seconds;
        m_sdk.Dispatch();
    }

private:
    double m_now{};
    int m_lastId{};
    std::unique_ptr<platform::backendsdk::ScriptedBackendService> m_owned{
        std::make_unique<platform::backendsdk::ScriptedBackendService>()};
    platform::backendsdk::ScriptedBackendService& m_backend{*m_owned};
    platform::backendsdk::BackendSdk m_sdk{std::move(m_owned), [this] { return m_now; }};
    BackendContext m_context{m_sdk, [this] { return "id-" + std::to_string(++m_lastId); }};
};

} // namespace backend
