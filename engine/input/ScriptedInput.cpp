/*
 * Keeps a timeline of future input events, sorted by absolute frame number. The queueing methods
 * build an event and pass it to Queue, which turns the relative delay into a frame and inserts it
 * in order. TakeFrame then removes the front of the list as each frame begins and advances the
 * counter that delays are measured from.
 */
#include "engine/input/ScriptedInput.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <string>
#include <utility>

namespace engine {

std::int64_t ScriptedInput::DueFrame(int a_delayFrames) const {
    if (a_delayFrames < 0)
        throw std::invalid_argument("ScriptedInput: a delay of " + std::to_string(a_delayFrames) +
                                    " frames lies in the past; give 0 for the next frame or more");
    return m_nextFrame + a_delayFrames;
}

void ScriptedInput::Queue(InputEvent a_event, int a_delayFrames) {
    const std::int64_t frame = DueFrame(a_delayFrames);
    // The upper bound lands after events already due in that frame, which keeps queueing order:
    // with frames 3, 5, 5, 8 pending, a new event for 5 goes just before 8.
    const auto after = std::ranges::upper_bound(m_pending, frame, {}, &Scheduled::m_frame);
    m_pending.insert(after, Scheduled{frame, std::move(a_event)});
}

void ScriptedInput::Press(int a_fingerId, Vector2 a_position, int a_delayFrames) {
    Queue(TouchEvent{TouchAction::Press, a_fingerId, a_position}, a_delayFrames);
}

void ScriptedInput::Move(int a_fingerId, Vector2 a_position, int a_delayFrames) {
    Queue(TouchEvent{TouchAction::Move, a_fingerId, a_position}, a_delayFrames);
}

void ScriptedInput::Release(int a_fingerId, int a_delayFrames) {
    // The position stays empty because TouchTracker ends a touch at its own last position.
    Queue(TouchEvent{TouchAction::Release, a_fingerId, {}}, a_delayFrames);
}

void ScriptedInput::Cancel(int a_fingerId, int a_delayFrames) {
    Queue(TouchEvent{TouchAction::Cancel, a_fingerId, {}}, a_delayFrames);
}

void ScriptedInput::Tap(int a_fingerId, Vector2 a_position, int a_delayFrames) {
    // Press comes first so that a delay of -1 throws before anything is queued; the release alone
    // would accept it as 0.
    Press(a_fingerId, a_position, a_delayFrames);
    Release(a_fingerId, a_delayFrames + 1);
}

void ScriptedInput::Drag(int a_fingerId, Vector2 a_from, Vector2 a_to, int a_moveFrames, int a_delayFrames) {
    // Checked before the press is queued, so a refused drag leaves no finger down.
    if (a_moveFrames < 1)
        throw std::invalid_argument("ScriptedInput: a drag needs at least one frame of movement, not " +
                                    std::to_string(a_moveFrames));
    Press(a_fingerId, a_from, a_delayFrames);
    // With 3 move frames and no delay, the press is due at 0, moves at 1, 2 and 3 (a third, two
    // thirds, then a_to), and the release at 4.
    for (int step = 1; step <= a_moveFrames; ++step) {
        // The last step lands on a_to exactly, whatever the rounding of the steps before it.
        const float t = static_cast<float>(step) / static_cast<float>(a_moveFrames);
        Move(a_fingerId, step == a_moveFrames ? a_to : Vector2::Lerp(a_from, a_to, t), a_delayFrames + step);
    }
    Release(a_fingerId, a_delayFrames + a_moveFrames + 1);
}

void ScriptedInput::KeyDown(KeyCode a_key, int a_delayFrames) {
    Queue(KeyEvent{a_key, KeyAction::Down}, a_delayFrames);
}

void ScriptedInput::KeyUp(KeyCode a_key, int a_delayFrames) {
    Queue(KeyEvent{a_key, KeyAction::Up}, a_delayFrames);
}

void ScriptedInput::PressKey(KeyCode a_key, int a_delayFrames) {
    KeyDown(a_key, a_delayFrames);
    KeyUp(a_key, a_delayFrames + 1);
}

void ScriptedInput::Type(std::string_view a_text, int a_delayFrames) {
    // The text is copied, since the caller's view may be gone by the time the event is due.
    Queue(TextEvent{std::string(a_text)}, a_delayFrames);
}

void ScriptedInput::Jolt(Vector3 a_acceleration, int a_delayFrames) {
    Queue(JoltEvent{a_acceleration}, a_delayFrames);
}

int ScriptedInput::FramesUntilIdle() const noexcept {
    // The list is sorted, so its last entry decides: with that entry at frame 7 and the next frame
    // 5, frames 5, 6 and 7 must begin, giving 3.
    return m_pending.empty() ? 0 : static_cast<int>(m_pending.back().m_frame - m_nextFrame + 1);
}

void ScriptedInput::TakeFrame(std::vector<InputEvent>& a_out) {
    const auto due = std::ranges::upper_bound(m_pending, m_nextFrame, {}, &Scheduled::m_frame);
    for (auto scheduled = m_pending.begin(); scheduled != due; ++scheduled)
        a_out.push_back(std::move(scheduled->m_event));
    m_pending.erase(m_pending.begin(), due);
    // Counting after the handover means an event queued from now on with delay 0 falls in the
    // following frame.
    ++m_nextFrame;
}

} // namespace engine
