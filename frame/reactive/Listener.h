#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/Delegate.h"

namespace frame {

// A callback taking one value, with an identity: two listeners are the same listener when they call the
// same operation on the same object. Subscriptions use that identity to ignore a second subscription of
// the same listener and to find the one to remove.
//
//   auto onScore = Listener<int>::Bind<&ScoreLabel::OnScore>(label);   // member function of an object
//   auto onReset = Listener<int>::BindFunction<&ResetHint>();           // free function
//   auto once = Listener<int>::FromClosure([&](int a_score) { … });     // a new listener on every call
//
// It is the engine's delegate of (object, member function) with an owned closure added. A target that
// exposes its lifetime (every component, every screen and part model) guards the listener: once the
// target is gone a call does nothing, so a forgotten subscription cannot reach freed memory. Other
// targets are kept as a raw pointer: the subscriber ends its subscriptions before it dies. FromClosure
// owns its closure; copies of that listener share it and are the same listener.
template <typename T> class Listener {
public:
    using Delegate = engine::Delegate<const T&>;

    // An absent listener: it may be subscribed, is skipped by notifications, and fails when called.
    constexpr Listener() = default;
    // Any delegate of the same shape is a listener, with the delegate's identity.
    Listener(Delegate a_delegate) : m_delegate(std::move(a_delegate)) {}

    // Construction
    template <auto Method, typename Target>
    requires std::is_invocable_v<decltype(Method), Target&, const T&>
    [[nodiscard]] static Listener Bind(Target& a_target) { return Listener(Delegate::template Bind<Method>(a_target)); }

    template <auto Function>
    requires std::is_invocable_v<decltype(Function), const T&>
    [[nodiscard]] static Listener BindFunction() { return Listener(Delegate::template Bind<Function>()); }

    template <typename Fn>
    requires std::is_invocable_v<Fn&, const T&>
    [[nodiscard]] static Listener FromClosure(Fn a_fn) {
        auto closure = std::make_shared<Closure<Fn>>(std::move(a_fn));
        Listener listener(Delegate::template Bind<&Closure<Fn>::Call>(*closure));
        listener.m_closure = std::move(closure);
        return listener;
    }

    // Calling
    // Throws std::bad_function_call for an absent listener, as calling a null callback would fail; a
    // listener whose guarded target is gone does nothing.
    void operator()(const T& a_value) const {
        if (!m_delegate) throw std::bad_function_call();
        m_delegate(a_value);
    }

    [[nodiscard]] explicit operator bool() const noexcept { return static_cast<bool>(m_delegate); }

    // Identity: the same target and the same operation.
    [[nodiscard]] bool operator==(const Listener& a_other) const noexcept { return m_delegate == a_other.m_delegate; }

private:
    // Gives a closure of any shape, generic lambdas included, one member function to bind.
    template <typename Fn> struct Closure {
        explicit Closure(Fn a_fn) : m_fn(std::move(a_fn)) {}
        void Call(const T& a_value) { m_fn(a_value); }
        Fn m_fn;
    };

    Delegate m_delegate{};
    std::shared_ptr<void> m_closure{};
};

} // namespace frame
