#pragma once
// Test helper: a login session whose logout answers when the test says, with success or an error text.

#include <string>
#include <utility>

#include "frame/device/ISessionLogout.h"

namespace frame::test {

class SessionLogoutFake final : public ISessionLogout {
public:
    void Logout(Success a_success, Failure a_failure) override {
        ++m_calls;
        m_success = std::move(a_success);
        m_failure = std::move(a_failure);
    }

    [[nodiscard]] int Calls() const noexcept { return m_calls; }
    void Succeed() { std::exchange(m_success, nullptr)(); }
    void Fail(const std::string& a_error) { std::exchange(m_failure, nullptr)(a_error); }

private:
    int m_calls{};
    Success m_success{};
    Failure m_failure{};
};

} // namespace frame::test
