#pragma once

#include <functional>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/TemplateRef.h"
#include "engine/tween/Sequence.h"
#include "frame/mvvm/ZVKViewPartModel.h"
#include "frame/reactive/ZVKReactiveProperty.h"
#include "tapgame/frame/DamageType.h"
#include "tapgame/frame/Interactuable.h"
#include "tapgame/pimbo/ActionList.h"
#include "tapgame/pimbo/SphericalMovement.h"

namespace engine {
class Collider;
class Transform;
} // namespace engine

namespace tapgame {

enum class CompoundShieldPartState : int { PoppingUp = 0, Waiting = 1, Launching = 2, Active = 3 };

// One small part of the compound shield's hat: it pops up out of its hole, waits there, and once a shield
// launches it flies out and orbits the character towards the target the shield sets every frame.
//
//   part.Construct(std::make_shared<CompoundShieldPartModel>());   // outside a game: it cannot be hit
//   model.Shoot(pimbo.GetTransform());                             // Launching, then Active
//
// Main thread only; identity type.
class CompoundShieldPartModel : public frame::ZVKViewPartModel {
public:
    using HitHandler = std::function<void(CompoundShieldPartModel&)>;

    CompoundShieldPartModel() = default;
    ~CompoundShieldPartModel() override;

    void SetAsReady() { m_state.SetValue(CompoundShieldPartState::PoppingUp); }
    void Shoot(engine::Transform& a_pimboTransform);
    // Raises the destroy event: the part's object goes.
    void Destroy() const { m_onDestroy(); }

    [[nodiscard]] frame::ZVKReactiveProperty<CompoundShieldPartState>& State() noexcept { return m_state; }
    [[nodiscard]] const frame::ZVKReactiveProperty<CompoundShieldPartState>& State() const noexcept { return m_state; }
    [[nodiscard]] ActionList<>& OnDestroy() noexcept { return m_onDestroy; }
    // The part's own handlers of a hit.
    [[nodiscard]] ActionList<CompoundShieldPartModel&>& OnPartHit() noexcept { return m_onPartHit; }
    // The shield that launched the part last hears its hit; a shield of an earlier launch no longer does.
    void ReportHitsTo(HitHandler a_launcher) { m_launcher = std::move(a_launcher); }
    [[nodiscard]] engine::Transform* PimboTransform() const noexcept { return m_pimboTransform.Get(); }
    [[nodiscard]] const SphericalMovement& TargetSphericalMovement() const noexcept { return m_target; }
    void SetTargetSphericalMovement(const SphericalMovement& a_target) noexcept { m_target = a_target; }

protected:
    // The hit, to the part and to its launcher.
    void RaisePartHit();

private:
    ActionList<> m_onDestroy{};
    ActionList<CompoundShieldPartModel&> m_onPartHit{};
    HitHandler m_launcher{};
    engine::Ref<engine::Transform> m_pimboTransform{};
    frame::ZVKReactiveProperty<CompoundShieldPartState> m_state{CompoundShieldPartState::PoppingUp};
    SphericalMovement m_target{};
};

// The model of a part in a main game: a hittable object of the game, taken only while the part orbits.
//
// Main thread only; identity type.
class CompoundShieldPartGameModel final : public CompoundShieldPartModel {
public:
    // Seconds the hit effect stays.
    static constexpr double EXPLOSION_SECONDS = 0.5;
    // While a Dance runs the part waits DANCE_WAIT, then punches its rotation about z for DANCE_PUNCH.
    static constexpr float DANCE_WAIT = 0.9f;
    static constexpr float DANCE_PUNCH = 1.8f;
    static constexpr float DANCE_PUNCH_DEGREES = 90.0f;
    static constexpr int DANCE_PUNCH_VIBRATO = 5;

    CompoundShieldPartGameModel(const std::shared_ptr<InteractuableList>& a_interactuableList,
                                engine::Collider& a_collider, engine::TemplateRef a_explosionParticle);
    ~CompoundShieldPartGameModel() override;

    // Taken only while Active: the hit is reported and the effect shows for half a second.
    bool OnHit(DamageType a_type);

    [[nodiscard]] bool Dancing() const { return m_dancingMovement.IsActive(); }

private:
    void OnBeginDance();
    void OnEndDance();

    engine::Ref<engine::Transform> m_transform{};
    engine::TemplateRef m_explosionParticle;
    engine::tween::Sequence m_dancingMovement{};
};

} // namespace tapgame
