/*
 * Links the game's navigator to the player's output through a single reporter, which Install
 * creates and ActiveRoute reads.
 */
#include "app/probes/ScreenLog.h"

#include <memory>

#include "app/PlayerOutput.h"
#include "frame/application/ZVKApplicationConfiguration.h"
#include "frame/navigation/ActiveScreenReporter.h"
#include "frame/navigation/INavigator.h"

namespace app {
namespace {

std::unique_ptr<frame::ActiveScreenReporter>& Reporter() {
    static std::unique_ptr<frame::ActiveScreenReporter> s_reporter;
    return s_reporter;
}

} // namespace

void ScreenLog::Install(PlayerOutput& a_output) {
    frame::INavigator& navigator = *frame::ZVKApplicationConfiguration::Navigator();
    // The callback keeps a reference to a_output, which must therefore outlive the reporter's use
    // of it.
    Reporter() = std::make_unique<frame::ActiveScreenReporter>(
        navigator, [&a_output](std::string_view a_route) { a_output.Line("screen", a_route); });
}

std::optional<std::string> ScreenLog::ActiveRoute() {
    const std::unique_ptr<frame::ActiveScreenReporter>& reporter = Reporter();
    // The reporter still holds its last route after a screen has gone, so the navigator's active
    // view is checked first.
    if (!reporter || frame::ZVKApplicationConfiguration::Navigator()->ActiveView() == nullptr) return std::nullopt;
    return reporter->LastRoute();
}

} // namespace app
