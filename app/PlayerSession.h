#pragma once
// One run of the player: its options, the data folder's preference store, the runtime on the fixed
// clock, the printed output and the kept log. Commands act on it; the engine's systems (device, input,
// physics, tweens) are the runtime's (EngineSetup.cpp), found with engine::EngineSystems::Of(GetRuntime()).
//
//   PlayerSession session(options);
//   session.Start();                         // seeds, sets up, loads the first scene
//   session.GetRuntime().RunFrames(60);  session.Expect(session.Logs().Contains("ready"), "log ready");
//
// The log history is its first member so that the runtime's teardown lines are still printed. The
// runtime is the current one for the session's life. One per process; main thread only.

#include <cstddef>
#include <string_view>

#include "app/LogHistory.h"
#include "app/PlayerOptions.h"
#include "app/PlayerOutput.h"
#include "engine/core/DeviceClock.h"
#include "engine/core/Runtime.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/storage/Preferences.h"

namespace app {

class PlayerSession {
public:
    explicit PlayerSession(PlayerOptions a_options);
    PlayerSession(const PlayerSession&) = delete;
    PlayerSession& operator=(const PlayerSession&) = delete;

    // Sets the calendar of --calendar, seeds the shared random source, registers the engine's components, runs the
    // start-up steps (PlayerSetup.h) and loads the first scene. Throws CommandError for an unknown scene and for
    // one whose start let an exception escape a hook.
    void Start();

    // Parts.
    [[nodiscard]] const PlayerOptions& Options() const noexcept { return m_options; }
    [[nodiscard]] engine::Runtime& GetRuntime() noexcept { return m_runtime; }
    [[nodiscard]] PlayerOutput& Output() noexcept { return m_output; }
    [[nodiscard]] LogHistory& Logs() noexcept { return m_logs; }

    // The device's calendar (UTC) from now on; it moves on with the runtime's fixed clock. The machine's
    // own time comes back when the session ends.
    void SetCalendar(engine::DeviceClock::TimePoint a_now) { m_calendar.Set(a_now); }

    // Scenes: a registered name, or else the resource path of a scene template (TemplateScene.h).
    // Throws CommandError when it is neither.
    void LoadScene(std::string_view a_nameOrTemplate);

    // Expectations: prints "expect: ok WHAT" or "expect: FAILED WHAT (line N)" and remembers a failure.
    void Expect(bool a_met, std::string_view a_what);
    [[nodiscard]] bool HasFailedExpectations() const noexcept { return m_failedExpectations; }
    // Whether the game asked to quit (engine::Device::Quit): the runtime runs no more frames, and the
    // runner ends the run after the command it is running.
    [[nodiscard]] bool QuitRequested() const;

    // The script line being run, for messages; set by the runner.
    void SetCurrentLine(std::size_t a_line) noexcept { m_currentLine = a_line; }
    [[nodiscard]] std::size_t CurrentLine() const noexcept { return m_currentLine; }

private:
    void LoadFirstScene(std::string_view a_nameOrTemplate);

    PlayerOptions m_options;
    LogHistory m_logs;
    PlayerOutput m_output;
    engine::PreferenceStore m_preferences;
    engine::Preferences::Installation m_preferencesInstalled{m_preferences};
    // Before the runtime, so that the runtime's teardown still reads the session's calendar.
    engine::DeviceClock::Override m_calendar;
    engine::Runtime m_runtime;
    engine::RuntimeScope m_current{m_runtime};
    std::size_t m_currentLine{};
    bool m_failedExpectations{};
};

} // namespace app
