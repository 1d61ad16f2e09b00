#pragma once

#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/backendsdk/BackendError.h"

namespace backend {

// An error answer of a custom event with the given errors object, written as JSON text.
[[nodiscard]] inline platform::backendsdk::BackendError ErrorWith(std::string_view a_errorsText) {
    return platform::backendsdk::BackendError(
        {{"kind", "CustomEventResponse"}, {"errors", nlohmann::ordered_json::parse(a_errorsText)}});
}

[[nodiscard]] inline platform::backendsdk::BackendError Timeout() {
    return ErrorWith(R"({"error":"timeout"})");
}

} // namespace backend
