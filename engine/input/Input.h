#pragma once
// Game code's view of the installed input state.
//
//   if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) BackButtonAction();
//   if (engine::Input::TouchCount() == 2) Pinch(engine::Input::GetTouch(0), engine::Input::GetTouch(1));
//   if (engine::Input::GetMouseButtonDown(0)) TryHit(engine::Input::MousePosition());
//
// Each call forwards to the installed InputState (see there for phases and mouse rules) and throws
// std::logic_error when none is installed. Installations nest and restore the one before them when they
// end. Main thread only.

#include <span>
#include <string>

#include "engine/core/ServiceSlot.h"
#include "engine/input/InputState.h"

namespace engine {

class Input {
public:
    using Installation = ServiceSlot<InputState>::Installation;

    Input() = delete;

    // Installation
    static void Install(InputState& a_state) noexcept { ServiceSlot<InputState>::Install(a_state); }
    static void Uninstall() noexcept { ServiceSlot<InputState>::Uninstall(); }
    [[nodiscard]] static bool IsInstalled() noexcept { return ServiceSlot<InputState>::IsInstalled(); }

    // Touches
    [[nodiscard]] static int TouchCount() { return State().TouchCount(); }
    [[nodiscard]] static const Touch& GetTouch(int a_index) { return State().GetTouch(a_index); }
    [[nodiscard]] static std::span<const Touch> Touches() { return State().Touches(); }

    // Mouse
    [[nodiscard]] static bool GetMouseButton(int a_button) { return State().GetMouseButton(a_button); }
    [[nodiscard]] static bool GetMouseButtonDown(int a_button) { return State().GetMouseButtonDown(a_button); }
    [[nodiscard]] static bool GetMouseButtonUp(int a_button) { return State().GetMouseButtonUp(a_button); }
    [[nodiscard]] static Vector3 MousePosition() { return State().MousePosition(); }

    // Keys and text
    [[nodiscard]] static bool GetKey(KeyCode a_key) { return State().GetKey(a_key); }
    [[nodiscard]] static bool GetKeyDown(KeyCode a_key) { return State().GetKeyDown(a_key); }
    [[nodiscard]] static bool GetKeyUp(KeyCode a_key) { return State().GetKeyUp(a_key); }
    [[nodiscard]] static const std::string& InputString() { return State().InputString(); }

    // Sensors
    [[nodiscard]] static Gyroscope& Gyro() { return State().Gyro(); }
    [[nodiscard]] static Vector3 Acceleration() { return State().Acceleration(); }

private:
    [[nodiscard]] static InputState& State() { return ServiceSlot<InputState>::Get("engine::Input"); }
};

} // namespace engine
