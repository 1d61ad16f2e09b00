// `web wait [SECONDS]`: the game's web transfers (media uploads and downloads) run on real sockets while the
// script's clock is fixed, so a script that goes on after one waits for it here, in real time; the answers
// then arrive with the next frame, as they would on a phone after that long.

#include <chrono>
#include <string>
#include <string_view>

#include "app/CommandRegistry.h"
#include "app/PlayerSession.h"
#include "engine/core/ServiceSlot.h"
#include "engine/web/WebClient.h"

namespace app {
namespace {

constexpr std::string_view DEFAULT_LIMIT_SECONDS{"20"};
constexpr double MAX_LIMIT_SECONDS = 300.0;

const CommandRegistration WEB_WAIT_COMMAND{
    {"web wait", "web wait [SECONDS]",
     "waits in real time, at most SECONDS (default 20), until the game's web transfers have ended; their answers "
     "arrive with the next frame",
     [](const CommandArguments& a_arguments, PlayerSession&) {
         a_arguments.RequireAtMost(1);
         const std::string text =
             a_arguments.Count() == 1 ? a_arguments.Word(0, "SECONDS") : std::string(DEFAULT_LIMIT_SECONDS);
         const double seconds = CommandArguments({text}, text).Seconds(0, "SECONDS");
         if (seconds > MAX_LIMIT_SECONDS) throw CommandError("SECONDS must be at most 300");
         if (!engine::ServiceSlot<engine::WebClient>::IsInstalled())
             throw CommandError("the game has no web client: its scene has not started");
         const auto limit = std::chrono::milliseconds(static_cast<long long>(seconds * 1000.0));
         if (!engine::ServiceSlot<engine::WebClient>::Get("web wait").WaitUntilIdle(limit))
             throw CommandError("the web transfers still run after " + text + " s");
     }}};

} // namespace
} // namespace app
