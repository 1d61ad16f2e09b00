#pragma once
// A component that answers the events of clips played on its own object (by an animator or an animation
// component), by the event's function name.
//
//   class TeethBiting final : public engine::CopyableComponent<TeethBiting>, public engine::AnimationEventReceiver {
//       bool HandleAnimationEvent(const engine::AnimationEvent& a_event) override {
//           if (a_event.functionName != "Bite") return false;
//           Bite();
//           return true; }
//   };
//
// Every receiver on the object hears every event, in component order; a receiver that throws is
// logged like a failing hook and the others still hear it. An event that no receiver handles is
// logged as a warning naming the clip's player and the function. A component that plays clips hands
// its player an AnimationEventRelay, which does the delivering. Main thread only.

#include "engine/animation/AnimationEventSink.h"

namespace engine {

class Component;
struct AnimationEvent;

class AnimationEventReceiver {
public:
    virtual ~AnimationEventReceiver() = default;

    // Whether this receiver handles the event's function.
    [[nodiscard]] virtual bool HandleAnimationEvent(const AnimationEvent& a_event) = 0;

    // Hands the event to the receivers among the components of the sender's object.
    static void Deliver(const Component& a_sender, const AnimationEvent& a_event);
};

// The sink of a component that plays clips: hands each event to the receivers on that component's
// object. A member of its component, made with it and never copied.
class AnimationEventRelay final : public AnimationEventSink {
public:
    explicit AnimationEventRelay(const Component& a_sender) : m_sender(a_sender) {}
    AnimationEventRelay(const AnimationEventRelay&) = delete;
    AnimationEventRelay& operator=(const AnimationEventRelay&) = delete;

    void OnAnimationEvent(const AnimationEvent& a_event) override {
        AnimationEventReceiver::Deliver(m_sender, a_event);
    }

private:
    const Component& m_sender;
};

} // namespace engine
