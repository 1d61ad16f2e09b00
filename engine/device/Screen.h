#pragma once
// Game code's view of the installed device's screen.
//
//   const int threshold = static_cast<int>(engine::Screen::Dpi() * drag / 160.0f);
//   photo = recorder.TakePhoto(engine::Screen::Width(), engine::Screen::Height());
//   engine::Screen::SetSleepTimeout(engine::ScreenState::NeverSleep);
//
// Each call forwards to the screen of the installed DeviceState (see ScreenState) and throws
// std::logic_error when none is installed. Main thread only.

#include "engine/core/ServiceSlot.h"
#include "engine/device/DeviceState.h"

namespace engine {

class Screen {
public:
    Screen() = delete;

    [[nodiscard]] static int Width() { return State().Width(); }
    [[nodiscard]] static int Height() { return State().Height(); }
    [[nodiscard]] static float Dpi() { return State().Dpi(); }
    [[nodiscard]] static ScreenOrientation Orientation() { return State().Orientation(); }
    [[nodiscard]] static int SleepTimeout() { return State().SleepTimeout(); }
    static void SetSleepTimeout(int a_timeout) { State().SetSleepTimeout(a_timeout); }

private:
    [[nodiscard]] static ScreenState& State() { return ServiceSlot<DeviceState>::Get("engine::Device").Screen(); }
};

} // namespace engine
