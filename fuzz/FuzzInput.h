#pragma once
// What every fuzz target shares: the input as text, and a log that collects instead of printing, so that
// damaged inputs do not flood the output.
//
//   const fuzz::QuietLog quiet;
//   const std::string_view text = fuzz::Text(a_data, a_size);

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core/Log.h"

namespace fuzz {

[[nodiscard]] inline std::string_view Text(const std::uint8_t* a_data, std::size_t a_size) {
    return {reinterpret_cast<const char*>(a_data), a_size};
}

// Collects the log of one input and drops it with the input.
class QuietLog {
public:
    QuietLog() = default;
    QuietLog(const QuietLog&) = delete;
    QuietLog& operator=(const QuietLog&) = delete;

private:
    engine::LogCapture m_capture{};
};

} // namespace fuzz
