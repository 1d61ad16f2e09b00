#pragma once
// A handle to a scene object or component that reads as null once the target is destroyed.
//
//   Ref<Button> m_play{playButton};               // from a reference or a pointer
//   if (m_play) m_play->SetInteractable(true);    // false from the Destroy call on
//   if (m_play == nullptr) Log::Warning("gone");
//
// The handle holds the target's liveness token beside the raw pointer and reads the pointer only while
// the token lives, so a stale handle never touches freed memory. Reaching through a dead handle with
// `->` or `*` throws `MissingReferenceError`, which the frame loop logs like any failing hook.
// Two handles are equal when they read as the same target (two dead handles both read as null).
// Main thread only; copyable small value.

#include <compare>
#include <concepts>
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>

#include "engine/core/Lifetime.h"
#include "engine/core/TypeName.h"

namespace engine {

class MissingReferenceError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

template <typename T> class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T& a_target) : m_target(&a_target), m_token(Token(a_target)) {}
    Ref(T* a_target) : m_target(a_target), m_token(a_target ? Token(*a_target) : std::weak_ptr<const void>{}) {}

    template <typename U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& a_other)
        : m_target(a_other.Get()), m_token(m_target ? Token(*m_target) : std::weak_ptr<const void>{}) {}

    [[nodiscard]] T* Get() const noexcept { return IsAlive() ? m_target : nullptr; }
    [[nodiscard]] explicit operator bool() const noexcept { return IsAlive(); }

    T* operator->() const { return &Checked(); }
    T& operator*() const { return Checked(); }

    [[nodiscard]] bool operator==(std::nullptr_t) const noexcept { return !IsAlive(); }
    // Compared as pointers to whichever of the two types is the base, so that a handle to a component and
    // a handle to its base class agree under any inheritance layout.
    template <typename U>
    requires std::convertible_to<U*, T*> || std::convertible_to<T*, U*>
    [[nodiscard]] bool operator==(const Ref<U>& a_other) const noexcept {
        if constexpr (std::convertible_to<U*, T*>)
            return Get() == static_cast<T*>(a_other.Get());
        else
            return static_cast<U*>(Get()) == a_other.Get();
    }
    [[nodiscard]] bool operator==(const T* a_other) const noexcept { return Get() == a_other; }

    void Reset() noexcept {
        m_target = nullptr;
        m_token.reset();
    }

private:
    static std::weak_ptr<const void> Token(const T& a_target) { return a_target.GetLifetime().Token(); }

    [[nodiscard]] bool IsAlive() const noexcept { return m_target != nullptr && !m_token.expired(); }

    T& Checked() const {
        if (!IsAlive()) throw MissingReferenceError("the " + TypeName(typeid(T)) + " behind this handle was destroyed");
        return *m_target;
    }

    T* m_target{};
    std::weak_ptr<const void> m_token{};
};

} // namespace engine
