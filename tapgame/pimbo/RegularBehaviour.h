#pragma once

#include <memory>

#include "engine/core/Connection.h"
#include "engine/tween/Tween.h"
#include "tapgame/pimbo/PimboBehaviour.h"
#include "tapgame/pimbo/SphericalMovement.h"

namespace tapgame {

// The bottom of every character's stack, what makes the tap game a tap game: it flies the character in
// to 6 units ahead of the player, keeps it facing the player, scores one point per accepted tap with the
// tap reaction, effect and sound, and after a tap that caught the character standing makes it jump to a
// random place on the sphere once the reaction is over.
//
// Standing → tapped (reaction, jump pending) → reaction ends (travelling) → tween completes (standing);
// taps while travelling score and react but keep the course. Lives as long as its character.
class RegularBehaviour final : public PimboBehaviour {
public:
    // The largest pitch and yaw of a jump target, in degrees either side.
    static constexpr float MAX_ANGLE_X = 30.0f;
    static constexpr float MAX_ANGLE_Y = 80.0f;
    // The entrance's length in seconds, whatever the character's speed.
    static constexpr float ENTRANCE_SECONDS = 1.0f;

    RegularBehaviour() = default;

    void OnAdd() override;
    void NonInterrumptingUpdate() override;
    [[nodiscard]] std::shared_ptr<IPimboBehaviour> CloneOnDuplicate() override { return nullptr; }
    void OnPimboDestroyed() override {}

    // The end of the tap reaction: the pending jump starts.
    void OnHitEnd();
    // The next jump target: 6 units away, a pitch and a yaw drawn around the game's start heading.
    [[nodiscard]] SphericalMovement GenerateRotation() const;

    [[nodiscard]] const engine::tween::Tween& Movement() const noexcept { return m_movement; }
    [[nodiscard]] bool MovePending() const noexcept { return m_movePending; }

protected:
    [[nodiscard]] Callback InterrumptingUpdate() override;
    [[nodiscard]] Callback InterrumptingTap() override;

private:
    void FaceCamera() const;
    void Tap();

    engine::tween::Tween m_movement{};
    bool m_movePending{};
    engine::Connection m_hitEnd{};
};

} // namespace tapgame
