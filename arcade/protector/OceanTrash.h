#pragma once

#include "engine/core/Component.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Sequence.h"

namespace arcade {

// Whether a piece of trash still moves and hurts, or is dissolving on its way back to the pool.
enum class TrashState : int { Active = 0, Dissapearing = 1 };

// The base of everything the Protector game throws at the turtle: each time a pooled piece comes out it
// pops in, from nothing to twice its normal size and back, in 0.4 s of game time.
//
//   can.Object().SetActive(true);   // pops in
//
// The normal size is the local scale the piece had the first time it was enabled. Main thread only.
class OceanTrash : public engine::Component {
public:
    static constexpr float POP_IN_SECONDS = 0.2f;

    [[nodiscard]] const engine::Lifetime& GetLifetime() const noexcept { return m_lifetime; }

protected:
    OceanTrash() = default;
    OceanTrash(const OceanTrash& a_other) : engine::Component(a_other) {}

    void OnEnable() override;

private:
    bool m_realScaleSet{};
    engine::Vector3 m_realScale{};
    engine::tween::Sequence m_popIn{};
    engine::Lifetime m_lifetime;
};

// Trash with a dissolving material: the "_DissolveIntensity" of its first renderer, set through a property
// block, runs from 0 (whole) to 1 (gone).
class DissolvibleTrash : public OceanTrash {
public:
    static constexpr const char* DISSOLVE_PROPERTY = "_DissolveIntensity";

    void Desintegrate(float a_value);
    [[nodiscard]] engine::Collider* TrashCollider() const noexcept { return m_collider.Get(); }
    // The dissolve last set; 0 for a piece without a renderer.
    [[nodiscard]] float Dissolve() const noexcept { return m_propBlock.GetFloat(DISSOLVE_PROPERTY); }

protected:
    DissolvibleTrash() = default;
    DissolvibleTrash(const DissolvibleTrash& a_other) : OceanTrash(a_other) {}

    void OnCreate() override;

private:
    engine::Ref<engine::Collider> m_collider{};
    engine::Ref<engine::Renderer> m_renderer{};
    engine::MaterialPropertyBlock m_propBlock{};
};

} // namespace arcade
