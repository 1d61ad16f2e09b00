/*
 * Turns a screen's size and density into a canvas scale factor and reference pixels per unit, by
 * the chosen mode. Each setter stores its value and then takes a new stamp, by which a canvas can
 * tell that its last placement is out of date. Disabling the scaler writes the default scaling
 * back to the canvas on the same object.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/SceneObject.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Canvas.h"

namespace engine::ui {
namespace {

[[nodiscard]] float UnitsPerInch(CanvasScaler::Unit a_unit) {
    switch (a_unit) {
    case CanvasScaler::Unit::Centimeters:
        return 2.54f;
    case CanvasScaler::Unit::Millimeters:
        return 25.4f;
    case CanvasScaler::Unit::Inches:
        return 1.0f;
    case CanvasScaler::Unit::Points:
        return 72.0f;
    case CanvasScaler::Unit::Picas:
        return 6.0f;
    }
    throw std::out_of_range("unknown CanvasScaler unit");
}

} // namespace

void CanvasScaler::SetScaleFactor(float a_factor) {
    // The negated test also rejects NaN, and throwing before the store leaves the old factor and
    // stamp intact.
    if (!(a_factor > 0.0f)) throw std::invalid_argument("CanvasScaler::SetScaleFactor needs a factor above 0");
    m_scaleFactor = a_factor;
    Changed();
}

void CanvasScaler::SetReferenceResolution(Vector2 a_resolution) {
    // Both sides are divisors in ScaleWithScreenSize, so neither may be 0.
    if (!(a_resolution.x > 0.0f && a_resolution.y > 0.0f))
        throw std::invalid_argument("CanvasScaler::SetReferenceResolution needs both sides above 0");
    m_referenceResolution = a_resolution;
    Changed();
}

void CanvasScaler::SetMatchWidthOrHeight(float a_match) {
    m_matchWidthOrHeight = Mathf::Clamp01(a_match);
    Changed();
}

CanvasScaler::Scaling CanvasScaler::ScalingFor(Vector2 a_screenSize, float a_screenDpi) const {
    switch (m_scaleMode) {
    case ScaleMode::ConstantPixelSize:
        return {m_scaleFactor, m_referencePixelsPerUnit};
    case ScaleMode::ScaleWithScreenSize:
        return {ScaleWithScreenSize(a_screenSize), m_referencePixelsPerUnit};
    case ScaleMode::ConstantPhysicalSize: {
        // A density of 0 or below counts as unreported.
        const float dpi = a_screenDpi > 0.0f ? a_screenDpi : m_fallbackScreenDpi;
        const float target = UnitsPerInch(m_physicalUnit);
        // At 96 dpi in points with the default settings, the factor is 96 / 72 = 1.33 and the
        // reference pixels per unit are 100 * 72 / 96 = 75.
        return {dpi / target, m_referencePixelsPerUnit * target / m_defaultSpriteDpi};
    }
    }
    throw std::out_of_range("unknown CanvasScaler scale mode");
}

// A 1500 by 1334 screen against a 750 by 1334 reference has ratios 2 and 1: Expand gives 1, Shrink
// 2, and a match of 0.5 gives the square root of 2, about 1.41.
float CanvasScaler::ScaleWithScreenSize(Vector2 a_screenSize) const {
    const float widthRatio = a_screenSize.x / m_referenceResolution.x;
    const float heightRatio = a_screenSize.y / m_referenceResolution.y;
    switch (m_screenMatchMode) {
    case ScreenMatchMode::MatchWidthOrHeight: {
        // Blending in log space keeps the result between the two ratios in the way the eye expects:
        // halfway between 2× and 0.5× is 1×, not 1.25×.
        const float blended = Mathf::Lerp(std::log2(widthRatio), std::log2(heightRatio), m_matchWidthOrHeight);
        return std::exp2(blended);
    }
    case ScreenMatchMode::Expand:
        return std::min(widthRatio, heightRatio);
    case ScreenMatchMode::Shrink:
        return std::max(widthRatio, heightRatio);
    }
    throw std::out_of_range("unknown CanvasScaler match mode");
}

std::uint64_t CanvasScaler::NextSettingsStamp() noexcept {
    // Main thread only, as the scalers are; 0 is left for "no scaler".
    static std::uint64_t s_last{};
    return ++s_last;
}

void CanvasScaler::OnDisable() {
    if (auto* canvas = Object().GetComponent<Canvas>()) {
        canvas->SetScaleFactor(1.0f);
        canvas->SetReferencePixelsPerUnit(Canvas::kDefaultReferencePixelsPerUnit);
    }
}

} // namespace engine::ui
