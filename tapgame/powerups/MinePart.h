#pragma once

#include <array>
#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "tapgame/pimbo/SphericalMovement.h"

namespace engine {
class Collider;
class Template;
class Transform;
} // namespace engine

namespace tapgame {

class MainGameModel;

// One laid mine of the Mines: it flies along the sphere to its place, arms half a second after it was
// laid, and then explodes on the first hittable object within reach, which takes an explosive hit.
//
//   MinePart& mine = Pooling::GetFromPool(m_minePool, *m_minePart);
//   mine.Init(game, explosion, start, target, cameraTransform, [this](MinePart& a_mine) { OnMineHit(a_mine); });
//
// It acts in its own frame step while its object is active; deactivation stops its flight and arming,
// and the next Init starts it disarmed. Main thread only.
class MinePart final : public engine::CopyableComponent<MinePart> {
public:
    using OnHitCallback = std::function<void(MinePart&)>;

    // The laid mine's uniform scale.
    static constexpr float SCALE = 0.82f;
    // How far from its centre a mine reaches.
    static constexpr float REACH = 1.025f;
    // From the laying to the arming, and the turn towards the camera then.
    static constexpr float ARMING_TIME = 0.5f;
    static constexpr float FACING_TIME = 0.5f;
    // World units per second along the sphere.
    static constexpr float SPEED = 10.0f;

    void Init(MainGameModel& a_mainGameModel, std::shared_ptr<const engine::Template> a_explosionParticle,
              const SphericalMovement& a_start, const SphericalMovement& a_target, engine::Transform& a_lookTarget,
              OnHitCallback a_onHit);

    [[nodiscard]] bool Prepared() const noexcept { return m_prepared; }
    [[nodiscard]] const SphericalMovement& Target() const noexcept { return m_targetSM; }

protected:
    void OnFrame() override;
    void OnDisable() override;

private:
    void Arm(const engine::Ref<engine::Transform>& a_lookTarget);

    // Enough for every collider a mine can touch at once; more are not looked at in that frame.
    static constexpr std::size_t MAX_CONTACTS = 16;

    MainGameModel* m_mainGameModel{};
    std::shared_ptr<const engine::Template> m_explosionParticle{};
    SphericalMovement m_targetSM{};
    OnHitCallback m_onHit{};
    bool m_prepared{};
    std::array<engine::Ref<engine::Collider>, MAX_CONTACTS> m_contacts{};
};

} // namespace tapgame
