#pragma once

#include <functional>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "tapgame/pimbo/PimboBehaviour.h"

namespace services {
class IARManager;
}

namespace tapgame {

// The timeline of the main game's closing show, on the character made for it: the character plays its
// end animation and flies to distance 6 in front of the camera, then three actions follow.
//
//   auto show = std::make_shared<EndAnimationBehaviour>([this] { BurstTickets(); }, [this] { OnEndTournament(); },
//                                                       [this] { CloseSluice(); }, &arManager);
//   pimbo.AddBehaviour(show);          // starts the timeline
//
// At 2.5 s the start action, at 4.5 s the half-second action, at 5.0 s the end action, after which the
// behaviour leaves the stack. Every frame of the timeline the character steps towards its place along the
// sphere at its speed, slowed by the world-speed factor. The actions run only while the behaviour lives.
// Main thread only.
class EndAnimationBehaviour final : public PimboBehaviour {
public:
    static constexpr float START_TIME = 2.5f;
    static constexpr float HALF_SECOND_LEFT_TIME = 4.5f;
    static constexpr float END_TIME = 5.0f;
    static constexpr float PIMBO_CAMERA_DISTANCE = 6.0f;

    using Action = std::function<void()>;

    // The AR manager may be null for a game without a rig: the character then flies straight ahead.
    EndAnimationBehaviour(Action a_onStart, Action a_onHalfSecondleft, Action a_onEnd,
                          services::IARManager* a_arManager);
    ~EndAnimationBehaviour() override;

    void OnAdd() override;
    [[nodiscard]] std::shared_ptr<IPimboBehaviour> CloneOnDuplicate() override { return nullptr; }
    void OnPimboDestroyed() override {}

private:
    void StepTowardsCamera();
    void Finish();

    Action m_onStart;
    Action m_onHalfSecondleft;
    Action m_onEnd;
    services::IARManager* m_arManager;
    engine::Ref<engine::Transform> m_transform{};
    engine::tween::Sequence m_timeline{};
};

} // namespace tapgame
