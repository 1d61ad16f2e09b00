#pragma once

#include <functional>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Sequence.h"
#include "tapgame/pimbo/PimboBehaviour.h"

namespace services {
class IARManager;
}

namespace tapgame {

// The fly-in of a tap game's first character: it waits under the camera while the screen opens, rises
// into view from below, then moves out to its place in front of the player.
//
//   auto intro = std::make_shared<IntroAnimationBehaviour>([this] { … }, [this] { OnIntroEnd(); }, &arManager);
//   pimbo.AddBehaviour(intro);          // starts the timeline
//   intro->Kill();                      // at the start of play: leaves the stack
//
// The timeline runs 1.5 s (start action, the character moves under the rig's root below the view), 1.75 s
// (intro animation, rises to just below the view's centre), 3.95 s (moves out to distance 6 ahead) and
// 4.4 s (end action). While it owns the character's step the character faces away from the player along
// its position. Killing the behaviour leaves its timeline running, as the game expects. Main thread only.
class IntroAnimationBehaviour final : public PimboBehaviour {
public:
    static constexpr float LOAD_TIME = 1.5f;
    static constexpr float PIMBO_CAMERA_DISTANCE = 6.0f;
    static constexpr float RISE_DELAY = 0.25f;
    static constexpr float RISE_SECONDS = 0.25f;
    static constexpr float HOLD_SECONDS = 2.2f;
    static constexpr float MOVE_OUT_SECONDS = 0.45f;
    // Where the character waits and where it rises to, in the rig root's space before the rig's turn.
    static constexpr engine::Vector3 WAITING_PLACE{0.0f, -3.0f, 2.0f};
    static constexpr engine::Vector3 RISEN_PLACE{0.0f, -1.4f, 2.0f};

    using Action = std::function<void()>;

    // The AR manager may be null for a game without a rig: the character then stays where it is.
    IntroAnimationBehaviour(Action a_onStart, Action a_onEnd, services::IARManager* a_arManager);

    void OnAdd() override;
    [[nodiscard]] std::shared_ptr<IPimboBehaviour> CloneOnDuplicate() override { return nullptr; }
    void OnPimboDestroyed() override {}
    // Leaves the character's stack.
    void Kill() { PimboBehaviour::Kill(); }

protected:
    [[nodiscard]] Callback InterrumptingUpdate() override;

private:
    void RiseFromBelow();
    void StartRising();
    void MoveOut();
    void FaceAlongPosition();

    Action m_onStart;
    Action m_onEnd;
    services::IARManager* m_arManager;
    engine::Ref<engine::Transform> m_transform{};
    engine::tween::Sequence m_timeline{};
};

} // namespace tapgame
