#pragma once
// Binding the answer to a request to its owner's lifetime, as BindToLifetime does, so that an answer
// dropped for want of its owner still leaves a line in the log.
//
//   gateway.GetState(BindAnswerToLifetime(m_lifetime, "GameStateListener: the home state", [this](…) { … }));
//
// Main thread only.

#include <string>
#include <utility>

#include "engine/core/Lifetime.h"
#include "engine/core/Log.h"

namespace engine {

// As BindToLifetime, and a call skipped because the owner is gone logs a warning that a_what (naming the
// owner and the answer) came too late and is dropped: no answer to a request is lost without a line.
template <typename Fn> [[nodiscard]] auto BindAnswerToLifetime(const Lifetime& a_owner, std::string a_what, Fn a_fn) {
    return [token = a_owner.Token(), what = std::move(a_what), fn = std::move(a_fn)](auto&&... a_args) mutable {
        if (!token.expired()) {
            fn(std::forward<decltype(a_args)>(a_args)...);
            return;
        }
        Log::Warning(what + " came after its owner was gone; it is dropped");
    };
}

} // namespace engine
