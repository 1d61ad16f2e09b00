#pragma once
// One finger on the screen as the game reads it in a frame, and the phases a touch goes through.
//
//   for (const engine::Touch& touch : engine::Input::Touches())
//       if (touch.m_phase == engine::TouchPhase::Began) TryHit(touch.m_position);
//
// Positions are screen pixels, origin bottom left. A touch reads Began in the frame its finger comes
// down, Moved or Stationary while it stays, and Ended (lifted) or Canceled (taken by the system) for
// exactly one frame. A plain copyable record; no thread rules.

#include <string_view>

#include "engine/math/Vector2.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

[[nodiscard]] std::string_view TouchPhaseName(TouchPhase a_phase) noexcept;

struct Touch {
    int m_fingerId{};
    Vector2 m_position{};
    // The position change since the previous frame; zero in the frame the touch began.
    Vector2 m_deltaPosition{};
    // 1 for a single tap; 2, 3 … when the finger comes down again quickly near where the last tap ended.
    int m_tapCount{1};
    TouchPhase m_phase{TouchPhase::Began};

    [[nodiscard]] bool IsFinished() const noexcept {
        return m_phase == TouchPhase::Ended || m_phase == TouchPhase::Canceled;
    }
    bool operator==(const Touch&) const = default;
};

} // namespace engine
