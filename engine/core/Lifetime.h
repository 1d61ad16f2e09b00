#pragma once
// A liveness token for callbacks that may run after their owner is gone.
//
//   Lifetime m_lifetime;                                            // the owner's last member
//   auto callback = BindToLifetime(m_lifetime, [this] { Refresh(); });
//   request.OnDone(std::move(callback));                            // skipped once the owner died
//
// A copy of an owner gets a fresh token: copying a component must not make the copy answer for the
// original. `End` expires every token at once, which is how a destroyed component reads as gone while its
// memory still exists until the end of the frame. Main thread only.

#include <memory>
#include <utility>

namespace engine {

class Lifetime {
public:
    Lifetime() = default;
    Lifetime(const Lifetime&) {}
    Lifetime& operator=(const Lifetime&) { return *this; }
    ~Lifetime() = default;

    [[nodiscard]] std::weak_ptr<const void> Token() const { return m_token; }
    [[nodiscard]] bool IsAlive() const noexcept { return m_token != nullptr; }
    // Expires every token handed out so far; afterwards the owner reads as gone for good.
    void End() noexcept { m_token.reset(); }

private:
    std::shared_ptr<const void> m_token{std::make_shared<char>()};
};

template <typename Fn> [[nodiscard]] auto BindToLifetime(const Lifetime& a_owner, Fn a_fn) {
    return [token = a_owner.Token(), fn = std::move(a_fn)](auto&&... a_args) mutable {
        if (!token.expired()) fn(std::forward<decltype(a_args)>(a_args)...);
    };
}

} // namespace engine
