/*
 * Gives the three pointer hooks one line format, such as "click on Target at frame 2".
 */
#include "app/probes/PointerLog.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace app {

void PointerLog::Write(std::string_view a_what) const {
    engine::Log::Message(std::string(a_what) + " on " + Object().Name() + " at frame " +
                         std::to_string(engine::Time::FrameCount()));
}

} // namespace app
