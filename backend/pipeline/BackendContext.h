#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace platform::backendsdk {
class BackendSdk;
}

namespace backend {

// What every gateway needs to reach the backend: the application's one backend SDK, and the source of the
// client request ids that let the server tell a re-send from a new call.
//
//   BackendContext backend(sdk);                          // the application, once, beside the SDK
//   auto gateway = std::make_shared<PlayerGateway>(backend);  // the navigator, for every screen it opens
//
// It also holds every gateway whose answers are still on their way, so that an answer settles its request
// and runs its handlers after the screen that built the gateway is gone:
//
//   const BackendContext::AwaitedAnswer awaited = context.AwaitAnswer(shared_from_this());
//   // in the answer handler:  const std::shared_ptr<const void> sender = awaited.Arrived();
//
// The application builds it right after the SDK and keeps both for its whole run; the navigator and the
// managers borrow it and hand it to every gateway they build. It must outlive every gateway (gateways keep
// a reference) and the SDK must outlive it: the gateways it still holds when it ends go then, and their
// endings may still speak to the SDK. Main thread.
class BackendContext {
    using Held = std::map<std::uint64_t, std::shared_ptr<const void>>;

public:
    // A new id on every call, never one handed out before (also not in an earlier run of the app).
    using ClientRequestIdSource = std::function<std::string()>;

    // One send's hold on its sender, shared by the send's two handlers. Copyable record.
    class AwaitedAnswer {
    public:
        AwaitedAnswer() = default;
        // The answer came: the context lets go of the sender and hands it over, so that it lives for the
        // length of the handler. Null for a send that held nothing, for the second call, and once the
        // context has ended.
        [[nodiscard]] std::shared_ptr<const void> Arrived() const;

    private:
        friend class BackendContext;
        AwaitedAnswer(std::weak_ptr<Held> a_held, std::uint64_t a_key) : m_held(std::move(a_held)), m_key(a_key) {}

        std::weak_ptr<Held> m_held{};
        std::uint64_t m_key{};
    };

    explicit BackendContext(platform::backendsdk::BackendSdk& a_sdk, ClientRequestIdSource a_ids = &NewClientRequestId);
    BackendContext(const BackendContext&) = delete;
    BackendContext& operator=(const BackendContext&) = delete;
    // Lets go of the senders still awaiting answers while the context and the SDK are still there.
    ~BackendContext();

    [[nodiscard]] platform::backendsdk::BackendSdk& Sdk() const { return m_sdk; }
    [[nodiscard]] std::string NextClientRequestId();

    // Answers on their way ----------------------------------------------------------------------------------
    // Holds a_sender until the hold's Arrived; a null sender holds nothing.
    [[nodiscard]] AwaitedAnswer AwaitAnswer(std::shared_ptr<const void> a_sender);
    [[nodiscard]] std::size_t AwaitedAnswers() const { return m_held->size(); }

    // A random version-4 UUID in its 36-character text form, from the system's secure random source.
    // Throws std::runtime_error when that source fails.
    [[nodiscard]] static std::string NewClientRequestId();

private:
    platform::backendsdk::BackendSdk& m_sdk;
    ClientRequestIdSource m_ids;
    std::shared_ptr<Held> m_held{std::make_shared<Held>()};
    std::uint64_t m_lastHeldKey{};
};

} // namespace backend
