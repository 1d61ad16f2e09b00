#pragma once

#include <functional>
#include <string_view>

namespace frame {

// The gyroscope gate: the game needs a gyroscope, and a device without one is kept out with a blocking
// panel.
//
//   if (!CustomInput::HasGyro_IfNotBlockAccess([this] { m_logoutToWelcome.Run(); })) return;   // panel shown
//   Login();
//
// Without a gyroscope the gate shows a fresh notification panel under the scene object "PopUpCanvas"
// and answers false at once; the panel stays until its one button is pressed, which destroys it and
// then runs a_onAccept (when given). Calling the gate twice shows two panels. A scene without
// "PopUpCanvas", or a build without the panel's template, throws engine::MissingReferenceError. Main
// thread only; reads engine::Input.
class CustomInput {
public:
    static constexpr std::string_view POP_UP_CANVAS{"PopUpCanvas"};

    CustomInput() = delete;

    [[nodiscard]] static bool HasGyro_IfNotBlockAccess(std::function<void()> a_onAccept = {});
    // Whether the device reports a gyroscope.
    [[nodiscard]] static bool HasGyro();
};

} // namespace frame
