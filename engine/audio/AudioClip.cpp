/*
 * Checks a clip's numbers and reports only the first problem found.
 */
#include "engine/audio/AudioClip.h"

#include <cmath>

namespace engine {

std::string AudioClipProblem(const AudioClip& a_clip) {
    // NaN < 0 is false, so the sign test alone would accept NaN.
    if (!std::isfinite(a_clip.length) || a_clip.length < 0.0f)
        return "the length must be a number of seconds, not negative";
    if (a_clip.frequency <= 0) return "the frequency must be positive";
    if (a_clip.channels <= 0) return "the channel count must be positive";
    return {};
}

} // namespace engine
