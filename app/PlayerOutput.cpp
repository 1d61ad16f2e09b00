#include "app/PlayerOutput.h"

#include <cstdio>

namespace app {

void PlayerOutput::Line(std::string_view a_prefix, std::string_view a_text) {
    std::printf("%.*s: %.*s\n", static_cast<int>(a_prefix.size()), a_prefix.data(), static_cast<int>(a_text.size()),
                a_text.data());
    std::fflush(stdout);
}

} // namespace app
