// `frames N` and `wait SECONDS`: the fixed clock, advanced only by the script; `calendar`: the device's
// calendar, which moves on with it; `clock +SECONDS`: the local backend's clock alone (tournament windows,
// death times, closings, lives), which keeps the lead it is given.

#include <cstdint>
#include <optional>
#include <string>

#include "app/CommandRegistry.h"
#include "app/LocalBackendSystem.h"
#include "app/PlayerSession.h"
#include "engine/core/UtcTimestamp.h"

namespace app {
namespace {

// A day of frames at the highest rate: more than any script needs, few enough to keep a typo from hanging.
constexpr long long MAX_FRAMES = 24LL * 3600 * PlayerOptions::MAX_FPS;
constexpr double MAX_WAIT_SECONDS = 24.0 * 3600.0;
// A year: enough for any tournament schedule, small enough to keep the milliseconds far from overflowing.
constexpr double MAX_BACKEND_LEAD_SECONDS = 366.0 * 24.0 * 3600.0;

const CommandRegistration s_frames{{"frames", "frames N", "runs N frames of the fixed clock",
                                    [](const CommandArguments& a_arguments, PlayerSession& a_session) {
                                        a_arguments.RequireAtMost(1);
                                        const long long frames = a_arguments.Integer(0, "N", 0, MAX_FRAMES);
                                        a_session.GetRuntime().RunFrames(static_cast<int>(frames));
                                    }}};

const CommandRegistration s_wait{
    {"wait", "wait SECONDS",
     "advances the clock by exactly SECONDS: whole frames, then one shorter frame for what is left",
     [](const CommandArguments& a_arguments, PlayerSession& a_session) {
         a_arguments.RequireAtMost(1);
         const double seconds = a_arguments.Seconds(0, "SECONDS");
         if (seconds > MAX_WAIT_SECONDS) throw CommandError("SECONDS must be at most a day");
         a_session.GetRuntime().AdvanceSeconds(seconds);
     }}};

const CommandRegistration s_calendar{
    {"calendar", "calendar [UTC-TIME]",
     "sets the device's calendar to UTC-TIME (2026-12-27T22:30:00Z, or with .mmm milliseconds), which then moves on "
     "with the clock, and prints it; with nothing, prints it",
     [](const CommandArguments& a_arguments, PlayerSession& a_session) {
         a_arguments.RequireAtMost(1);
         if (a_arguments.Count() == 1) {
             const std::string& text = a_arguments.Word(0, "UTC-TIME");
             const std::optional<engine::DeviceClock::TimePoint> at = engine::ParseUtcTimestamp(text);
             if (!at) throw CommandError(PlayerOptions::CalendarProblem("UTC-TIME", text));
             a_session.SetCalendar(*at);
         }
         a_session.Output().Line("calendar", engine::FormatUtcTimestamp(engine::DeviceClock::UtcNow()));
     }}};

const CommandRegistration s_clock{
    {"clock", "clock +SECONDS",
     "moves the local backend's clock on by SECONDS (tournament windows, death times, closings, lives) and prints "
     "its new time",
     [](const CommandArguments& a_arguments, PlayerSession& a_session) {
         a_arguments.RequireAtMost(1);
         const std::string& word = a_arguments.Word(0, "+SECONDS");
         if (!word.starts_with('+')) throw CommandError("+SECONDS must start with +, not \"" + word + "\"");
         const CommandArguments amount({word.substr(1)}, word.substr(1));
         const double seconds = amount.Seconds(0, "+SECONDS");
         if (seconds > MAX_BACKEND_LEAD_SECONDS) throw CommandError("+SECONDS must be at most a year");
         const std::int64_t now =
             LocalBackendSystem::Of(a_session).AdvanceClock(static_cast<std::int64_t>(seconds * 1000.0));
         a_session.Output().Line("clock", engine::FormatUtcTimestamp(engine::DeviceClock::FromUnixMilliseconds(now)));
     }}};

} // namespace
} // namespace app
