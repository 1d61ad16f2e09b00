#pragma once

#include "backend/pipeline/AbstractGateway.h"
#include "engine/core/Delegate.h"

namespace backend {

// Listens to the gateways' not-authenticated event while it lives and counts its raises.
class NotAuthenticatedCounter {
public:
    NotAuthenticatedCounter() { AbstractGateway::OnNotAuthenticated().Add(Handler()); }
    ~NotAuthenticatedCounter() { AbstractGateway::OnNotAuthenticated().Remove(Handler()); }
    NotAuthenticatedCounter(const NotAuthenticatedCounter&) = delete;
    NotAuthenticatedCounter& operator=(const NotAuthenticatedCounter&) = delete;

    [[nodiscard]] int Count() const { return m_count; }

private:
    void OnNotAuthenticated() { ++m_count; }
    engine::Delegate<> Handler() {
        return engine::Delegate<>::Bind<&NotAuthenticatedCounter::OnNotAuthenticated>(*this);
    }

    int m_count{};
};

} // namespace backend
