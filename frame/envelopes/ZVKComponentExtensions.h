#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>
#include <utility>

#include "frame/envelopes/ZVKActionEnveloper.h"

namespace frame {

// Wraps a callback in an envelope tied to the calling component, so that an answer arriving after the
// screen was left is skipped (with a warning) instead of reaching a destroyed component.
//
//   m_form.Submit(ZVKComponentExtensions::Legate(*this, [this] { OnSent(); }, "OnSent"),
//                 ZVKComponentExtensions::Legate<std::string>(*this, [this](std::string a_error) { OnError(a_error); },
//                                                            "OnError"));
//
// The argument types are given explicitly, as many as the callback takes (none, one or two); the
// operation name is the name of what the callback calls, for the warning. Main thread only.
class ZVKComponentExtensions {
public:
    ZVKComponentExtensions() = delete;

    template <typename... Args, typename Fn>
    requires std::is_invocable_v<Fn&, Args...>
    [[nodiscard]] static std::function<void(Args...)> Legate(engine::Component& a_instance, Fn a_callback,
                                                             std::string_view a_operationName) {
        using Envelope = ZVKActionEnveloper<Args...>;
        return Envelope::AsCallback(std::make_shared<Envelope>(
            a_instance, typename Envelope::CallbackType(std::move(a_callback)), a_operationName));
    }
};

} // namespace frame
