#pragma once
// The transport seam: the far side of the backend SDK, whatever answers its requests. Two implementations:
// ScriptedBackendService (tests) and LocalBackendService (the embedded backend, in process).
//
//   class EchoService final : public BackendService {
//       void Connect(BackendServiceLink a_link) override { a_link.ReportAvailability(Availability::Available); }
//       void Disconnect() override {}
//       void Receive(const nlohmann::ordered_json& a_request, BackendReply a_reply) override {
//           a_reply.Answer({{"scriptData", a_request["attributes"]}});
//       }
//   };
//
// Receive gets the request in its wire form (see WireRequest.h) and answers through the one-shot reply: at
// once, later, after a delay on the SDK's clock, or never (the SDK's time limit then answers with a time-out).
// The answer is the whole answer object (see BackendAnswer.h and BackendError.h): "errors" marks an error;
// "kind" may be left out, the SDK fills it in. Whenever the service answers, the SDK delivers the answer at a
// later dispatch, never inside Send. The link reports availability and pushes messages (BackendMessages.h).
// Links and replies stay safe to use after the SDK is gone; what they send then is dropped.
// Main thread only: a service that works on another thread posts its results to engine::MainThreadQueue and
// answers from there.

#include <cstdint>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

namespace platform::backendsdk {

class BackendInbox;

enum class Availability { Unavailable, Available };

// How a service reaches the SDK unasked. Copyable; every copy reaches the same SDK.
class BackendServiceLink {
public:
    explicit BackendServiceLink(std::shared_ptr<BackendInbox> a_inbox);

    // The SDK's available flag follows at once; its availability listeners hear of it at the next dispatch.
    void ReportAvailability(Availability a_availability) const;
    // A script message or upload-complete message, delivered to the listeners at the next dispatch.
    void PushMessage(const nlohmann::ordered_json& a_message) const;
    // The same as raw text; text that cannot be read is dropped with a warning at dispatch.
    void PushMessageText(std::string a_text) const;

private:
    std::shared_ptr<BackendInbox> m_inbox;
};

// The one answer to one request. Move-only; a second answer is ignored with a warning.
class BackendReply {
public:
    BackendReply(std::shared_ptr<BackendInbox> a_inbox, std::uint64_t a_requestId);
    BackendReply(BackendReply&&) noexcept = default;
    BackendReply& operator=(BackendReply&&) noexcept = default;
    BackendReply(const BackendReply&) = delete;
    BackendReply& operator=(const BackendReply&) = delete;
    ~BackendReply() = default;

    void Answer(nlohmann::ordered_json a_answer, double a_delaySeconds = 0.0);
    // Raw answer text, as a remote transport receives it; text that cannot be read reaches the error handler.
    void AnswerText(std::string a_text, double a_delaySeconds = 0.0);

private:
    [[nodiscard]] bool Claim();

    std::shared_ptr<BackendInbox> m_inbox;
    std::uint64_t m_requestId{};
    bool m_answered{};
};

class BackendService {
public:
    virtual ~BackendService() = default;

    // The SDK connects; the service reports availability through the link and keeps it to push messages.
    virtual void Connect(BackendServiceLink a_link) = 0;
    // The SDK disconnects; the service reports itself unavailable and pushes nothing until the next Connect.
    virtual void Disconnect() = 0;
    virtual void Receive(const nlohmann::ordered_json& a_request, BackendReply a_reply) = 0;
};

} // namespace platform::backendsdk
