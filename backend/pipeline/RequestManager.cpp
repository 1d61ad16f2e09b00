#include "backend/pipeline/RequestManager.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/Log.h"

namespace backend {

RequestManager::~RequestManager() {
    Clear();
}

void RequestManager::Add(std::shared_ptr<RequestBackend> a_request, RequestBackend::OrderCallback a_order) {
    a_request->SetOrder(std::move(a_order));
    a_request->OnFinished().Add(FinishedHandler());
    m_requestsBack.push_back(a_request);
    try {
        a_request->Send();
    } catch (...) {
        // Nothing was sent, so nothing will ever answer it: it must not wait in the list for a re-send.
        Finished(*a_request);
        throw;
    }
}

void RequestManager::Finished(RequestBackend& a_request) {
    a_request.OnFinished().Remove(FinishedHandler());
    std::erase_if(m_requestsBack,
                  [&](const std::shared_ptr<RequestBackend>& a_held) { return a_held.get() == &a_request; });
}

void RequestManager::ExecutePendings() {
    // Requests leave the list while the pass runs (a re-send bound), so it walks a copy.
    const std::vector<std::shared_ptr<RequestBackend>> pending = m_requestsBack;
    for (const std::shared_ptr<RequestBackend>& request : pending)
        if (Contains(*request) && !request->InProcess()) request->RetryOrder();
    engine::Log::Message("RequestManagerTotal ExecutePendings resquest count: " +
                         std::to_string(m_requestsBack.size()));
}

void RequestManager::Clear() {
    if (m_requestsBack.empty()) return;
    for (const std::shared_ptr<RequestBackend>& request : m_requestsBack) {
        request->OnFinished().Remove(FinishedHandler());
        // One on its way still answers; one that waits for the re-send pass never goes again.
        if (!request->InProcess())
            engine::Log::Warning("RequestManager: " + request->NameOrder() +
                                 " waited to be sent again and is dropped with the pending list");
    }
    m_requestsBack.clear();
}

bool RequestManager::Contains(const RequestBackend& a_request) const {
    return std::any_of(m_requestsBack.begin(), m_requestsBack.end(),
                       [&](const std::shared_ptr<RequestBackend>& a_held) { return a_held.get() == &a_request; });
}

engine::Delegate<RequestBackend&> RequestManager::FinishedHandler() {
    return engine::Delegate<RequestBackend&>::Bind<&RequestManager::Finished>(*this);
}

} // namespace backend
