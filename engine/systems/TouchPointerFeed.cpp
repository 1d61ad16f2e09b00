#include "engine/systems/TouchPointerFeed.h"

#include "engine/input/InputState.h"
#include "engine/input/Touch.h"
#include "engine/physics/ColliderPointerInput.h"

namespace engine {

void TouchPointerFeed::Run(FrameStage /*a_stage*/) {
    // A pointer hook cannot change this frame's touches: what it scripts lands in later frames.
    for (const Touch& touch : m_input.Touches()) {
        switch (touch.m_phase) {
        case TouchPhase::Began:
            m_pointers.PointerDown(touch.m_fingerId, touch.m_position);
            break;
        case TouchPhase::Ended:
            m_pointers.PointerUp(touch.m_fingerId, touch.m_position);
            break;
        case TouchPhase::Canceled:
            m_pointers.PointerCancel(touch.m_fingerId);
            break;
        case TouchPhase::Moved:
        case TouchPhase::Stationary:
            break;
        }
    }
}

} // namespace engine
