/*
 * Checks and stores the screen's settings. Each check comes before the first assignment, so a
 * setter that throws leaves the earlier values in place. Width and height describe the screen as
 * currently turned: SetSize takes them as given, and SetOrientation may exchange them.
 */
#include "engine/device/ScreenState.h"

#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>

namespace engine {
namespace {

bool IsLandscape(ScreenOrientation a_orientation) noexcept {
    return a_orientation == ScreenOrientation::LandscapeLeft || a_orientation == ScreenOrientation::LandscapeRight;
}

} // namespace

void ScreenState::SetSize(int a_width, int a_height) {
    if (a_width < 1 || a_height < 1)
        throw std::invalid_argument("Screen: a size of " + std::to_string(a_width) + " x " + std::to_string(a_height) +
                                    " pixels is not possible; give at least 1 x 1");
    m_width = a_width;
    m_height = a_height;
}

void ScreenState::SetDpi(float a_dpi) {
    // The negated comparison also rejects NaN, which compares false with everything.
    if (!(a_dpi >= 0.0f) || !std::isfinite(a_dpi))
        throw std::invalid_argument("Screen: a density of " + std::to_string(a_dpi) +
                                    " dpi is not possible; give 0 (unknown) or more");
    m_dpi = a_dpi;
}

void ScreenState::SetOrientation(ScreenOrientation a_orientation) noexcept {
    // Must run before m_orientation is overwritten. From LandscapeLeft to LandscapeRight, 1920 x
    // 1080 stays as it is.
    if (IsLandscape(a_orientation) != IsLandscape(m_orientation)) std::swap(m_width, m_height);
    m_orientation = a_orientation;
}

void ScreenState::SetSleepTimeout(int a_timeout) {
    if (a_timeout <= 0 && a_timeout != NeverSleep && a_timeout != SystemSetting)
        throw std::invalid_argument("Screen: a sleep time-out of " + std::to_string(a_timeout) +
                                    " is not possible; give seconds, NeverSleep or SystemSetting");
    m_sleepTimeout = a_timeout;
}

} // namespace engine
