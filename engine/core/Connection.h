#pragma once
// A subscription that ends itself: whoever holds it stays subscribed until it goes.
//
//   engine::Connection m_onScore = game.OnScore().Connect(Delegate<int>::Bind<&Hud::Show>(hud));
//   m_onScore.Disconnect();   // or let it go with its holder
//
// Disconnecting after the event itself is gone does nothing. Move-only; main thread only.

#include <functional>
#include <memory>
#include <utility>

namespace engine {

class [[nodiscard]] Connection {
public:
    Connection() = default;
    // a_eventAlive expires with the event; a_disconnect removes the handler from it.
    Connection(std::weak_ptr<const void> a_eventAlive, std::function<void()> a_disconnect)
        : m_eventAlive(std::move(a_eventAlive)), m_disconnect(std::move(a_disconnect)) {}
    ~Connection() { Disconnect(); }

    Connection(Connection&& a_other) noexcept
        : m_eventAlive(std::move(a_other.m_eventAlive)), m_disconnect(std::exchange(a_other.m_disconnect, {})) {}
    Connection& operator=(Connection&& a_other) noexcept {
        if (this != &a_other) {
            Disconnect();
            m_eventAlive = std::move(a_other.m_eventAlive);
            m_disconnect = std::exchange(a_other.m_disconnect, {});
        }
        return *this;
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // Removes the handler now; later calls do nothing.
    void Disconnect() {
        // Moved out first: removing the handler may destroy whatever holds this connection.
        std::function<void()> disconnect = std::exchange(m_disconnect, {});
        if (disconnect && !m_eventAlive.expired()) disconnect();
    }

    [[nodiscard]] bool IsConnected() const noexcept { return m_disconnect && !m_eventAlive.expired(); }

private:
    std::weak_ptr<const void> m_eventAlive{};
    std::function<void()> m_disconnect{};
};

} // namespace engine
