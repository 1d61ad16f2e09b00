#pragma once
// The renderer of a particle system: its materials and bounds as any renderer has them, and the flip of
// its particles (the share of them mirrored on each axis, 0 to 1).
//
//   auto* tickets = burst.GetChild(0).GetChild(0).GetComponent<engine::ParticleSystemRenderer>();
//   tickets->SetSharedMaterial(ticketMaterials[league]);
//   renderer.SetFlip({1.0f, 1.0f, 0.0f});             // the AR rig's picture is turned by 180 degrees
//
// Main thread only.

#include "engine/json/FieldList.h"
#include "engine/math/Vector3.h"
#include "engine/render/Renderer.h"

namespace engine {

class ParticleSystemRenderer final : public CopyableComponent<ParticleSystemRenderer, Renderer> {
public:
    ParticleSystemRenderer() = default;

    // Template fields: the flip. Materials are the renderer's own.
    static constexpr auto SerializedFields() {
        return json::FieldList(json::Field("m_flip", &ParticleSystemRenderer::m_flip));
    }

    [[nodiscard]] const Vector3& Flip() const { return m_flip; }
    void SetFlip(const Vector3& a_flip) { m_flip = a_flip; }

private:
    Vector3 m_flip{};
};

} // namespace engine
