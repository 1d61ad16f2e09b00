/*
 * Checks a clip's length and events and answers the first problem it finds as text, or an empty
 * string when there is none.
 */
#include "engine/animation/AnimationClip.h"

#include <cmath>

namespace engine {

std::string AnimationClipProblem(float a_length, const std::vector<AnimationEvent>& a_events) {
    if (!std::isfinite(a_length) || a_length <= 0.0f) return "the length must be a positive number of seconds";
    float previous = 0.0f;
    for (std::size_t index = 0; index < a_events.size(); ++index) {
        const AnimationEvent& event = a_events[index];
        const std::string where = "event " + std::to_string(index) + ": ";
        if (event.functionName.empty()) return where + "it names no function";
        if (!std::isfinite(event.time) || event.time < 0.0f || event.time > a_length)
            return where + "its time lies outside the clip";
        // Equal times pass, so events may share a moment; AnimationEventWindow needs this order,
        // since it ends a pass at the first event beyond its window.
        if (event.time < previous) return where + "it comes before the event listed ahead of it";
        previous = event.time;
    }
    return {};
}

} // namespace engine
