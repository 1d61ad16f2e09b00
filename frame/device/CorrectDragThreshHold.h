#pragma once

#include "engine/core/Component.h"

namespace frame {

// Scales the UI's touch drag threshold to the screen's density when it first runs, so that a drag needs
// the same finger travel on every phone: a 160-dpi screen keeps the threshold, a 480-dpi one triples
// it, and it never shrinks (a screen that reports 0 dpi keeps it). Placed in a scene by its author;
// without an event system it does nothing. Main thread only.
class CorrectDragThreshHold final : public engine::CopyableComponent<CorrectDragThreshHold> {
public:
    static constexpr float REFERENCE_DPI = 160.0f;

    CorrectDragThreshHold() = default;

    // The threshold for a_threshold pixels at 160 dpi on a screen of a_dpi.
    [[nodiscard]] static int ScaledThreshold(int a_threshold, float a_dpi);

protected:
    void OnFirstRun() override;
};

} // namespace frame
