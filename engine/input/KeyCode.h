#pragma once
// The keys the game and the scripts press. The device's back key arrives as Escape.
//
//   if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) BackButtonAction();
//   const std::optional<engine::KeyCode> key = engine::ParseKeyCode("back");   // KeyCode::Escape
//   engine::KeyCodeName(engine::KeyCode::LeftArrow);                            // "LeftArrow"
//
// Plain values; no thread rules.

#include <cstddef>
#include <optional>
#include <string_view>

namespace engine {

enum class KeyCode {
    None,
    Backspace,
    Tab,
    Return,
    Escape,
    Space,
    Delete,
    UpArrow,
    DownArrow,
    RightArrow,
    LeftArrow,
    Digit0,
    Digit1,
    Digit2,
    Digit3,
    Digit4,
    Digit5,
    Digit6,
    Digit7,
    Digit8,
    Digit9,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
};

inline constexpr std::size_t KEY_CODE_COUNT = static_cast<std::size_t>(KeyCode::Z) + 1;

// The enumerator's own name: "Escape", "Digit1", "Q".
[[nodiscard]] std::string_view KeyCodeName(KeyCode a_key) noexcept;

// A key from a script or a terminal, ignoring case: the enumerator's name ("Escape", "UpArrow",
// "Digit1"), or one of the short names "back", "enter", "up", "down", "left", "right", a single letter
// or a single digit. Nothing for a name it does not know, and for "None", which is no key.
[[nodiscard]] std::optional<KeyCode> ParseKeyCode(std::string_view a_name) noexcept;

} // namespace engine
