/*
 * Builds the logging callback for failed requests.
 */
#include "frame/reactive/FetchInto.h"

#include "engine/core/Log.h"

namespace frame {

std::function<void(const std::string&)> FetchInto::LogFailure(std::string_view a_owner, std::string_view a_what) {
    // The prefix is an owned string, since the viewed text may be gone when the callback runs.
    return [prefix = std::string(a_owner) + ": " + std::string(a_what) +
                     " could not be fetched: "](const std::string& a_error) { engine::Log::Error(prefix + a_error); };
}

} // namespace frame
