#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

namespace engine::ui {
class Image;
}

namespace frame {

// Drives the colour of a radial-gradient background: each frame it blends colour A towards B (or B
// towards C once the first transition is complete, or A and B back and forth in ping-pong) by the
// transition values that the template's animations move, and writes the result to the image material's
// "_ColorB".
//
//   auto& gradient = background.AddComponent<RadialGradientControl>();
//   gradient.ColorA = engine::Color::Red();  gradient.ColorB = engine::Color::Blue();
//   gradient.ColorTransition1 = 0.5f;        // next frame: "_ColorB" is purple
//
// The image is the one on the component's object, taken when it first runs; without one, or with no
// material on it, nothing is written. Main thread only.
class RadialGradientControl : public engine::CopyableComponent<RadialGradientControl> {
public:
    static constexpr const char* kColorProperty = "_ColorB";

    RadialGradientControl() = default;
    RadialGradientControl(const RadialGradientControl& a_other);

    engine::Color BackgroundColor1{};
    engine::Color BackgroundColor2{};
    engine::Color PingPongColor{};
    engine::Color ColorA{};
    engine::Color ColorB{};
    engine::Color ColorC{};
    float ColorTransition1{};
    float ColorTransition2{};
    float PingPongTransition{};
    bool PingPong{};

protected:
    void OnFirstRun() override;
    void OnFrame() override;

private:
    // Blends the colour of this frame into its field and returns it.
    [[nodiscard]] engine::Color Blend();

    engine::Ref<engine::ui::Image> _mat{};
};

} // namespace frame
