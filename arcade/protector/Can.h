#pragma once

#include "arcade/protector/TappableTrash.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

namespace arcade {

// A can that drops towards the turtle at a steady speed, tumbling as it falls.
//
//   Can& can = Pooling::GetFromPool(m_cansPool, *m_can);
//   can.Object().SetActive(true);
//   can.Initializate(m_target->GetTransform(), 0.7f);
//
// Main thread only.
class Can final : public engine::CopyableComponent<Can, TappableTrash> {
public:
    void Initializate(engine::Transform& a_target, float a_speed);

    [[nodiscard]] float Speed() const noexcept { return m_speed; }
    [[nodiscard]] engine::Vector3 SpeedRotation() const noexcept { return m_speedRotation; }

protected:
    void OnFrame() override;

private:
    float m_speed{};
    engine::Vector3 m_speedRotation{};
    engine::Ref<engine::Transform> m_target{};
};

} // namespace arcade
