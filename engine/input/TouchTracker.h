#pragma once
// The fingers on the screen from frame to frame, and the mouse that mirrors the primary one.
//
//   tracker.BeginFrame(time);                                   // last frame's ended touches leave
//   tracker.Apply({engine::TouchAction::Press, 0, {10.0f, 20.0f}});
//   tracker.CompleteFrame();                                    // the mouse follows
//
// Phases: a touch is Began in the frame its finger comes down; in each later frame it is Moved when its
// position changed and Stationary when not; it is Ended (lifted) or Canceled for exactly one frame and
// gone in the next. A finger that is lifted in the frame it came down, or comes down again in the frame
// it was lifted, has that event carried over to the next frame, so every phase is seen; later events
// of the same finger in that frame follow it. An event that makes no sense (moving or lifting a finger
// that is not down, pressing one that is) is ignored with a warning. At most MaxTouches fingers.
//
// The mouse (button 0) follows the primary touch: the first touch to begin while the button is up. It
// goes down in that touch's Began frame, is held while the touch lasts and goes up in its Ended or
// Canceled frame; its position is the touch's and stays where the touch left it. Main thread only.

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "engine/input/CarriedEvents.h"
#include "engine/input/InputEvent.h"
#include "engine/input/Touch.h"

namespace engine {

class TouchTracker {
public:
    static constexpr std::size_t MaxTouches = 10;
    // A tap counts as the next of a series when its finger comes down within this time of the last
    // tap's release and within this distance of where it was released.
    static constexpr double MultiTapSeconds = 0.5;
    static constexpr float MultiTapPixels = 40.0f;

    TouchTracker();
    TouchTracker(const TouchTracker&) = delete;
    TouchTracker& operator=(const TouchTracker&) = delete;

    // Frame steps, in this order. a_time is the input's own time in seconds, for tap series.
    void BeginFrame(double a_time);
    void Apply(const TouchEvent& a_event);
    void CompleteFrame();

    // Touches, in the order they began
    [[nodiscard]] std::span<const Touch> Touches() const noexcept { return m_touches; }

    // Mouse button 0
    [[nodiscard]] bool MouseHeld() const noexcept { return m_mouseHeld; }
    [[nodiscard]] bool MouseWentDown() const noexcept { return m_mouseWentDown; }
    [[nodiscard]] bool MouseWentUp() const noexcept { return m_mouseWentUp; }
    [[nodiscard]] Vector2 MousePosition() const noexcept { return m_mousePosition; }

private:
    struct LastTap {
        double m_time{};
        Vector2 m_position{};
        int m_count{};
    };

    [[nodiscard]] Touch* Find(int a_fingerId) noexcept;
    void Press(const TouchEvent& a_event);
    void MoveTo(Touch& a_touch, Vector2 a_position);
    void Finish(Touch& a_touch, TouchPhase a_phase);
    [[nodiscard]] int TapCountAt(Vector2 a_position) const;

    std::vector<Touch> m_touches{};
    CarriedEvents<TouchEvent> m_carried{MaxTouches};
    std::optional<LastTap> m_lastTap{};
    double m_time{};
    std::optional<int> m_primaryFinger{};
    Vector2 m_mousePosition{};
    bool m_mouseHeld{};
    bool m_mouseWentDown{};
    bool m_mouseWentUp{};
};

} // namespace engine
