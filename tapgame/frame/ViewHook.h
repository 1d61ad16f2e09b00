#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/Lifetime.h"

namespace tapgame {

template <typename Signature> class ViewHook;

// A function of a game model that its view provides when its screen starts (create a character, play a
// sound). Until it is bound, and once the view that bound it is gone, calling it does nothing and
// answers an empty result (null, zero), so that models and the power-ups that call them need no view.
//
//   ViewHook<engine::AudioSource*(std::shared_ptr<const engine::AudioClip>)> m_playSound;
//   m_playSound.Bind(view.GetLifetime(), [&view](auto a_clip) { return &view.AudioSources().PlaySound(a_clip); });
//   m_playSound(clip);   // the view's source, or null
//
// A later Bind replaces the earlier one. Main thread only.
template <typename Result, typename... Args> class ViewHook<Result(Args...)> {
public:
    using Function = std::function<Result(Args...)>;

    // The function runs only while a_owner lives.
    void Bind(const engine::Lifetime& a_owner, Function a_function) {
        m_owner = a_owner.Token();
        m_function = std::move(a_function);
    }

    [[nodiscard]] bool IsBound() const noexcept { return m_function && !m_owner.expired(); }

    Result operator()(Args... a_args) const {
        if constexpr (std::is_void_v<Result>) {
            if (IsBound()) m_function(std::forward<Args>(a_args)...);
        } else {
            if (!IsBound()) return Result{};
            return m_function(std::forward<Args>(a_args)...);
        }
    }

private:
    std::weak_ptr<const void> m_owner{};
    Function m_function{};
};

} // namespace tapgame
