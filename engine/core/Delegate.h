#pragma once
// A callable with identity: the same method on the same object, or the same free function, compares equal.
//
//   auto listener = Delegate<int>::Bind<&ScoreLabel::Show>(label);   // guarded if label has GetLifetime()
//   auto plain = Delegate<int>::Bind<&PrintScore>();
//   listener(42);
//
// Binding an object that exposes `const Lifetime& GetLifetime() const` (every component does) guards the
// delegate: once that lifetime ends a call does nothing. The guard does not take part in equality, so a
// guarded and an unguarded binding of the same method on the same object are the same listener.
// Main thread only; a delegate is a small copyable value.

#include <concepts>
#include <memory>
#include <utility>

#include "engine/core/Lifetime.h"

namespace engine {

template <typename T>
concept HasLifetime = requires(const T& a_owner) {
    { a_owner.GetLifetime() } -> std::convertible_to<const Lifetime&>;
};

template <typename... Args> class Delegate {
public:
    Delegate() = default;

    template <auto Method, typename T> [[nodiscard]] static Delegate Bind(T& a_target) {
        Delegate delegate(const_cast<void*>(static_cast<const void*>(&a_target)), &CallMember<Method, T>);
        if constexpr (HasLifetime<T>) delegate.Guard(a_target.GetLifetime());
        return delegate;
    }

    template <auto Method, typename T> [[nodiscard]] static Delegate Bind(T& a_target, const Lifetime& a_guard) {
        Delegate delegate(const_cast<void*>(static_cast<const void*>(&a_target)), &CallMember<Method, T>);
        delegate.Guard(a_guard);
        return delegate;
    }

    template <auto Function> [[nodiscard]] static Delegate Bind() {
        return Delegate(nullptr, [](void*, Args... a_args) { Function(std::forward<Args>(a_args)...); });
    }

    // Does nothing when the delegate is empty or its guarded target is gone.
    void operator()(Args... a_args) const {
        if (!IsCallable()) return;
        m_thunk(m_target, std::forward<Args>(a_args)...);
    }

    [[nodiscard]] bool IsCallable() const noexcept { return m_thunk != nullptr && !(m_guarded && m_guard.expired()); }
    [[nodiscard]] explicit operator bool() const noexcept { return m_thunk != nullptr; }

    // Same object and same method: the same listener.
    [[nodiscard]] bool operator==(const Delegate& a_other) const noexcept {
        return m_target == a_other.m_target && m_thunk == a_other.m_thunk;
    }

private:
    using Thunk = void (*)(void*, Args...);

    Delegate(void* a_target, Thunk a_thunk) : m_target(a_target), m_thunk(a_thunk) {}

    void Guard(const Lifetime& a_guard) {
        m_guard = a_guard.Token();
        m_guarded = true;
    }

    template <auto Method, typename T> static void CallMember(void* a_self, Args... a_args) {
        (static_cast<T*>(a_self)->*Method)(std::forward<Args>(a_args)...);
    }

    void* m_target{};
    Thunk m_thunk{};
    std::weak_ptr<const void> m_guard{};
    bool m_guarded{};
};

} // namespace engine
