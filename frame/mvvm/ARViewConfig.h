#pragma once

namespace frame {

// A screen's AR camera settings, which the navigator hands to the AR rig when it opens the screen. All
// three start false; each screen's ARView fills what it needs. A screen with no settings puts the rig
// to sleep instead.
class ARViewConfig {
public:
    // Fields
    [[nodiscard]] bool AllowRotate() const noexcept { return m_allowRotate; }
    // True: the AR rig's audio listener is on and the app camera's is off; false: the reverse.
    [[nodiscard]] bool AudioListener() const noexcept { return m_audioListener; }
    [[nodiscard]] bool TestingRotate() const noexcept { return m_testingRotate; }

    void SetAllowRotate(bool a_allowRotate) noexcept { m_allowRotate = a_allowRotate; }
    void SetAudioListener(bool a_audioListener) noexcept { m_audioListener = a_audioListener; }
    void SetTestingRotate(bool a_testingRotate) noexcept { m_testingRotate = a_testingRotate; }

    bool operator==(const ARViewConfig&) const = default;

private:
    bool m_allowRotate{};
    bool m_audioListener{};
    bool m_testingRotate{};
};

} // namespace frame
