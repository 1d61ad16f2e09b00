#pragma once
// Runs a LocalBackend as the SDK's backend service: always available while connected, every request answered
// in process.
//
//   BackendSdk sdk(std::make_unique<LocalBackendService>(std::make_unique<EmbeddedBackend>(dataFolder)), clock);
//   sdk.Connect();   // attaches the backend and reports it available
//
// Main thread only.

#include <memory>
#include <optional>

#include "platform/backendsdk/BackendService.h"
#include "platform/backendsdk/LocalBackend.h"

namespace platform::backendsdk {

class LocalBackendService final : public BackendService {
public:
    explicit LocalBackendService(std::unique_ptr<LocalBackend> a_backend);
    LocalBackendService(const LocalBackendService&) = delete;
    LocalBackendService& operator=(const LocalBackendService&) = delete;

    void Connect(BackendServiceLink a_link) override;
    void Disconnect() override;
    void Receive(const nlohmann::ordered_json& a_request, BackendReply a_reply) override;

private:
    std::unique_ptr<LocalBackend> m_backend;
    std::optional<BackendServiceLink> m_link{};
};

} // namespace platform::backendsdk
