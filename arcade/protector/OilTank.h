#pragma once

#include <functional>

#include "arcade/protector/OceanTrash.h"

namespace engine {
class Camera;
}

namespace arcade {

// The tank under the turtle that lets out a stain of oil every 10 s of game time, counted from the start of
// the game clock, in every state of the game. It never hurts the turtle.
//
//   tank.Initializate(*camera, target, [this](OilTank& a_tank) { GenerateOilStain(a_tank); }, 6.0f);
//
// Main thread only.
class OilTank final : public engine::CopyableComponent<OilTank, DissolvibleTrash> {
public:
    static constexpr float TIME_BETWEEN_POLUTIONS = 10.0f;

    void Initializate(engine::Camera& a_camera, engine::Transform& a_target, std::function<void(OilTank&)> a_oilAction,
                      float a_offsetDown);

protected:
    void OnFrame() override;

private:
    std::function<void(OilTank&)> m_oilAction{[](OilTank&) {}};
    float m_lastPolution{};
};

} // namespace arcade
