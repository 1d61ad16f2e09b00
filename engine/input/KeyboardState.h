#pragma once
// The keys held, pressed and released in the frame, and the text typed in it.
//
//   keyboard.BeginFrame();                                        // last frame's presses and text clear
//   keyboard.Apply({engine::KeyCode::Escape, engine::KeyAction::Down});
//   keyboard.IsDown(engine::KeyCode::Escape);                     // true in this frame only
//
// A key is down (pressed this frame) in the frame it goes down, held from then until it goes up, and up
// (released this frame) in the frame it goes up. A key released in the frame it went down, or pressed
// again in the frame it went up, has that event carried over to the next frame, so no press or release
// is lost; later events of the same key in that frame follow it. Pressing a held key or releasing one
// that is not held is ignored with a warning, as is KeyCode::None. The typed text is what arrived in
// this frame only. Main thread only.

#include <bitset>
#include <string>
#include <string_view>

#include "engine/input/CarriedEvents.h"
#include "engine/input/InputEvent.h"
#include "engine/input/KeyCode.h"

namespace engine {

class KeyboardState {
public:
    KeyboardState() = default;
    KeyboardState(const KeyboardState&) = delete;
    KeyboardState& operator=(const KeyboardState&) = delete;

    // Frame steps: BeginFrame first, then the frame's events.
    void BeginFrame();
    void Apply(const KeyEvent& a_event);
    void Type(std::string_view a_text) { m_typed += a_text; }

    // Reads
    [[nodiscard]] bool IsHeld(KeyCode a_key) const noexcept { return Test(m_held, a_key); }
    [[nodiscard]] bool IsDown(KeyCode a_key) const noexcept { return Test(m_down, a_key); }
    [[nodiscard]] bool IsUp(KeyCode a_key) const noexcept { return Test(m_up, a_key); }
    [[nodiscard]] const std::string& TypedText() const noexcept { return m_typed; }

private:
    using KeySet = std::bitset<KEY_CODE_COUNT>;

    [[nodiscard]] static bool Test(const KeySet& a_set, KeyCode a_key) noexcept;
    void Down(const KeyEvent& a_event);
    void Up(const KeyEvent& a_event);

    KeySet m_held{};
    KeySet m_down{};
    KeySet m_up{};
    std::string m_typed{};
    CarriedEvents<KeyEvent> m_carried{4};
};

} // namespace engine
