/*
 * Reads the event system's drag threshold on the first run and writes the density-scaled value
 * back in its place.
 */
#include "frame/device/CorrectDragThreshHold.h"

#include <algorithm>
#include <cmath>

#include "engine/device/Screen.h"
#include "engine/ui/EventSystem.h"

namespace frame {

int CorrectDragThreshHold::ScaledThreshold(int a_threshold, float a_dpi) {
    const float scaled = a_dpi * static_cast<float>(a_threshold) / REFERENCE_DPI;
    // A screen that reports no sensible density keeps the threshold.
    if (!std::isfinite(scaled)) return a_threshold;
    // The clamp keeps the value within int range for the cast, which truncates: 10 at 250 dpi
    // gives 15.625, so 15. At 120 dpi it gives 7, and the maximum restores 10.
    return std::max(a_threshold, static_cast<int>(std::clamp(scaled, 0.0f, 1.0e6f)));
}

void CorrectDragThreshHold::OnFirstRun() {
    engine::ui::EventSystem* events = engine::ui::EventSystem::Current();
    if (events == nullptr) return;
    events->SetPixelDragThreshold(ScaledThreshold(events->PixelDragThreshold(), engine::Screen::Dpi()));
}

} // namespace frame
