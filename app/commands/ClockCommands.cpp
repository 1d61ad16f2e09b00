// `frames N` and `wait SECONDS`: the fixed clock, advanced only by the script.

#include "app/CommandRegistry.h"
#include "app/PlayerSession.h"

namespace app {
namespace {

// A day of frames at the highest rate: more than any script needs, few enough to keep a typo from hanging.
constexpr long long MAX_FRAMES = 24LL * 3600 * PlayerOptions::MAX_FPS;
constexpr double MAX_WAIT_SECONDS = 24.0 * 3600.0;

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

} // namespace
} // namespace app
