#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "tapgame/frame/Pooling.h"
#include "tapgame/pimbo/SphericalMovement.h"
#include "tapgame/powerups/CooldownPowerUp.h"

namespace engine {
class SceneObject;
class Template;
struct AudioClip;
} // namespace engine

namespace tapgame {

class MinePart;

// The Mines: one mine is thrown up to a point ahead of the camera, where it splits into five that fly
// apart over the play sphere around the view direction; each arms half a second after it was laid and
// explodes on the first hittable object that comes within reach. A laid mine stays until it explodes or
// the power-up is restarted.
//
//   PowerUpMines mines;   // its bundle loads in the game's query
//   mines.Activate();     // the throw (0.4 s), then five mines
//
// Main thread, with a current runtime; identity type.
class PowerUpMines final : public CooldownPowerUp {
public:
    static constexpr float COOLDOWN_TIME = 12.0f;
    static constexpr float SPEED = 10.0f;
    static constexpr int NUM_OF_DIVISIONS = 5;
    static constexpr float DISTANCE_OF_THROW = 4.0f;
    static constexpr float MIN_DISPERSION_RANGE = 8.0f;
    static constexpr float MAX_DISPERSION_RANGE = 23.0f;
    // The throw's flight, and how far ahead the mines are laid.
    static constexpr float THROW_TIME = 0.4f;
    static constexpr float THROW_DISTANCE = 6.0f;

    PowerUpMines();
    ~PowerUpMines() override;

    [[nodiscard]] PowerUps WhatPowerUp() const override { return PowerUps::PowerUpMines; }
    services::AssetBundleQuery& PreloadNeededAssets(services::AssetBundleQuery& a_query) override;
    void Initialize(MainGameModel& a_mainGameModel) override { m_mainGameModel = &a_mainGameModel; }
    void Activate() override;
    // The mine in flight goes, and with it the mines it would lay; the laid ones are put away.
    void KillAndRestart() override;

    // The laid mines that have not exploded, in laying order.
    [[nodiscard]] const std::vector<engine::Ref<MinePart>>& ActiveMines() const noexcept { return m_activeMineList; }
    [[nodiscard]] engine::SceneObject* ThrowingMine() const noexcept { return m_throwingMine.Get(); }

protected:
    // Spins the mine in flight.
    void CustomUpdate() override;

private:
    void Land(const SphericalMovement& a_throwPlacement);
    void CreateMines(const SphericalMovement& a_throwPlacement);
    void OnMineHit(MinePart& a_mine);

    MainGameModel* m_mainGameModel{};
    std::shared_ptr<const engine::Template> m_mineTemplate{};
    // The template's mine.
    const MinePart* m_minePart{};
    engine::Ref<engine::SceneObject> m_throwingMine{};
    std::vector<engine::Ref<MinePart>> m_activeMineList{};
    Pooling::ComponentPool<MinePart> m_minePool{};
    std::shared_ptr<const engine::Template> m_explosionParticle{};
    std::shared_ptr<const engine::AudioClip> m_mineSound{};
};

} // namespace tapgame
