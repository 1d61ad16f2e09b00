/*
 * Keeps one record per finger and derives a single mouse button from them. BeginFrame drops
 * finished touches, resets the rest and replays carried events; Apply then changes records by
 * event, and CompleteFrame reads the settled phases to move the mouse. Finished records stay
 * listed until the next BeginFrame, so each lookup must allow for them. Tap series survive in the
 * last tap's time, place and count.
 */
#include "engine/input/TouchTracker.h"

#include <algorithm>
#include <cassert>
#include <string>

#include "engine/core/Log.h"

namespace engine {
namespace {

void WarnIgnored(const TouchEvent& a_event, std::string_view a_reason) {
    // Indexed by the action's value, so the order must follow TouchAction.
    constexpr std::string_view actions[] = {"press", "move", "release", "cancel"};
    Log::Warning("Input: the " + std::string(actions[static_cast<int>(a_event.m_action)]) + " of finger " +
                 std::to_string(a_event.m_fingerId) + " is ignored because " + std::string(a_reason));
}

} // namespace

TouchTracker::TouchTracker() {
    // Press never goes beyond MaxTouches, so the list does not reallocate later.
    m_touches.reserve(MaxTouches);
}

void TouchTracker::BeginFrame(double a_time) {
    m_time = a_time;
    std::erase_if(m_touches, [](const Touch& a_touch) { return a_touch.IsFinished(); });
    for (Touch& touch : m_touches) {
        touch.m_phase = TouchPhase::Stationary;
        touch.m_deltaPosition = Vector2::Zero();
    }
    // Replay comes last: finished records are gone, so a carried press finds its finger free, and
    // no touch is Began any more, so a carried release can take effect. The time is already set
    // for tap counting.
    m_carried.Replay([this](const TouchEvent& a_event) { Apply(a_event); });
}

void TouchTracker::Apply(const TouchEvent& a_event) {
    if (m_carried.Holds(a_event.m_fingerId, &TouchEvent::m_fingerId)) {
        m_carried.Carry(a_event);
        return;
    }
    if (a_event.m_action == TouchAction::Press) {
        Press(a_event);
        return;
    }
    Touch* touch = Find(a_event.m_fingerId);
    if (!touch || touch->IsFinished()) {
        WarnIgnored(a_event, "the finger is not on the screen; press it first");
        return;
    }
    if (a_event.m_action == TouchAction::Move) {
        // A move applies even to a touch that began this frame; only its release or cancel has to
        // wait, so that Began is seen.
        MoveTo(*touch, a_event.m_position);
    } else if (touch->m_phase == TouchPhase::Began) {
        m_carried.Carry(a_event);
    } else {
        Finish(*touch, a_event.m_action == TouchAction::Release ? TouchPhase::Ended : TouchPhase::Canceled);
    }
}

void TouchTracker::Press(const TouchEvent& a_event) {
    if (const Touch* touch = Find(a_event.m_fingerId)) {
        if (touch->IsFinished())
            m_carried.Carry(a_event);
        else
            WarnIgnored(a_event, "the finger is already on the screen; release it first");
        return;
    }
    // Touches that finished this frame still count here, as they leave only in BeginFrame.
    if (m_touches.size() == MaxTouches) {
        WarnIgnored(a_event, "the screen already has " + std::to_string(MaxTouches) + " fingers on it");
        return;
    }
    m_touches.push_back(Touch{a_event.m_fingerId, a_event.m_position, Vector2::Zero(), TapCountAt(a_event.m_position),
                              TouchPhase::Began});
}

void TouchTracker::MoveTo(Touch& a_touch, Vector2 a_position) {
    // A touch that began this frame stays Began and takes the new place without a delta.
    if (a_touch.m_phase != TouchPhase::Began) {
        // Deltas add up over several moves in one frame: x going 100, 105, 100 sums to zero and
        // reads Stationary.
        a_touch.m_deltaPosition += a_position - a_touch.m_position;
        a_touch.m_phase = a_touch.m_deltaPosition == Vector2::Zero() ? TouchPhase::Stationary : TouchPhase::Moved;
    }
    a_touch.m_position = a_position;
}

void TouchTracker::Finish(Touch& a_touch, TouchPhase a_phase) {
    a_touch.m_phase = a_phase;
    // A canceled touch was taken by the system, not tapped, so it starts no series.
    if (a_phase == TouchPhase::Ended)
        m_lastTap = LastTap{m_time, a_touch.m_position, a_touch.m_tapCount};
    else
        m_lastTap.reset();
}

int TouchTracker::TapCountAt(Vector2 a_position) const {
    // Both limits are inclusive. After a first tap released at 2.0 s, a press at 2.4 s and 30
    // pixels away counts 2, while one at 2.6 s starts again at 1.
    if (!m_lastTap || m_time - m_lastTap->m_time > MultiTapSeconds ||
        Vector2::Distance(a_position, m_lastTap->m_position) > MultiTapPixels)
        return 1;
    return m_lastTap->m_count + 1;
}

void TouchTracker::CompleteFrame() {
    m_mouseWentDown = false;
    m_mouseWentUp = false;
    if (m_primaryFinger) {
        // The primary touch leaves the list only in the frame after it finished, and by then the
        // mouse has let it go.
        const Touch* primary = Find(*m_primaryFinger);
        assert(primary);
        // The position is taken before the finger is let go, so the mouse rests where the touch
        // ended.
        m_mousePosition = primary->m_position;
        if (primary->IsFinished()) {
            m_primaryFinger.reset();
            m_mouseHeld = false;
            m_mouseWentUp = true;
        }
        return;
    }
    // Only a touch in its Began frame can become primary. If fingers 0 and 1 are down and 0 lifts,
    // finger 1 does not take over the mouse.
    const auto began = std::ranges::find(m_touches, TouchPhase::Began, &Touch::m_phase);
    if (began == m_touches.end()) return;
    m_primaryFinger = began->m_fingerId;
    m_mousePosition = began->m_position;
    m_mouseHeld = true;
    m_mouseWentDown = true;
}

// The pointer refers into the list, so it holds only until touches are added or erased.
Touch* TouchTracker::Find(int a_fingerId) noexcept {
    const auto found = std::ranges::find(m_touches, a_fingerId, &Touch::m_fingerId);
    return found == m_touches.end() ? nullptr : &*found;
}

} // namespace engine
