#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "tapgame/defences/DefenseLink.h"
#include "tapgame/pimbo/PimboBehaviour.h"

namespace engine {
class SceneObject;
class Template;
class Transform;
} // namespace engine

namespace tapgame {

class DefenseVelocityUp;

// Makes its character faster by the SpeedUp defence's factor, wraps it in the speed effect, and plays a
// whoosh each time the character sets off after standing still for a frame.
//
// Main thread only; identity type.
class VelocityUpBehaviour final : public PimboBehaviour {
public:
    // A null template leaves the character without the effect.
    VelocityUpBehaviour(DefenseLink<DefenseVelocityUp> a_defenseVelocityUp,
                        std::shared_ptr<const engine::Template> a_speedParticlesTemplate);

    // The defence's factor, read each time; 1 once the defence is gone.
    [[nodiscard]] float Speed() const override;
    void OnAdd() override;
    void NonInterrumptingUpdate() override;
    [[nodiscard]] std::shared_ptr<IPimboBehaviour> CloneOnDuplicate() override;
    void OnPimboDestroyed() override;

    // The effect on the character; null before OnAdd and once it is gone.
    [[nodiscard]] engine::SceneObject* SpeedParticles() const noexcept { return m_speedParticles.Get(); }

private:
    DefenseLink<DefenseVelocityUp> m_defenseVelocityUp;
    std::shared_ptr<const engine::Template> m_speedParticlesTemplate;
    engine::Ref<engine::SceneObject> m_speedParticles{};
    engine::Ref<engine::Transform> m_pimboTransform{};
    engine::Vector3 m_currentPos{};
    engine::Vector3 m_lastPos{};
    bool m_canCallSound{};
};

} // namespace tapgame
