#pragma once

#include <functional>
#include <string>

#include "backend/errors/ZVKException.h"

namespace backend {

// The callbacks of the gateway operations. Success<T> receives the record an operation reads from its
// answer and Success<> nothing; a failure receives either the backend's errors text or the mapped
// ZVKException, as each operation states. Any callback may be empty: an empty one is skipped.
//
//   gateway.GetMyWalletInfo([this](const WalletDTO& a_wallet) { Show(a_wallet); },
//                           [](const std::string& a_errors) { engine::Log::Warning(a_errors); });
template <typename... Value> using Success = std::function<void(const Value&...)>;
using TextFailure = std::function<void(const std::string&)>;
using ExceptionFailure = std::function<void(const ZVKException&)>;

} // namespace backend
