/*
 * Passes a key to the sink, or records it while none is set.
 */
#include "app/ScriptedInput.h"

namespace app {

void ScriptedInput::PressKey(std::string_view a_key) {
    if (m_keySink) m_keySink(a_key);
    else m_recordedKeys.emplace_back(a_key);
}

} // namespace app
