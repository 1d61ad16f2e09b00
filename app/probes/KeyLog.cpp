/*
 * Scans the key codes each frame and logs those that went down, one line per key in order of code
 * value.
 */
#include "app/probes/KeyLog.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"

namespace app {

void KeyLog::OnFrame() {
    // Starts at 1, so the code with value 0 is not polled.
    for (std::size_t index = 1; index < engine::KEY_CODE_COUNT; ++index) {
        const auto key = static_cast<engine::KeyCode>(index);
        if (engine::Input::GetKeyDown(key))
            engine::Log::Message("key down " + std::string(engine::KeyCodeName(key)) + " at frame " +
                                 std::to_string(engine::Time::FrameCount()));
    }
}

} // namespace app
