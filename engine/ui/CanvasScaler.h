#pragma once
// Scales a root canvas to the screen: a constant factor, a factor from a reference resolution, or a
// physical size from the screen's density.
//
//   CanvasScaler& scaler = canvasObject.AddComponent<CanvasScaler>();
//   scaler.SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
//   scaler.SetReferenceResolution({750.0f, 1334.0f});  scaler.SetMatchWidthOrHeight(0.0f);   // match width
//
// With a reference resolution the factor is, for MatchWidthOrHeight, 2 to the power of the blend (by
// the match value) of log2(screen width / reference width) and log2(screen height / reference height);
// Expand takes the smaller ratio, Shrink the larger. The canvas reads it at the canvas updates that follow
// a change of the screen or of these settings; a disabled scaler leaves its canvas at factor 1. Main thread
// only.

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/EnumNames.h"
#include "engine/json/FieldList.h"
#include "engine/math/Vector2.h"
#include "engine/ui/UiBehaviour.h"

namespace engine::ui {

class CanvasScaler : public CopyableComponent<CanvasScaler, UiBehaviour> {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize, ConstantPhysicalSize };
    enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };
    enum class Unit { Centimeters, Millimeters, Inches, Points, Picas };

    struct Scaling {
        float m_scaleFactor{1.0f};
        float m_referencePixelsPerUnit{100.0f};
    };

    CanvasScaler() = default;

    // Settings.
    [[nodiscard]] ScaleMode UiScaleMode() const noexcept { return m_scaleMode; }
    void SetUiScaleMode(ScaleMode a_mode) {
        m_scaleMode = a_mode;
        Changed();
    }
    [[nodiscard]] float ScaleFactor() const noexcept { return m_scaleFactor; }
    // Throws std::invalid_argument for a factor not above 0.
    void SetScaleFactor(float a_factor);
    [[nodiscard]] Vector2 ReferenceResolution() const noexcept { return m_referenceResolution; }
    // Throws std::invalid_argument for a side not above 0.
    void SetReferenceResolution(Vector2 a_resolution);
    [[nodiscard]] ScreenMatchMode GetScreenMatchMode() const noexcept { return m_screenMatchMode; }
    void SetScreenMatchMode(ScreenMatchMode a_mode) {
        m_screenMatchMode = a_mode;
        Changed();
    }
    // 0 matches the width, 1 the height; clamped to 0..1.
    [[nodiscard]] float MatchWidthOrHeight() const noexcept { return m_matchWidthOrHeight; }
    void SetMatchWidthOrHeight(float a_match);
    [[nodiscard]] float ReferencePixelsPerUnit() const noexcept { return m_referencePixelsPerUnit; }
    void SetReferencePixelsPerUnit(float a_pixelsPerUnit) {
        m_referencePixelsPerUnit = a_pixelsPerUnit;
        Changed();
    }
    [[nodiscard]] Unit PhysicalUnit() const noexcept { return m_physicalUnit; }
    void SetPhysicalUnit(Unit a_unit) {
        m_physicalUnit = a_unit;
        Changed();
    }
    // Used when the screen reports no density.
    [[nodiscard]] float FallbackScreenDpi() const noexcept { return m_fallbackScreenDpi; }
    void SetFallbackScreenDpi(float a_dpi) {
        m_fallbackScreenDpi = a_dpi;
        Changed();
    }
    [[nodiscard]] float DefaultSpriteDpi() const noexcept { return m_defaultSpriteDpi; }
    void SetDefaultSpriteDpi(float a_dpi) {
        m_defaultSpriteDpi = a_dpi;
        Changed();
    }

    // The canvas scale for a screen.
    [[nodiscard]] Scaling ScalingFor(Vector2 a_screenSize, float a_screenDpi) const;
    // Changes with every setting, and differs between scalers of different settings, so that a canvas can
    // tell that the scaling it placed itself by still holds.
    [[nodiscard]] std::uint64_t SettingsStamp() const noexcept { return m_settingsStamp; }

    static auto SerializedFields() {
        return json::FieldList(json::Field("m_uiScaleMode", &CanvasScaler::m_scaleMode),
                               json::Field("m_scaleFactor", &CanvasScaler::m_scaleFactor),
                               json::Field("m_referenceResolution", &CanvasScaler::m_referenceResolution),
                               json::Field("m_screenMatchMode", &CanvasScaler::m_screenMatchMode),
                               json::Field("m_matchWidthOrHeight", &CanvasScaler::m_matchWidthOrHeight),
                               json::Field("m_referencePixelsPerUnit", &CanvasScaler::m_referencePixelsPerUnit),
                               json::Field("m_physicalUnit", &CanvasScaler::m_physicalUnit),
                               json::Field("m_fallbackScreenDpi", &CanvasScaler::m_fallbackScreenDpi),
                               json::Field("m_defaultSpriteDpi", &CanvasScaler::m_defaultSpriteDpi));
    }

protected:
    void OnDisable() override;

private:
    [[nodiscard]] float ScaleWithScreenSize(Vector2 a_screenSize) const;
    [[nodiscard]] static std::uint64_t NextSettingsStamp() noexcept;
    void Changed() noexcept { m_settingsStamp = NextSettingsStamp(); }

    ScaleMode m_scaleMode{ScaleMode::ConstantPixelSize};
    float m_scaleFactor{1.0f};
    Vector2 m_referenceResolution{800.0f, 600.0f};
    ScreenMatchMode m_screenMatchMode{ScreenMatchMode::MatchWidthOrHeight};
    float m_matchWidthOrHeight{};
    float m_referencePixelsPerUnit{100.0f};
    Unit m_physicalUnit{Unit::Points};
    float m_fallbackScreenDpi{96.0f};
    float m_defaultSpriteDpi{96.0f};
    std::uint64_t m_settingsStamp{NextSettingsStamp()};
};

} // namespace engine::ui

// The names templates give these values by.
template <> struct engine::EnumNames<engine::ui::CanvasScaler::ScaleMode> {
    static constexpr std::array<std::pair<std::string_view, engine::ui::CanvasScaler::ScaleMode>, 3> VALUES{
        {{"ConstantPixelSize", engine::ui::CanvasScaler::ScaleMode::ConstantPixelSize},
         {"ScaleWithScreenSize", engine::ui::CanvasScaler::ScaleMode::ScaleWithScreenSize},
         {"ConstantPhysicalSize", engine::ui::CanvasScaler::ScaleMode::ConstantPhysicalSize}}};
};

template <> struct engine::EnumNames<engine::ui::CanvasScaler::ScreenMatchMode> {
    static constexpr std::array<std::pair<std::string_view, engine::ui::CanvasScaler::ScreenMatchMode>, 3> VALUES{
        {{"MatchWidthOrHeight", engine::ui::CanvasScaler::ScreenMatchMode::MatchWidthOrHeight},
         {"Expand", engine::ui::CanvasScaler::ScreenMatchMode::Expand},
         {"Shrink", engine::ui::CanvasScaler::ScreenMatchMode::Shrink}}};
};

template <> struct engine::EnumNames<engine::ui::CanvasScaler::Unit> {
    static constexpr std::array<std::pair<std::string_view, engine::ui::CanvasScaler::Unit>, 5> VALUES{
        {{"Centimeters", engine::ui::CanvasScaler::Unit::Centimeters},
         {"Millimeters", engine::ui::CanvasScaler::Unit::Millimeters},
         {"Inches", engine::ui::CanvasScaler::Unit::Inches},
         {"Points", engine::ui::CanvasScaler::Unit::Points},
         {"Picas", engine::ui::CanvasScaler::Unit::Picas}}};
};
