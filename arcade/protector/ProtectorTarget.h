#pragma once

#include <functional>

#include "engine/animation/AnimatorStateBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/physics/TriggerListener.h"
#include "frame/mvvm/ZVKViewPart.h"
#include "frame/mvvm/ZVKViewPartModel.h"

namespace engine {
class Animator;
}

namespace arcade {

// The part model of the turtle: what the game does when something hurts it.
class ProtectorTargetController final : public frame::ZVKViewPartModel {
public:
    explicit ProtectorTargetController(std::function<void()> a_onCollision) : m_onCollision(std::move(a_onCollision)) {}

    void OnCollision() const { m_onCollision(); }

private:
    std::function<void()> m_onCollision;
};

// The turtle the player protects: it bobs a quarter unit up and down on the game clock around the place it
// was shown at, and whatever hurtful trash enters its trigger arrives (the can goes, the stain goes), the
// game hears of the hit, and its animator shows the damage.
//
//   target.Construct(std::make_shared<ProtectorTargetController>([this] { OnTrashCollision(); }));
//   target.Object().SetActive(true);   // placed in the same step: that place is where it bobs
//
// Main thread only.
class ProtectorTarget final
    : public engine::CopyableComponent<ProtectorTarget, frame::ZVKViewPart<ProtectorTargetController>>,
      public engine::ITriggerListener {
public:
    static constexpr float UP_DOWN_MOVEMENT = 0.25f;
    static constexpr const char* DAMAGED = "Damaged";

    ProtectorTarget();
    ProtectorTarget(const ProtectorTarget& a_other);

    void OnTriggerEnter(engine::Collider& a_other) override;

    [[nodiscard]] engine::Vector3 BasePosition() const noexcept { return m_basePosition; }

protected:
    void OnFirstRun() override;
    void OnFrame() override;

private:
    engine::Vector3 m_basePosition{};
    engine::Ref<engine::Animator> m_animator{};
    int m_isDamaged{};
};

// On the turtle's damage state: leaving it turns the damage off again.
class TortugaUnhideBehaviour final : public engine::AnimatorStateBehaviour {
public:
    TortugaUnhideBehaviour();

    void OnStateExit(engine::AnimatorStateMachine& a_animator, const engine::AnimatorStateInfo& a_info,
                     int a_layerIndex) override;

private:
    int m_isDamaged{};
};

} // namespace arcade
