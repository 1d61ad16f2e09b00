#pragma once
// A light as state: its kind, colour, intensity, reach and the cone of a spot light. Nothing is lit;
// screens and effects set and read these values.
//
//   auto& light = panel.AddComponent<engine::Light>();
//   light.SetIntensity(0.35f);
//   light.SetEnabled(false);                               // the component's own enabled flag
//
// Main thread only.

#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace engine {

enum class LightType { Spot, Directional, Point };

class Light : public CopyableComponent<Light> {
public:
    [[nodiscard]] LightType Type() const { return m_type; }
    void SetType(LightType a_type) { m_type = a_type; }
    [[nodiscard]] Color GetColor() const { return m_color; }
    void SetColor(Color a_color) { m_color = a_color; }
    [[nodiscard]] float Intensity() const { return m_intensity; }
    void SetIntensity(float a_intensity) { m_intensity = a_intensity; }
    [[nodiscard]] float Range() const { return m_range; }
    void SetRange(float a_range) { m_range = a_range; }
    [[nodiscard]] float SpotAngle() const { return m_spotAngle; }
    void SetSpotAngle(float a_degrees) { m_spotAngle = a_degrees; }

private:
    LightType m_type{LightType::Point};
    Color m_color{Color::White()};
    float m_intensity{1.0f};
    float m_range{10.0f};
    float m_spotAngle{30.0f};
};

} // namespace engine
