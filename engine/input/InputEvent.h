#pragma once
// The events a scripted input source queues for a frame: a finger coming down, moving, lifting or
// being canceled; a key going down or up; typed text; a jolt of the accelerometer.
//
//   script.Queue(engine::TouchEvent{engine::TouchAction::Press, 0, {540.0f, 960.0f}});
//   script.Queue(engine::KeyEvent{engine::KeyCode::Escape, engine::KeyAction::Down});
//   script.Queue(engine::TextEvent{"hola"}, 2);    // two frames later
//
// Plain copyable records; no thread rules.

#include <string>
#include <variant>

#include "engine/input/KeyCode.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

enum class TouchAction { Press, Move, Release, Cancel };

struct TouchEvent {
    TouchAction m_action{TouchAction::Press};
    int m_fingerId{};
    // Where the finger is; read for Press and Move only.
    Vector2 m_position{};
};

enum class KeyAction { Down, Up };

struct KeyEvent {
    KeyCode m_key{KeyCode::None};
    KeyAction m_action{KeyAction::Down};
};

// Text typed on the keyboard, added to the frame's input string.
struct TextEvent {
    std::string m_text;
};

// A sudden acceleration added to the accelerometer's reading for one frame, as a shake of the phone.
struct JoltEvent {
    Vector3 m_acceleration{};
};

using InputEvent = std::variant<TouchEvent, KeyEvent, TextEvent, JoltEvent>;

} // namespace engine
