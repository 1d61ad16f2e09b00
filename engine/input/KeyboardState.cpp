/*
 * Turns a stream of key events into three bit sets: held, pressed this frame and released this
 * frame. BeginFrame clears the two per-frame sets and the text, then replays carried events
 * through Apply, which routes each one to Down or Up. An event that would put a press and a
 * release of one key into the same frame is carried instead.
 */
#include "engine/input/KeyboardState.h"

#include <cstddef>
#include <string>

#include "engine/core/Log.h"

namespace engine {
namespace {

void WarnIgnored(const KeyEvent& a_event, std::string_view a_reason) {
    const std::string_view action = a_event.m_action == KeyAction::Down ? "press" : "release";
    Log::Warning("Input: the " + std::string(action) + " of key " + std::string(KeyCodeName(a_event.m_key)) +
                 " is ignored because " + std::string(a_reason));
}

} // namespace

void KeyboardState::BeginFrame() {
    m_down.reset();
    m_up.reset();
    m_typed.clear();
    m_carried.Replay([this](const KeyEvent& a_event) { Apply(a_event); });
}

void KeyboardState::Apply(const KeyEvent& a_event) {
    if (a_event.m_key == KeyCode::None || KeyCodeName(a_event.m_key).empty()) {
        WarnIgnored(a_event, "it is no key");
        return;
    }
    // Once one event of a key waits, later ones queue behind it: for down, up, down in one frame,
    // the second down follows the carried up.
    if (m_carried.Holds(a_event.m_key, &KeyEvent::m_key)) {
        m_carried.Carry(a_event);
        return;
    }
    if (a_event.m_action == KeyAction::Down)
        Down(a_event);
    else
        Up(a_event);
}

void KeyboardState::Down(const KeyEvent& a_event) {
    const auto index = static_cast<std::size_t>(a_event.m_key);
    if (m_up.test(index)) {
        m_carried.Carry(a_event);
    } else if (m_held.test(index)) {
        WarnIgnored(a_event, "the key is already held; release it first");
    } else {
        m_held.set(index);
        m_down.set(index);
    }
}

void KeyboardState::Up(const KeyEvent& a_event) {
    const auto index = static_cast<std::size_t>(a_event.m_key);
    // Tested before the held set, because a key pressed this frame is also held and would
    // otherwise be released at once.
    if (m_down.test(index)) {
        m_carried.Carry(a_event);
    } else if (!m_held.test(index)) {
        WarnIgnored(a_event, "the key is not held; press it first");
    } else {
        m_held.reset(index);
        m_up.set(index);
    }
}

bool KeyboardState::Test(const KeySet& a_set, KeyCode a_key) noexcept {
    // bitset::test throws when out of range, which would end the program inside noexcept, so the
    // index is checked first.
    const auto index = static_cast<std::size_t>(a_key);
    return index < a_set.size() && a_set.test(index);
}

} // namespace engine
