#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "tapgame/defences/DefenseLink.h"
#include "tapgame/pimbo/PimboBehaviour.h"
#include "tapgame/pimbo/PimboOutfit.h"
#include "tapgame/pimbo/SphericalMovement.h"

namespace engine {
class Animator;
class AudioSource;
class SceneObject;
class Template;
} // namespace engine

namespace tapgame {

class DefenseZombie;
class TeethBiting;

// What a zombie wears and shows; each template may be missing (its bundle did not arrive), which
// leaves that part out.
struct ZombieLooks {
    OutfitAsset<OutfitTop> m_top{};
    OutfitAsset<OutfitBottom> m_bottom{};
    std::shared_ptr<const engine::Template> m_teeth{};
    std::shared_ptr<const engine::Template> m_activation{};
    std::shared_ptr<const engine::Template> m_idle{};
    std::shared_ptr<const engine::Template> m_damageCanvas{};
};

enum class ZombieState : int { Idle = 0, DamageIdle = 1, Damage = 2 };

// Turns its character into a zombie: dressed in the costume, it stops jumping and chases its target
// (set by the defence every frame). While the AR camera sees it, it shows its teeth: after 2 s of idling
// it readies for 5 s, then attacks, and again; every bite its teeth make costs 2k + 1 points for its k-th
// bite. Out of sight it loses its teeth and growls now and then.
//
// Main thread only; identity type.
class ZombieBehaviour final : public PimboBehaviour {
public:
    // Seconds on screen before the first attack, and between attacks.
    static constexpr float FDuration1 = 2.0f;
    static constexpr float FDuration2 = 5.0f;
    // How fast the teeth bite.
    static constexpr float BIT_SPEED_MOD = 1.15f;
    // Seconds the activation effect stays.
    static constexpr double ACTIVATION_EFFECT_SECONDS = 1.5;

    ZombieBehaviour(DefenseLink<DefenseZombie> a_defenseZombie, ZombieLooks a_looks);
    ~ZombieBehaviour() override;

    // The defence's speed factor; 1 once it is gone.
    [[nodiscard]] float Speed() const override;
    void OnAdd() override;
    void NonInterrumptingUpdate() override;
    [[nodiscard]] std::shared_ptr<IPimboBehaviour> CloneOnDuplicate() override;
    void OnPimboDestroyed() override;

    // The defence's steering ---------------------------------------------------------------------------------
    void SetTarget(const SphericalMovement& a_target) noexcept { m_target = a_target; }
    // The end of the activation: the closing animation, then Kill.
    void EndAnimation();
    // Back in the main outfit, without the zombie's effects; leaves the stack.
    void Kill();
    // One bite of its teeth.
    void Bite();

    // Reading ------------------------------------------------------------------------------------------------
    [[nodiscard]] ZombieState State() const noexcept { return m_state; }
    [[nodiscard]] int AmountBites() const noexcept { return m_amountBites; }
    [[nodiscard]] const SphericalMovement& Target() const noexcept { return m_target; }
    [[nodiscard]] TeethBiting* Teeth() const noexcept { return m_teethBiting.Get(); }
    [[nodiscard]] engine::SceneObject* DamageCanvas() const noexcept { return m_damageCanvas.Get(); }
    [[nodiscard]] engine::AudioSource* Growl() const noexcept { return m_actualGrowl.Get(); }

protected:
    // The chase, while no behaviour above owns the step.
    [[nodiscard]] Callback InterrumptingUpdate() override {
        return [this] { Chase(); };
    }

private:
    void Chase();
    void OnBiting();
    void OnNotOnScreen();
    void CountDown_ToAttack();
    void GoTo(ZombieState a_state);
    void DestroyZombie();
    void StopGrowl();

    DefenseLink<DefenseZombie> m_defenseZombie;
    ZombieLooks m_looks;
    engine::Ref<TeethBiting> m_teethBiting{};
    engine::Ref<engine::SceneObject> m_idleParticles{};
    engine::Ref<engine::SceneObject> m_damageCanvas{};
    engine::Ref<engine::Animator> m_damageCanvasAnimator{};
    ZombieState m_state{ZombieState::Idle};
    bool m_bCountdown1{};
    bool m_bCountdown2{};
    float m_fTimeNow{};
    int m_amountBites{};
    bool m_onScreen{};
    SphericalMovement m_target{};
    engine::Ref<engine::AudioSource> m_actualGrowl{};
};

} // namespace tapgame
