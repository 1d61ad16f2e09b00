#pragma once
// A camera's post-processing: the colour grading applied to everything the camera draws (a power-up
// tints the AR view with it). Headless, it is state that tests and dumps read.
//
//   auto& grading = cameraObject.AddComponent<engine::PostProcessingBehaviour>();
//   grading.SetColorGradingEnabled(true);
//   grading.SetColorFilter(engine::Color(1.0f, 0.6f, 0.6f, 1.0f));
//
// Belongs to the camera's object; main thread only.

#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace engine {

class PostProcessingBehaviour final : public CopyableComponent<PostProcessingBehaviour> {
public:
    [[nodiscard]] bool ColorGradingEnabled() const noexcept { return m_colorGradingEnabled; }
    void SetColorGradingEnabled(bool a_enabled) noexcept { m_colorGradingEnabled = a_enabled; }
    // Multiplied into every drawn colour while colour grading is on.
    [[nodiscard]] Color ColorFilter() const noexcept { return m_colorFilter; }
    void SetColorFilter(Color a_filter) noexcept { m_colorFilter = a_filter; }

private:
    Color m_colorFilter{1.0f, 1.0f, 1.0f, 1.0f};
    bool m_colorGradingEnabled{};
};

} // namespace engine
