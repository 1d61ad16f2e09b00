#pragma once
// The input of the running frame: touches with the mouse that mirrors them, keys, typed text,
// gyroscope and accelerometer, fed by the scripted input source.
//
//   engine::InputState input;
//   engine::Input::Installation installed(input);        // game code reads it through engine::Input
//   input.Script().Tap(0, {540.0f, 960.0f});
//   input.BeginFrame(1.0 / 60.0);                       // the frame loop, at its input stage
//
// BeginFrame turns the events queued for the frame into its state and advances the sensors; between
// two BeginFrame calls every read gives the same answer. Time here is the input's own: the sum of the
// frame deltas handed to BeginFrame, which the frame loop takes from the injected clock. Phases and
// carry-over rules: see TouchTracker and KeyboardState. Main thread only; identity type. A state that
// ends while installed uninstalls itself.

#include <span>
#include <string>
#include <vector>

#include "engine/input/Gyroscope.h"
#include "engine/input/KeyboardState.h"
#include "engine/input/ScriptedInput.h"
#include "engine/input/TouchTracker.h"
#include "engine/math/Vector3.h"

namespace engine {

class InputState {
public:
    InputState();
    ~InputState();
    InputState(const InputState&) = delete;
    InputState& operator=(const InputState&) = delete;

    // Frame. Throws std::invalid_argument for a negative or non-finite delta.
    void BeginFrame(double a_deltaSeconds);
    [[nodiscard]] ScriptedInput& Script() noexcept { return m_script; }

    // Touches, in the order they began. GetTouch throws std::out_of_range past TouchCount.
    [[nodiscard]] int TouchCount() const noexcept { return static_cast<int>(m_touches.Touches().size()); }
    [[nodiscard]] const Touch& GetTouch(int a_index) const;
    [[nodiscard]] std::span<const Touch> Touches() const noexcept { return m_touches.Touches(); }

    // Mouse: button 0 mirrors the primary touch, buttons 1 and 2 are never pressed. Other buttons throw
    // std::invalid_argument.
    [[nodiscard]] bool GetMouseButton(int a_button) const;
    [[nodiscard]] bool GetMouseButtonDown(int a_button) const;
    [[nodiscard]] bool GetMouseButtonUp(int a_button) const;
    // Screen pixels, z = 0.
    [[nodiscard]] Vector3 MousePosition() const noexcept { return Vector3(m_touches.MousePosition()); }

    // Keys and text
    [[nodiscard]] bool GetKey(KeyCode a_key) const noexcept { return m_keyboard.IsHeld(a_key); }
    [[nodiscard]] bool GetKeyDown(KeyCode a_key) const noexcept { return m_keyboard.IsDown(a_key); }
    [[nodiscard]] bool GetKeyUp(KeyCode a_key) const noexcept { return m_keyboard.IsUp(a_key); }
    [[nodiscard]] const std::string& InputString() const noexcept { return m_keyboard.TypedText(); }

    // Sensors
    [[nodiscard]] Gyroscope& Gyro() noexcept { return m_gyro; }
    [[nodiscard]] const Gyroscope& Gyro() const noexcept { return m_gyro; }
    // The accelerometer, in units of g: the resting reading plus this frame's jolts.
    [[nodiscard]] Vector3 Acceleration() const noexcept { return m_restingAcceleration + m_jolt; }
    // How the phone is held: (0, −1, 0) upright in portrait, (0, 0, −1) flat on its back.
    void SetRestingAcceleration(Vector3 a_acceleration) noexcept { m_restingAcceleration = a_acceleration; }

private:
    void ApplyEvent(const InputEvent& a_event);
    [[nodiscard]] static bool IsPrimaryButton(int a_button);

    ScriptedInput m_script;
    TouchTracker m_touches;
    KeyboardState m_keyboard;
    Gyroscope m_gyro;
    Vector3 m_restingAcceleration{0.0f, -1.0f, 0.0f};
    Vector3 m_jolt{};
    double m_time{};
    // The frame's events, reused from frame to frame.
    std::vector<InputEvent> m_frameEvents{};
};

} // namespace engine
