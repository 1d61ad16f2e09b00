/*
 * Calls take one of three paths. Login, silent re-login and registration go through Wait, which
 * notes the call and queues its two callbacks; Succeed and Fail then answer the oldest pair.
 * Logout and ActivatePlayer answer on the spot, while the other recorded requests drop their
 * callbacks, so code that waits for one of those gets no reply. The stored player is separate from
 * the answers: Succeed does not touch it, so WhoIsLogged changes only through StorePlayer,
 * UpdateAuthenticatedPlayer and Logout.
 */
#pragma once
// Test helper: an authentication gateway that sends nothing. It records each call by name (with the user
// name where there is one), keeps the stored player the test gives it, and holds the callbacks of the
// login, silent re-login and registration calls until the test answers them, as the backend would, later.

#include <deque>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "backend/gateways/authentication/IAuthenticationGateway.h"

namespace services::test {

class FakeAuthenticationGateway final : public backend::IAuthenticationGateway {
public:
    // Setting up
    void StorePlayer(std::string_view a_userName) {
        backend::AuthenticatedPlayer player;
        player.SetUserName(std::string(a_userName));
        m_stored = player;
    }
    // The next call throws std::runtime_error with this text, as a failing gateway call would.
    void ThrowOnNextCall(std::string a_text) { m_throw = std::move(a_text); }

    // What was asked, oldest first, and the answers
    [[nodiscard]] const std::vector<std::string>& Calls() const noexcept { return m_calls; }
    [[nodiscard]] std::size_t Waiting() const noexcept { return m_waiting.size(); }
    void Succeed(std::string_view a_userName = "pimbofan") {
        backend::AuthenticatedPlayer player;
        player.SetUserName(std::string(a_userName));
        // Take removes the pair from the queue before the callback runs, so a callback that logs
        // in again queues a new entry and Waiting() no longer counts the answered one.
        Take().first(backend::ApplicationDTO(player));
    }
    void Fail() { Take().second(backend::ZVKException::Generic("refused")); }

    // IAuthenticationGateway
    void TryAutoLogin(Logged a_success, ExceptionFailure a_failure) override {
        Wait("TryAutoLogin", std::move(a_success), std::move(a_failure));
    }
    void Register(std::string_view a_userName, backend::RegistrationMode a_mode, Logged a_success,
                  ExceptionFailure a_failure) override {
        // The trailing space separates the kind from the name: "newbie" is noted as
        // "RecoveryRegister newbie" in Recovery mode and as "Register newbie" in any other mode.
        const char* kind = a_mode == backend::RegistrationMode::Recovery ? "RecoveryRegister " : "Register ";
        Wait(kind + std::string(a_userName), std::move(a_success), std::move(a_failure));
    }
    void Login(const backend::UnauthenticatedPlayer& a_player, Logged a_success, ExceptionFailure a_failure) override {
        Wait("Login " + a_player.UserName(), std::move(a_success), std::move(a_failure));
    }
    void Logout(Done a_success, TextFailure) override {
        // Recording comes first, so an armed throw leaves the stored player in place and the
        // callback uncalled.
        Record("Logout");
        m_stored.reset();
        if (a_success) a_success();
    }
    void SetEmail(std::string_view, Done, ExceptionFailure) override { Record("SetEmail"); }
    void UpdateEmail(std::string_view, Done, ExceptionFailure) override { Record("UpdateEmail"); }
    void UpdatePlayerPassword(std::string_view, std::string_view, Done, ExceptionFailure) override {
        Record("UpdatePlayerPassword");
    }
    void ForgotPassword(std::string_view, std::string_view, Done, ExceptionFailure) override {
        Record("ForgotPassword");
    }
    // Neither recorded nor subject to ThrowOnNextCall: an armed throw stays armed until the next
    // recorded call.
    void UpdateAuthenticatedPlayer(const backend::AuthenticatedPlayer& a_player) override { m_stored = a_player; }
    void GetOtherPlayer(std::string_view, std::function<void(const backend::OtherPlayer&)>, TextFailure) override {
        Record("GetOtherPlayer");
    }
    void GetCompilationNumber(std::function<void(int)>, TextFailure) override { Record("GetCompilationNumber"); }
    void ActivatePlayer(std::string_view, std::function<void(const backend::AuthenticatedPlayer&)> a_success,
                        ExceptionFailure) override {
        Record("ActivatePlayer");
        // The answer is the stored player, whatever the arguments were. With none stored, neither
        // callback runs.
        if (a_success && m_stored) a_success(*m_stored);
    }
    void SendDeviceModel(std::string_view, std::string_view, Done, ExceptionFailure) override {
        Record("SendDeviceModel");
    }
    [[nodiscard]] std::optional<backend::AuthenticatedPlayer> WhoIsLogged() const override { return m_stored; }
    void SetIsUpToDateTermsOfServiceToTrue(Done, ExceptionFailure) override {
        Record("SetIsUpToDateTermsOfServiceToTrue");
    }

private:
    // Each recorded call passes through here, which makes it the one place where an armed throw
    // goes off. The throw comes before the push, so a call that failed this way does not show up
    // in Calls().
    void Record(std::string a_call) {
        if (m_throw) {
            // The exchange disarms the throw before it is raised, so exactly one call fails: after
            // ThrowOnNextCall("down"), a first Login throws "down" and a second one is recorded
            // and queued.
            const std::string text = *std::exchange(m_throw, std::nullopt);
            throw std::runtime_error(text);
        }
        m_calls.push_back(std::move(a_call));
    }
    void Wait(std::string a_call, Logged a_success, ExceptionFailure a_failure) {
        // Must come before the queueing: if it throws, no callbacks are left behind for a call
        // that never went through.
        Record(std::move(a_call));
        m_waiting.emplace_back(std::move(a_success), std::move(a_failure));
    }
    std::pair<Logged, ExceptionFailure> Take() {
        // Answering with nothing queued is a mistake in the test, so it raises logic_error,
        // distinct from the runtime_error of an armed failure.
        if (m_waiting.empty()) throw std::logic_error("FakeAuthenticationGateway: no call is waiting for an answer");
        // Moved out before pop_front, which destroys the element in the queue.
        auto call = std::move(m_waiting.front());
        m_waiting.pop_front();
        return call;
    }

    std::vector<std::string> m_calls;
    // Success callback first, failure callback second; new calls join at the back and answers
    // leave from the front.
    std::deque<std::pair<Logged, ExceptionFailure>> m_waiting;
    std::optional<backend::AuthenticatedPlayer> m_stored;
    std::optional<std::string> m_throw;
};

} // namespace services::test
