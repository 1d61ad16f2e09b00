#pragma once
// Which events of a clip the playhead passes in one step, for the legacy clip player and the animator's
// states alike.
//
//   engine::AnimationEventWindow::Scan(clip.events, clip.length, clip.wrapMode, before, after,
//       [&](const engine::AnimationEvent& a_event) { sink.OnAnimationEvent(a_event); return true; });
//
// Times are seconds on the unwrapped timeline: a looping clip of 1 s at 2.5 s is in its third pass, half
// way. Each event fires once per pass: the window of a step includes its start and excludes its end,
// except that reaching the end of a pass also fires the events placed on the end itself. Events fire only
// while the playhead moves forward. A step that spans more than MaxPassesPerStep passes fires the events
// of its last passes only, so a tiny clip and a long frame cannot flood the receivers. Stateless.

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/animation/AnimationClip.h"

namespace engine {

class AnimationEventWindow {
public:
    static constexpr double MaxPassesPerStep = 64.0;

    AnimationEventWindow() = delete;

    // a_fire(const AnimationEvent&) returns false to stop the scan: its receiver changed the playback.
    template <typename Fire>
    static void Scan(const std::vector<AnimationEvent>& a_events, float a_length, AnimationWrapMode a_mode,
                     double a_from, double a_to, Fire&& a_fire) {
        const double length = a_length;
        if (a_events.empty() || !(a_to > a_from) || !(length > 0.0)) return;
        if (a_mode != AnimationWrapMode::Loop) {
            if (a_from >= length) return;
            FirePass(a_events, length, a_from, a_to, a_to >= length, a_fire);
            return;
        }
        const double lastPass = std::floor(a_to / length);
        const double firstPass = std::max(std::floor(a_from / length), lastPass - (MaxPassesPerStep - 1.0));
        for (double pass = firstPass; pass <= lastPass; pass += 1.0) {
            const double start = pass * length;
            if (!FirePass(a_events, length, std::max(a_from - start, 0.0), a_to - start, a_to >= start + length,
                          a_fire))
                return;
        }
    }

private:
    // One pass: events in [a_low, a_high), plus those on the end when the step completes the pass.
    template <typename Fire>
    static bool FirePass(const std::vector<AnimationEvent>& a_events, double a_length, double a_low, double a_high,
                         bool a_completes, Fire& a_fire) {
        for (const AnimationEvent& event : a_events) {
            const double time = event.time;
            if (time < a_low) continue;
            if (time >= a_high && !(a_completes && time >= a_length)) return true;
            if (!a_fire(event)) return false;
        }
        return true;
    }
};

} // namespace engine
