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

namespace frame {
class IDisposable;
}

namespace tapgame {

class CompoundShieldHat;
class CompoundShieldPartModel;
class DefenseCompoundShield;

// Raises the compound shield around its character: the hat it wears launches six parts, 0.15 s apart,
// which then orbit the character in a ring of radius 1.5 facing the player, turning once every 5 s; the
// shield closes when the launches are over. The character cannot be hit until every part is hit. While
// a Dance runs the ring turns in steps of 90 degrees every 2.7 s instead.
//
// Main thread only; identity type.
class CompoundShieldBehaviour final : public PimboBehaviour {
public:
    static constexpr int NUM_OF_PARTS = 6;
    // The ring's radius, and the seconds of one turn.
    static constexpr float RING_DISTANCE = 1.5f;
    static constexpr float TURN_SECONDS = 5.0f;
    // The dance turn: a quarter turn in DANCE_TIME_TO_SPIN, then a rest of DANCE_TIME_TO_PUNCH.
    static constexpr float DANCE_TIME_TO_SPIN = 0.9f;
    static constexpr float DANCE_TIME_TO_PUNCH = 1.8f;
    static constexpr float DANCE_STEP = 90.0f;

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
    [[nodiscard]] bool Dancing() const noexcept { return m_dancing; }

private:
    // A launched part, while its model lives.
    struct OrbitingPart {
        CompoundShieldPartModel* m_model{};
        std::weak_ptr<const void> m_alive{};
    };

    [[nodiscard]] CompoundShieldHat* FindHat() const;
    void Break();
    void OnDance();
    void OnEndDance();
    // The ring's turn of this frame: the regular one, or the dance's while a Dance runs.
    void RegularRotation();
    void DanceRotation();

    AccessoryType m_type;
    std::shared_ptr<const engine::Template> m_shieldTemplate;
    DefenseLink<DefenseCompoundShield> m_defenseCompoundShield;
    engine::Ref<engine::SceneObject> m_shield{};
    std::vector<OrbitingPart> m_orbitingParts{};
    bool m_shooting{};
    float m_angleTime{};
    float m_rotationOffset{};
    bool m_ended{};
    bool m_dancing{};
    // The dance turn's start and its time so far; below 0 until the first dancing frame.
    float m_danceStartOffset{};
    float m_danceTime{-1.0f};
    std::shared_ptr<frame::IDisposable> m_danceListener{};
};

} // namespace tapgame
