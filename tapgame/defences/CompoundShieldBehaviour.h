#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "tapgame/defences/AccessoryType.h"
#include "tapgame/defences/DefenseLink.h"
#include "tapgame/pimbo/PimboBehaviour.h"

namespace engine {
class SceneObject;
class Template;
} // namespace engine

namespace tapgame {

class CompoundShieldHat;
class CompoundShieldPartModel;
class DefenseCompoundShield;

// Raises the compound shield around its character: the hat it wears launches six parts, 0.15 s apart,
// which then orbit the character in a ring of radius 1.5 facing the player, turning once every 5 s; the
// shield closes when the launches are over. The character cannot be hit until every part is hit.
//
// Main thread only; identity type.
class CompoundShieldBehaviour final : public PimboBehaviour {
public:
    static constexpr int NUM_OF_PARTS = 6;
    // The ring's radius, and the seconds of one turn.
    static constexpr float RING_DISTANCE = 1.5f;
    static constexpr float TURN_SECONDS = 5.0f;

    CompoundShieldBehaviour(AccessoryType a_type, std::shared_ptr<const engine::Template> a_shield,
                            DefenseLink<DefenseCompoundShield> a_defenseCompoundShield);
    ~CompoundShieldBehaviour() override;

    [[nodiscard]] bool Invulnerable() const override { return true; }
    // A character whose worn piece of the defence's slot has no hat cannot raise the shield: the shield
    // ends at once. Throws std::out_of_range for a slot outside the three.
    void OnAdd() override;
    void NonInterrumptingUpdate() override;
    [[nodiscard]] std::shared_ptr<IPimboBehaviour> CloneOnDuplicate() override;
    void OnPimboDestroyed() override;

    // The hat's calls.
    void OnNewPartAdded(CompoundShieldPartModel& a_newPart);
    void OnShootingEnded();
    // An orbiting part was hit.
    void OnPartRemoved(CompoundShieldPartModel& a_part);

    [[nodiscard]] std::size_t OrbitingParts() const noexcept { return m_orbitingParts.size(); }
    [[nodiscard]] bool Shooting() const noexcept { return m_shooting; }
    [[nodiscard]] engine::SceneObject* Shield() const noexcept { return m_shield.Get(); }
    [[nodiscard]] float RotationOffset() const noexcept { return m_rotationOffset; }

private:
    // A launched part, while its model lives.
    struct OrbitingPart {
        CompoundShieldPartModel* m_model{};
        std::weak_ptr<const void> m_alive{};
    };

    [[nodiscard]] CompoundShieldHat* FindHat() const;
    void Break();

    AccessoryType m_type;
    std::shared_ptr<const engine::Template> m_shieldTemplate;
    DefenseLink<DefenseCompoundShield> m_defenseCompoundShield;
    engine::Ref<engine::SceneObject> m_shield{};
    std::vector<OrbitingPart> m_orbitingParts{};
    bool m_shooting{};
    float m_angleTime{};
    float m_rotationOffset{};
    bool m_ended{};
};

} // namespace tapgame
