#pragma once
// The device's screen: its size in pixels, its density, how it is turned and when it may sleep.
//
//   engine::ScreenState& screen = device.Screen();
//   screen.SetSize(1080, 1920);
//   screen.SetDpi(480.0f);
//   screen.SetOrientation(engine::ScreenOrientation::LandscapeLeft);   // now 1920 x 1080
//
// Game code reads it through engine::Screen. Turning between a portrait and a landscape orientation
// swaps width and height, as the screen of a turned phone does. Main thread only; identity type.

namespace engine {

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

class ScreenState {
public:
    // Sleep time-outs besides a number of seconds.
    static constexpr int NeverSleep = -1;
    static constexpr int SystemSetting = -2;

    ScreenState() = default;
    ScreenState(const ScreenState&) = delete;
    ScreenState& operator=(const ScreenState&) = delete;

    // Reads
    [[nodiscard]] int Width() const noexcept { return m_width; }
    [[nodiscard]] int Height() const noexcept { return m_height; }
    // Dots per inch; 0 when the device does not tell.
    [[nodiscard]] float Dpi() const noexcept { return m_dpi; }
    [[nodiscard]] ScreenOrientation Orientation() const noexcept { return m_orientation; }
    [[nodiscard]] int SleepTimeout() const noexcept { return m_sleepTimeout; }

    // Settings. Each throws std::invalid_argument for a value no screen has: a size below one pixel, a
    // negative or non-finite density, a time-out that is neither positive nor one of the two above.
    void SetSize(int a_width, int a_height);
    void SetDpi(float a_dpi);
    void SetOrientation(ScreenOrientation a_orientation) noexcept;
    void SetSleepTimeout(int a_timeout);

private:
    int m_width{1080};
    int m_height{1920};
    float m_dpi{480.0f};
    ScreenOrientation m_orientation{ScreenOrientation::Portrait};
    int m_sleepTimeout{SystemSetting};
};

} // namespace engine
