#pragma once
// The receiving end of clip events: whoever plays a clip hands one to its step, and each event the
// playhead passes is delivered to it in time order.
//
//   class Recorder final : public engine::AnimationEventSink {
//       void OnAnimationEvent(const engine::AnimationEvent& a_event) override {
//       m_names.push_back(a_event.functionName); }
//   };
//
// Called on the main thread from inside the player's step; a sink may call back into the player.

namespace engine {

struct AnimationEvent;

class AnimationEventSink {
public:
    virtual ~AnimationEventSink() = default;

    virtual void OnAnimationEvent(const AnimationEvent& a_event) = 0;
};

} // namespace engine
