#pragma once

#include <string_view>

namespace services {

// Flags in the printed texts of server event data, capitalised as the notification queue has always
// compared them.
[[nodiscard]] constexpr std::string_view EventDataFlagText(bool a_flag) {
    return a_flag ? "True" : "False";
}

} // namespace services
