/*
 * Each frame picks one of three blends, keeps the result in that blend's public field and passes
 * it to the image's material.
 */
#include "frame/graphics/RadialGradientControl.h"

#include "engine/core/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"

namespace frame {

// Leaves _mat out, so that a copy looks up the image on its own object in OnFirstRun.
RadialGradientControl::RadialGradientControl(const RadialGradientControl& a_other)
    : CopyableComponent(a_other), BackgroundColor1(a_other.BackgroundColor1),
      BackgroundColor2(a_other.BackgroundColor2), PingPongColor(a_other.PingPongColor), ColorA(a_other.ColorA),
      ColorB(a_other.ColorB), ColorC(a_other.ColorC), ColorTransition1(a_other.ColorTransition1),
      ColorTransition2(a_other.ColorTransition2), PingPongTransition(a_other.PingPongTransition),
      PingPong(a_other.PingPong) {}

void RadialGradientControl::OnFirstRun() {
    _mat = Object().GetComponent<engine::ui::Image>();
}

void RadialGradientControl::OnFrame() {
    // Blended before the image is checked, so the colour fields keep moving even without a
    // material.
    const engine::Color color = Blend();
    if (!_mat || !_mat->GetMaterial()) return;
    _mat->GetMaterial()->SetColor(kColorProperty, color);
}

engine::Color RadialGradientControl::Blend() {
    if (PingPong) return PingPongColor = engine::Color::Lerp(ColorA, ColorB, PingPongTransition);
    // At 1 this blend has reached ColorB, where the next one starts with ColorTransition2 at 0, so
    // the change shows no jump.
    if (ColorTransition1 < 1.0f) return BackgroundColor1 = engine::Color::Lerp(ColorA, ColorB, ColorTransition1);
    return BackgroundColor2 = engine::Color::Lerp(ColorB, ColorC, ColorTransition2);
}

} // namespace frame
