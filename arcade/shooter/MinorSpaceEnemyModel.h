#pragma once

#include <memory>

#include "arcade/effects/ClipList.h"
#include "arcade/shooter/MinorSpaceEnemyBehaviours.h"
#include "arcade/shooter/SpaceEnemyModel.h"
#include "arcade/shooter/SpaceEnemyType.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/AssetRef.h"

namespace arcade {

// An ordinary enemy: one of the five kinds a wave holds, each with its behaviour.
//
//   MinorSpaceEnemyModel model{camera, sounds.RobotVocalization(), sounds.MinorSpaceEnemyHeal()};
//   model.Initialize(start, target, SpaceEnemyType::Healer);     // life 14, heals itself
//
// Main thread only; identity type.
class MinorSpaceEnemyModel final : public SpaceEnemyModel {
public:
    MinorSpaceEnemyModel(engine::Camera* a_arCamera, ClipList a_robotVocalization,
                         engine::AssetRef<engine::AudioClip> a_healAudioClip);
    ~MinorSpaceEnemyModel() override;

    // Throws std::out_of_range for the Giant or a value outside the enumeration.
    void Initialize(engine::Vector3 a_start, engine::Vector3 a_target, SpaceEnemyType a_type);
    // The behaviour's frame step.
    void Update();
    void Damage(float a_damage) override;
    // Throws std::out_of_range when the kind is not one of the five.
    [[nodiscard]] int GetScore() const override;

    [[nodiscard]] engine::EventSink<> OnHeal() { return m_onHeal.Sink(); }
    [[nodiscard]] frame::ZVKReactiveProperty<SpaceEnemyType>& Type() noexcept { return m_type; }
    // None before the first Initialize.
    [[nodiscard]] const IMinorSpaceEnemyBehaviour* Behaviour() const noexcept { return m_behaviour.get(); }
    [[nodiscard]] const ClipList& RobotVocalization() const noexcept { return m_robotVocalization; }
    [[nodiscard]] const engine::AssetRef<engine::AudioClip>& HealAudioClip() const noexcept { return m_healAudioClip; }

private:
    void RaiseHeal() { m_onHeal.Raise(); }
    [[nodiscard]] std::unique_ptr<IMinorSpaceEnemyBehaviour> MakeBehaviour(SpaceEnemyType a_type);

    engine::Event<> m_onHeal{};
    frame::ZVKReactiveProperty<SpaceEnemyType> m_type{SpaceEnemyType::Generic};
    std::unique_ptr<IMinorSpaceEnemyBehaviour> m_behaviour{};
    ClipList m_robotVocalization{};
    engine::AssetRef<engine::AudioClip> m_healAudioClip{};
};

// The big, slow enemy that no wave holds.
class GiantSpaceEnemyModel final : public SpaceEnemyModel {
public:
    using SpaceEnemyModel::SpaceEnemyModel;

    void Initialize(engine::Vector3 a_start, engine::Vector3 a_target);
    [[nodiscard]] int GetScore() const override;
};

} // namespace arcade
