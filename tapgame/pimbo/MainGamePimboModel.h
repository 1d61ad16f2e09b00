#pragma once

#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "tapgame/frame/DamageType.h"
#include "tapgame/frame/Interactuable.h"
#include "tapgame/pimbo/PimboBehaviourManager.h"
#include "tapgame/pimbo/PimboModel.h"

namespace engine {
class Collider;
class Transform;
} // namespace engine

namespace tapgame {

// The model of one character in a tap game: a hittable object of the game while it lives, and the
// owner of the character's behaviour stack, which its view part starts and steps.
//
//   auto pimbo = std::make_shared<MainGamePimboModel>(arManager, dressing, game.InteractuablesList(), collider, game);
//   pimbo->OnScore().Add(…);          // the game's point per owned hit
//   pimbo->AddBehaviour(shrink);       // queued until the view part starts
//
// Disposing it (with its view part) takes it out of the game's hittable objects, tells every behaviour
// the character is going, then raises OnDisposing once. Main thread only; identity type.
class MainGamePimboModel final : public PimboModel {
public:
    MainGamePimboModel(services::IARManager& a_arARManager, IDressingManager* a_dressingManager,
                       const std::shared_ptr<InteractuableList>& a_interactuableList, engine::Collider& a_collider,
                       TapperModel& a_tapperModel);
    ~MainGamePimboModel() override;

    // Callbacks --------------------------------------------------------------------------------------------
    // Raised with this model when the character is destroyed.
    [[nodiscard]] ActionList<MainGamePimboModel&>& OnDisposing() noexcept { return m_onDisposing; }
    // Raised when a behaviour scores a point.
    [[nodiscard]] ActionList<>& OnScore() noexcept { return m_onScore; }

    // Play --------------------------------------------------------------------------------------------------
    void Start(Pimbo& a_pimbo) override;
    void Update() override;
    void DrawGizmos() override {}
    // Queued until the stack is initialised.
    void AddBehaviour(std::shared_ptr<IPimboBehaviour> a_behaviour);
    void EnableTap(bool a_enabled) noexcept { m_canTap = a_enabled; }
    [[nodiscard]] bool CanTap() const noexcept { return m_canTap; }
    // False, changing nothing, while taps are disabled; otherwise the stack takes the hit.
    bool OnHit(DamageType a_regular);
    [[nodiscard]] std::string PrintBehaviour() const { return m_behaviourManager.PrintBehaviours(); }

    // Reading -----------------------------------------------------------------------------------------------
    // The transform of the character's collider object; null once it is gone.
    [[nodiscard]] engine::Transform* Transform() const noexcept { return m_transform.Get(); }
    [[nodiscard]] PimboBehaviourManager& BehaviourManager() noexcept { return m_behaviourManager; }
    [[nodiscard]] const PimboBehaviourManager& BehaviourManager() const noexcept { return m_behaviourManager; }

protected:
    void UniqueDisposing() override;

private:
    ActionList<MainGamePimboModel&> m_onDisposing{};
    ActionList<> m_onScore{};
    bool m_canTap{true};
    engine::Ref<engine::Transform> m_transform{};
    PimboBehaviourManager m_behaviourManager;
};

} // namespace tapgame
