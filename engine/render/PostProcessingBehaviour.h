#pragma once
// A camera's post-processing: the colour grading applied to everything the camera draws (a power-up
// tints the AR view with it, another greys it out). Headless, it is state that tests and dumps read.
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
    static constexpr float DEFAULT_BLACK_IN = 0.02f;

    [[nodiscard]] bool ColorGradingEnabled() const noexcept { return m_colorGradingEnabled; }
    void SetColorGradingEnabled(bool a_enabled) noexcept { m_colorGradingEnabled = a_enabled; }
    // Multiplied into every drawn colour while colour grading is on.
    [[nodiscard]] Color ColorFilter() const noexcept { return m_colorFilter; }
    void SetColorFilter(Color a_filter) noexcept { m_colorFilter = a_filter; }
    // 1 keeps the colours, 0 leaves greys.
    [[nodiscard]] float Saturation() const noexcept { return m_saturation; }
    void SetSaturation(float a_saturation) noexcept { m_saturation = a_saturation; }
    // The neutral tone mapper's black level: the darkest input that still reads black.
    [[nodiscard]] float BlackIn() const noexcept { return m_blackIn; }
    void SetBlackIn(float a_blackIn) noexcept { m_blackIn = a_blackIn; }
    // Back to no grading at the defaults, as a fresh empty profile.
    void ResetProfile() noexcept {
        m_colorFilter = Color(1.0f, 1.0f, 1.0f, 1.0f);
        m_saturation = 1.0f;
        m_blackIn = DEFAULT_BLACK_IN;
        m_colorGradingEnabled = false;
    }

private:
    Color m_colorFilter{1.0f, 1.0f, 1.0f, 1.0f};
    float m_saturation{1.0f};
    float m_blackIn{DEFAULT_BLACK_IN};
    bool m_colorGradingEnabled{};
};

} // namespace engine
