#pragma once
// The scripted input source: events queued by tests, scripts and the terminal for future frames.
//
//   engine::ScriptedInput& script = input.Script();
//   script.Tap(0, {540.0f, 960.0f});                         // down in the next frame, up in the one after
//   script.Drag(0, {100.0f, 500.0f}, {400.0f, 500.0f}, 30);  // 30 frames of movement, then lifted
//   script.PressKey(engine::KeyCode::Escape, 5);              // the back key, five frames from now
//
// A delay counts frames after the next one to begin: 0 is the next frame. Events due in the same
// frame are handed over in the order they were queued. Main thread only; identity type.

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/input/InputEvent.h"

namespace engine {

class ScriptedInput {
public:
    ScriptedInput() = default;
    ScriptedInput(const ScriptedInput&) = delete;
    ScriptedInput& operator=(const ScriptedInput&) = delete;

    // Queueing. Every operation throws std::invalid_argument for a negative delay.
    void Queue(InputEvent a_event, int a_delayFrames = 0);

    // Fingers
    void Press(int a_fingerId, Vector2 a_position, int a_delayFrames = 0);
    void Move(int a_fingerId, Vector2 a_position, int a_delayFrames = 0);
    void Release(int a_fingerId, int a_delayFrames = 0);
    void Cancel(int a_fingerId, int a_delayFrames = 0);
    // Down in one frame, lifted in the next.
    void Tap(int a_fingerId, Vector2 a_position, int a_delayFrames = 0);
    // Down at a_from, then one move per frame for a_moveFrames frames along the straight line, the last
    // one at a_to, and lifted in the frame after. Throws std::invalid_argument when a_moveFrames < 1.
    void Drag(int a_fingerId, Vector2 a_from, Vector2 a_to, int a_moveFrames, int a_delayFrames = 0);

    // Keys and text
    void KeyDown(KeyCode a_key, int a_delayFrames = 0);
    void KeyUp(KeyCode a_key, int a_delayFrames = 0);
    // Down in one frame, up in the next.
    void PressKey(KeyCode a_key, int a_delayFrames = 0);
    void Type(std::string_view a_text, int a_delayFrames = 0);

    // Sensors
    void Jolt(Vector3 a_acceleration, int a_delayFrames = 0);

    // Frames
    [[nodiscard]] bool IsIdle() const noexcept { return m_pending.empty(); }
    // How many more frames must begin before every queued event has been handed over.
    [[nodiscard]] int FramesUntilIdle() const noexcept;
    // Moves the events due in the frame now beginning to the end of a_out and counts the frame.
    void TakeFrame(std::vector<InputEvent>& a_out);

private:
    struct Scheduled {
        std::int64_t m_frame{};
        InputEvent m_event;
    };

    [[nodiscard]] std::int64_t DueFrame(int a_delayFrames) const;

    // Ordered by frame; within a frame, in the order queued.
    std::vector<Scheduled> m_pending{};
    std::int64_t m_nextFrame{};
};

} // namespace engine
