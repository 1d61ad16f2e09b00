#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine::ui {
class Label;
}

namespace home {

// The countdown to a tournament's end or start on the unscaled clock, written with the two formats of
// the localisation: below a minute the small one with "[0]" as the seconds, otherwise the big one with
// "[0]" as the whole hours (not reduced to days) and "[1]" as the minutes within the hour.
//
//   countdown.Start(tapper.CountdownToFinish(), big, small, engine::Time::UnscaledTime());
//   if (countdown.CountDown(label, std::nullopt, engine::Time::UnscaledTime())) AskForAFreshState();
//
// The label is written only when the shown number changes, so a frame step formats nothing most frames.
// Nothing more is written once the time is up. A plain value; main thread only.
class TournamentCountdown {
public:
    static constexpr std::string_view FIRST_PLACEHOLDER{"[0]"};
    static constexpr std::string_view SECOND_PLACEHOLDER{"[1]"};

    // Restarts the countdown at a_now with a_milliseconds to go.
    void Start(std::int64_t a_milliseconds, std::string a_big, std::string a_small, float a_now);

    // Writes the time left into the label (a prefix joined with a blank); true exactly once, at the call
    // that finds the time up. Without a start it does nothing.
    bool CountDown(engine::ui::Label* a_field, std::optional<std::string_view> a_prefix, float a_now);

    [[nodiscard]] bool Started() const noexcept { return m_started; }
    [[nodiscard]] bool TimedOut() const noexcept { return m_timeOut; }

    // The text for the seconds left, by the rule above.
    [[nodiscard]] static std::string Format(double a_secondsLeft, std::string_view a_big, std::string_view a_small);

private:
    // What the label shows: the seconds below a minute, otherwise hours and minutes; -1 before the first write.
    [[nodiscard]] static std::int64_t ShownKey(double a_secondsLeft);

    std::string m_timeRepresentationBig{};
    std::string m_timeRepresentationSmall{};
    std::int64_t m_initialTimeToGo{};
    float m_startCountdown{};
    std::int64_t m_shownKey{-1};
    bool m_started{};
    bool m_timeOut{};
};

} // namespace home
