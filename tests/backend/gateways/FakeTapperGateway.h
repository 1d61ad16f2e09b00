#pragma once
// Test helper: a tapper gateway that sends nothing. Each call waits in a queue the test keeps, and the
// test answers the oldest one when it chooses, as the backend would, later.

#include <deque>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "backend/dto/tapper/HomeViewDTO.h"
#include "backend/gateways/ITapperGateway.h"

namespace backend::test {

class FakeTapperGateway final : public ITapperGateway {
public:
    // The calls in flight, shared with the test so that it can answer after the gateway's owner is gone.
    class Calls {
    public:
        [[nodiscard]] std::size_t Pending() const noexcept { return m_pending.size(); }
        void Answer(const HomeViewDTO& a_home) { Take().first(a_home); }
        void Fail(const std::string& a_errors) { Take().second(a_errors); }

    private:
        friend class FakeTapperGateway;
        std::pair<HomeViewSuccess, TextFailure> Take() {
            if (m_pending.empty()) throw std::logic_error("FakeTapperGateway: no call is waiting for an answer");
            auto call = std::move(m_pending.front());
            m_pending.pop_front();
            return call;
        }
        std::deque<std::pair<HomeViewSuccess, TextFailure>> m_pending;
    };

    explicit FakeTapperGateway(std::shared_ptr<Calls> a_calls) : m_calls(std::move(a_calls)) {}

    void GetCurrentTapperAndNextProgrammed(HomeViewSuccess a_success, TextFailure a_failure) override {
        m_calls->m_pending.emplace_back(std::move(a_success), std::move(a_failure));
    }

private:
    std::shared_ptr<Calls> m_calls;
};

} // namespace backend::test
