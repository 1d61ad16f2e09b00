#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace frame {

// A callback taking one value, with an identity: two listeners are the same listener when they call the
// same operation on the same object. Subscriptions use that identity to ignore a second subscription of
// the same listener and to find the one to remove.
//
//   auto onScore = Listener<int>::Bind<&ScoreLabel::OnScore>(label);   // member function of an object
//   auto onReset = Listener<int>::BindFunction<&ResetHint>();           // free function
//   auto once = Listener<int>::FromClosure([&](int a_score) { … });     // a new listener on every call
//
// Bind and BindFunction keep a raw pointer to their target: the subscriber ends its subscriptions (as a
// view does when it is disposed) before it dies. FromClosure owns its closure; copies of that listener
// share it and are the same listener.
//
// This has the shape of the engine's delegate of (object, member function): a target pointer and one
// generated function per bound operation, equal when both are equal. Once that delegate is available to
// game code, Listener<T> can become an alias of it with the closure form added.
template <typename T> class Listener {
public:
    // An absent listener: it may be subscribed, is skipped by notifications, and fails when called.
    constexpr Listener() = default;

    // Construction
    template <auto Method, typename Target>
    requires std::is_invocable_v<decltype(Method), Target&, const T&>
    [[nodiscard]] static Listener Bind(Target& a_target) {
        return Listener(
            const_cast<void*>(static_cast<const void*>(std::addressof(a_target))),
            [](void* a_self, const T& a_value) { std::invoke(Method, *static_cast<Target*>(a_self), a_value); });
    }

    template <auto Function>
    requires std::is_invocable_v<decltype(Function), const T&>
    [[nodiscard]] static Listener BindFunction() {
        return Listener(nullptr, [](void*, const T& a_value) { std::invoke(Function, a_value); });
    }

    template <typename Fn>
    requires std::is_invocable_v<Fn&, const T&>
    [[nodiscard]] static Listener FromClosure(Fn a_fn) {
        auto closure = std::make_shared<Fn>(std::move(a_fn));
        void* const target = closure.get();
        return Listener(
            target, [](void* a_self, const T& a_value) { (*static_cast<Fn*>(a_self))(a_value); }, std::move(closure));
    }

    // Calling
    // Throws std::bad_function_call for an absent listener, as calling a null callback would fail.
    void operator()(const T& a_value) const {
        if (!m_thunk) throw std::bad_function_call();
        m_thunk(m_target, a_value);
    }

    [[nodiscard]] explicit operator bool() const noexcept { return m_thunk != nullptr; }

    // Identity: the same target and the same operation.
    [[nodiscard]] bool operator==(const Listener& a_other) const noexcept {
        return m_target == a_other.m_target && m_thunk == a_other.m_thunk;
    }

private:
    using Thunk = void (*)(void*, const T&);

    Listener(void* a_target, Thunk a_thunk, std::shared_ptr<void> a_closure = {})
        : m_target(a_target), m_thunk(a_thunk), m_closure(std::move(a_closure)) {}

    void* m_target{};
    Thunk m_thunk{};
    std::shared_ptr<void> m_closure{};
};

} // namespace frame
