#pragma once

#include <functional>
#include <utility>

#include "backend/pipeline/AbstractGateway.h"
#include "engine/core/Delegate.h"

namespace backend {

// Listens to the gateways' not-authenticated event while it lives, counts its raises and runs the action it
// was given, as the application's listener changes screens.
class NotAuthenticatedCounter {
public:
    NotAuthenticatedCounter() { AbstractGateway::OnNotAuthenticated().Add(Handler()); }
    ~NotAuthenticatedCounter() { AbstractGateway::OnNotAuthenticated().Remove(Handler()); }
    NotAuthenticatedCounter(const NotAuthenticatedCounter&) = delete;
    NotAuthenticatedCounter& operator=(const NotAuthenticatedCounter&) = delete;

    [[nodiscard]] int Count() const { return m_count; }
    void OnRaise(std::function<void()> a_action) { m_onRaise = std::move(a_action); }

private:
    void OnNotAuthenticated() {
        ++m_count;
        if (m_onRaise) m_onRaise();
    }
    engine::Delegate<> Handler() {
        return engine::Delegate<>::Bind<&NotAuthenticatedCounter::OnNotAuthenticated>(*this);
    }

    int m_count{};
    std::function<void()> m_onRaise{};
};

} // namespace backend
