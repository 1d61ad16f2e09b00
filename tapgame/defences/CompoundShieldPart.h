#pragma once

#include "engine/core/Ref.h"
#include "engine/json/FieldList.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Sequence.h"
#include "frame/mvvm/ZVKViewPart.h"
#include "tapgame/defences/CompoundShieldPartModel.h"
#include "tapgame/pimbo/SphericalMovement.h"

namespace engine {
class Transform;
}

namespace tapgame {

// The view of one part of the compound shield, on the part's template: it rises out of its hole, flies
// up out of the hat when launched, and then orbits its character on the physics step, always facing away
// from the player and as big as the character. A hit part is hidden and waits in its hole's pool.
//
//   part.SetHolePosition(hole);
//   part.Construct(model);                       // when it starts it follows the model's state
//
// Main thread only.
class CompoundShieldPart final
    : public engine::CopyableComponent<CompoundShieldPart, frame::ZVKViewPart<CompoundShieldPartModel>> {
public:
    // How deep in its hole a part starts, and how fast it orbits.
    static constexpr float OFFSET_INIT = 0.5f;
    static constexpr float DISPL_SPEED = 6.0f;
    // How high above its hole a popping part rises before it settles, in 1 s and 0.2 s.
    static constexpr float POP_UP_HEIGHT = 0.1f;
    static constexpr float POP_UP_RISE_SECONDS = 1.0f;
    static constexpr float POP_UP_SETTLE_SECONDS = 0.2f;
    // How far above its hole a launch takes the part, in 0.4 s.
    static constexpr float LAUNCH_HEIGHT = 1.05f;
    static constexpr float LAUNCH_SECONDS = 0.4f;
    // The most an orbiting part turns per second, in degrees.
    static constexpr float TURN_SPEED = 40.0f;

    static auto SerializedFields() {
        return engine::json::FieldList(engine::json::Field("m_collider", &CompoundShieldPart::m_collider));
    }

    [[nodiscard]] engine::Transform* HolePosition() const noexcept { return m_holePosition.Get(); }
    void SetHolePosition(engine::Transform& a_hole) noexcept { m_holePosition = a_hole; }
    [[nodiscard]] engine::Collider* PartCollider() const noexcept { return m_collider.Get(); }
    // Null before Construct.
    [[nodiscard]] CompoundShieldPartModel* GetModel() const noexcept { return HasModel() ? &Model() : nullptr; }
    // Where the hole holds a part that is about to pop up, in the part's parent's space.
    void PlaceInHole();

protected:
    void OnFirstRun() override;
    void OnPhysicsStep() override;
    void UniqueDisposing() override;

private:
    void OnChangeState(const CompoundShieldPartState& a_state);
    void PopUp();
    void Launch();
    void Orbit();
    void SetColliderEnabled(bool a_enabled) const;
    // A point relative to the hole, in the space of the part's parent.
    [[nodiscard]] engine::Vector3 AboveHole(float a_height) const;

    engine::Ref<engine::Collider> m_collider{};
    engine::Ref<engine::Transform> m_holePosition{};
    engine::tween::Sequence m_animation{};
    engine::Vector3 m_medPos{};
    SphericalMovement m_actualSphericalMovementPos{};
    bool m_started{};
};

} // namespace tapgame
