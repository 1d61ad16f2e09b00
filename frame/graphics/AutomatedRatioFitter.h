#pragma once

#include "engine/core/Component.h"

namespace frame {

// Fits its object's aspect-ratio fitter to the picture its image shows: width over height of the
// texture behind the image's sprite, set once when the component first runs.
//
//   photo.AddComponent<engine::ui::AspectRatioFitter>();
//   photo.AddComponent<AutomatedRatioFitter>();      // beside an image showing the photo
//
// Main thread only.
class AutomatedRatioFitter : public engine::CopyableComponent<AutomatedRatioFitter> {
protected:
    void OnFirstRun() override;
};

} // namespace frame
