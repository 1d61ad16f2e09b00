#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "backend/pipeline/RequestBackend.h"

namespace backend {

// One gateway's pending requests, in the order they were added: each runs at once when added, stays until
// an answer settles it, and is re-sent by a time-out's re-send pass while it waits.
//
//   m_manager.Add(request, order);   // the order runs inside Add
//   m_manager.ExecutePendings();     // after a time-out: re-send every timed-out request once
//   m_manager.Clear();               // forget them all; answers already on their way still run
//
// The manager shares its requests with nobody but the answers on their way. Destroying it forgets its
// requests as Clear does. Identity type; main thread.
class RequestManager {
public:
    RequestManager() = default;
    ~RequestManager();
    RequestManager(const RequestManager&) = delete;
    RequestManager& operator=(const RequestManager&) = delete;

    // Operations -------------------------------------------------------------------------------------------
    // Stores the order in the request, listens to its settling, appends it and sends it. An order that
    // throws leaves nothing pending, and the exception reaches the caller.
    void Add(std::shared_ptr<RequestBackend> a_request, RequestBackend::OrderCallback a_order);
    // The request left the pending state: stop listening to it and drop it from the list.
    void Finished(RequestBackend& a_request);
    // The re-send pass: every pending request whose latest send has been answered is re-sent once, in list
    // order; requests still awaiting an answer are left alone.
    void ExecutePendings();
    void Clear();

    // Reading ----------------------------------------------------------------------------------------------
    [[nodiscard]] const std::vector<std::shared_ptr<RequestBackend>>& Requests() const { return m_requestsBack; }
    [[nodiscard]] bool Contains(const RequestBackend& a_request) const;

private:
    [[nodiscard]] engine::Delegate<RequestBackend&> FinishedHandler();

    std::vector<std::shared_ptr<RequestBackend>> m_requestsBack{};
};

} // namespace backend
