/*
 * Passes prefix and text unchanged to the engine's line printer.
 */
#include "app/PlayerOutput.h"

#include "engine/core/PrintedLine.h"

namespace app {

void PlayerOutput::Line(std::string_view a_prefix, std::string_view a_text) {
    engine::PrintLine(a_prefix, a_text);
}

} // namespace app
