#pragma once

#include <memory>
#include <vector>

#include "engine/core/AssetRef.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/json/FieldList.h"
#include "engine/math/Color.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

namespace tapgame {

// The electric effect around the Booster game's character: every frame each of its particle systems
// takes the value its range gives for the intensity (0 calm, 1 full).
//
//   BoosterParticles& effect = engine::Instantiate(*effectTemplate, &pimbo.Object());
//   effect.SetIntensity(speed / 10.0f);       // clamped to 0..1
//
// Main thread only.
class BoosterParticles final : public engine::CopyableComponent<BoosterParticles> {
public:
    // A fixed span a driven property moves through as the intensity goes from 0 to 1.
    struct Range {
        float m_min{};
        float m_max{};
        // From min to max, the index clamped to 0..1.
        [[nodiscard]] float Lerp(float a_index) const;
    };

    static constexpr Range LOAD_PARTICLES_POWER{5.0f, 500.0f};
    static constexpr Range LOAD_PARTICLES_SCALE{0.015f, 0.022f};
    static constexpr Range LOAD_PARTICLES_EXTERNAL_FORCE{0.3f, 1.0f};
    static constexpr Range LOAD_CIRCLE_TRANSPARENCY{0.01f, 1.0f};
    static constexpr Range LOAD_CIRCLE_SCALE{0.03f, 0.04f};
    static constexpr Range LOAD_CIRCLE_ROTATION{1.0f, 8.0f};
    static constexpr Range TRAILS_DRIVER_SCALE{0.02f, 0.03f};
    static constexpr Range TRAILS_POWER{1.0f, 30.0f};
    static constexpr Range ELECTRICITY_TRAILS_POWER{5.0f, 90.0f};
    static constexpr Range ELECTRICITY_TRAILS_START_SIZE{0.025f, 0.035f};
    static constexpr Range ELECTRICITY_TRAILS_START_LIFE_TIME{0.2f, 0.5f};
    static constexpr Range ELECTRICITY_SUB_EMITTER_START_LIFE_TIME{0.1f, 0.4f};
    static constexpr Range ELECTRICITY_NUKE_SPEED{1.0f, 5.0f};
    static constexpr Range ELECTRICITY_NUKE_START_SIZE{0.0f, 7.0f};

    static auto SerializedFields() {
        using engine::json::Field;
        using B = BoosterParticles;
        return engine::json::FieldList(Field("m_loadParticles", &B::m_loadParticles),
                                       Field("m_loadCircle", &B::m_loadCircle),
                                       Field("m_trailsDriver", &B::m_trailsDriver), Field("m_trails", &B::m_trails),
                                       Field("m_electricityTrails", &B::m_electricityTrails),
                                       Field("m_electricitySubEmitter", &B::m_electricitySubEmitter),
                                       Field("m_electricityNuke", &B::m_electricityNuke));
    }

    [[nodiscard]] float Intensity() const noexcept { return m_intensity; }
    void SetIntensity(float a_intensity);

protected:
    void OnFrame() override;

private:
    engine::Ref<engine::ParticleSystem> m_loadParticles{};
    engine::Ref<engine::ParticleSystem> m_loadCircle{};
    engine::Ref<engine::ParticleSystem> m_trailsDriver{};
    std::vector<engine::Ref<engine::ParticleSystem>> m_trails{};
    engine::Ref<engine::ParticleSystem> m_electricityTrails{};
    engine::Ref<engine::ParticleSystem> m_electricitySubEmitter{};
    engine::Ref<engine::ParticleSystem> m_electricityNuke{};
    float m_intensity{};
};

// The speed lines over the Booster game's screen: the next sprite every 0.05 s of game time.
// Main thread only.
class CineticLines final : public engine::CopyableComponent<CineticLines> {
public:
    static constexpr float TIME_BETWEEN_CHANGES = 0.05f;

    static auto SerializedFields() {
        using engine::json::Field;
        return engine::json::FieldList(Field("m_cineticLines", &CineticLines::m_cineticLines),
                                       Field("m_image", &CineticLines::m_image));
    }

    [[nodiscard]] engine::Color Color() const;
    void SetColor(engine::Color a_color);
    [[nodiscard]] int ActualImage() const noexcept { return m_actualImage; }

protected:
    void OnFrame() override;

private:
    std::vector<engine::AssetRef<engine::Sprite>> m_cineticLines{};
    engine::Ref<engine::ui::Image> m_image{};
    int m_actualImage{};
    float m_lastChange{};
};

} // namespace tapgame
