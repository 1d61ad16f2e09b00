#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Event.h"

namespace platform::backendsdk {
class BackendError;
}

namespace backend {

// One call of a queued gateway operation while it may still be sent or answered: its re-runnable order,
// whether its latest send awaits an answer, and how often it has been re-sent.
//
//   auto request = std::make_shared<RequestBackend>("Player_Logout_Request", context.NextClientRequestId());
//   manager.Add(request, [/* the call's arguments and callbacks */] { /* build and send a fresh request */ });
//   // answer handler:  request->SetFinished();          error handler:  request->SetFinished(error);
//
// The client request id stays the same on every re-send of the call, so that a server which has already
// done what the call asks answers the re-send as it answered the first send instead of doing it twice.
// Whoever settles a request holds a shared pointer to it for the length of the call: the manager's handler
// drops the pending list's hold. Identity type; main thread.
class RequestBackend {
public:
    using OrderCallback = std::function<void()>;

    // How often one call is re-sent after time-outs before it is given up: three re-sends, four sends in all,
    // about 40 s of waiting with the usual 10 s limit, long enough to ride out a short loss of connection
    // without re-sending forever.
    static constexpr std::int32_t s_maxRetries{3};

    RequestBackend(std::string a_nameOrder, std::string a_clientRequestId);
    RequestBackend(const RequestBackend&) = delete;
    RequestBackend& operator=(const RequestBackend&) = delete;

    // Sending ----------------------------------------------------------------------------------------------
    // The first send: runs the order unless the latest send still awaits its answer.
    void Send();
    // One re-send after a time-out; at the bound the request leaves the pending list instead.
    void RetryOrder();

    // Settling ---------------------------------------------------------------------------------------------
    // A success: the request is finished and leaves the pending list.
    void SetFinished();
    // An error: a time-out (ZVKErrorDictionary::IsTimeOut) keeps the request pending for a re-send, any
    // other error finishes it.
    void SetFinished(const platform::backendsdk::BackendError& a_answer);

    // The order ------------------------------------------------------------------------------------------
    void SetOrder(OrderCallback a_order) { m_order = std::move(a_order); }
    [[nodiscard]] const OrderCallback& Order() const { return m_order; }

    // State ------------------------------------------------------------------------------------------------
    [[nodiscard]] const std::string& NameOrder() const { return m_nameOrder; }
    [[nodiscard]] const std::string& ClientRequestId() const { return m_clientRequestId; }
    [[nodiscard]] bool InProcess() const { return m_inProcess; }
    [[nodiscard]] std::int32_t NumRetrieds() const { return m_numRetrieds; }
    [[nodiscard]] bool Finished() const { return m_finished; }

    // Raised when the request leaves the pending state: settled, or given up at the re-send bound.
    [[nodiscard]] engine::EventSink<RequestBackend&> OnFinished() { return m_onFinished.Sink(); }

private:
    void RunOrder();
    // A handler's failure is logged and passed on to whoever settled the request.
    void RaiseFinished();

    std::string m_nameOrder;
    std::string m_clientRequestId;
    bool m_inProcess{};
    std::int32_t m_numRetrieds{};
    bool m_finished{};
    OrderCallback m_order{};
    engine::Event<RequestBackend&> m_onFinished{};
};

} // namespace backend
