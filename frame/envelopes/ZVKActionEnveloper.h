#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <utility>

#include "frame/envelopes/ZVKActionEnveloperBase.h"

namespace frame {

// A callback tied to the component that owns it: firing it calls the real callback only while that
// component exists; once the engine has destroyed the component the call is skipped with a warning
// naming the component and the operation. One shape per callback: ZVKActionEnveloper<> takes no
// arguments, ZVKActionEnveloper<T> one, ZVKActionEnveloper<T1, T2> two.
//
//   auto envelope = std::make_shared<ZVKActionEnveloper<std::string>>(*this, onFailure, "OnLoginFailure");
//   gateway.Login(user, onSuccess, ZVKActionEnveloper<std::string>::AsCallback(envelope));
//   // usually through ZVKComponentExtensions::Legate, which does both steps
//
// The envelope is owned by the callback AsCallback returns, and that callback by whoever will fire it.
// A second firing follows the same rule again. An exception from the wrapped callback reaches whoever
// fired it, and the envelope then does not count as consumed. Main thread only.
template <typename... Args>
requires(sizeof...(Args) <= 2) class ZVKActionEnveloper final : public ZVKActionEnveloperBase {
public:
    using CallbackType = std::function<void(Args...)>;

    ZVKActionEnveloper(engine::Component& a_legator, CallbackType a_callback, std::string_view a_operationName)
        : ZVKActionEnveloperBase(a_legator, a_operationName), m_callback(std::move(a_callback)) {}

    // A new callback of the same shape that fires the envelope and keeps it alive.
    [[nodiscard]] static CallbackType AsCallback(std::shared_ptr<ZVKActionEnveloper> a_envelope) {
        return [envelope = std::move(a_envelope)](Args... a_args) {
            // Held here as well: the callback may drop its holder, and with it this closure, while it runs.
            const std::shared_ptr<ZVKActionEnveloper> keep = envelope;
            keep->Callback(std::forward<Args>(a_args)...);
        };
    }

private:
    void Callback(Args... a_args) {
        if (MayFire()) m_callback(std::forward<Args>(a_args)...);
        MarkConsumed();
    }

    const CallbackType m_callback;
};

} // namespace frame
