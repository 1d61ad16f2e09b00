// `open ROUTE` opens a screen at once through the navigator's operation of that name, for the operations
// that take no argument ("Classic", "MinigameMachinegun", "Welcome", …), so that a script can start at a
// screen without walking the road to it. The navigator prints the screen's "screen: …" line as it does for
// any navigation. The command runs frames until the screen has changed, at most OPEN_FRAMES.

#include <map>
#include <optional>
#include <string>

#include "app/CommandRegistry.h"
#include "app/PlayerSession.h"
#include "app/probes/ScreenLog.h"
#include "engine/core/Runtime.h"
#include "frame/application/ApplicationController.h"
#include "frame/navigation/INavigator.h"

namespace app {
namespace {

// Navigations are queued to the next frame; a few frames are plenty.
constexpr int OPEN_FRAMES = 10;

using Operation = void (frame::INavigator::*)();

const std::map<std::string, Operation>& Operations() {
    using N = frame::INavigator;
    static const std::map<std::string, Operation> s_operations{
        {"AboutPimbo", &N::AboutPimbo},
        {"Archievements", &N::Archievements},
        {"ArcadeMap", &N::ArcadeMap},
        {"Classic", &N::Classic},
        {"Closet", &N::Closet},
        {"Congratulations", &N::Congratulations},
        {"ForceUpdateApp", &N::ForceUpdateApp},
        {"GameRules", &N::GameRules},
        {"Login", &N::Login},
        {"Merchandising", &N::Merchandising},
        {"MinigameMachinegun", &N::MinigameMachinegun},
        {"MinigameProtector", &N::MinigameProtector},
        {"MinigameRecycle", &N::MinigameRecycle},
        {"MinigameShooter", &N::MinigameShooter},
        {"OnBoarding", &N::OnBoarding},
        {"PowerUps", &N::PowerUps},
        {"Profile", &N::Profile},
        {"ProfileSettings", &N::ProfileSettings},
        {"Welcome", &N::Welcome},
    };
    return s_operations;
}

std::string OperationNames() {
    std::string names;
    for (const auto& [name, operation] : Operations())
        names += (names.empty() ? "" : ", ") + name;
    return names;
}

const CommandRegistration s_open{
    {"open", "open ROUTE",
     "opens a screen through the navigator's operation ROUTE that takes no argument (Classic, MinigameMachinegun, "
     "Welcome, …)",
     [](const CommandArguments& a_arguments, PlayerSession& a_session) {
         a_arguments.RequireAtMost(1);
         const std::string& name = a_arguments.Word(0, "ROUTE");
         const auto found = Operations().find(name);
         if (found == Operations().end())
             throw CommandError("the navigator has no operation without arguments named \"" + name +
                                "\"; choose one of " + OperationNames());
         const std::optional<std::string> before = ScreenLog::ActiveRoute();
         (frame::ApplicationController::Navigator().*(found->second))();
         for (int frame = 0; frame < OPEN_FRAMES && ScreenLog::ActiveRoute() == before; ++frame)
             a_session.GetRuntime().RunFrames(1);
     }}};

} // namespace
} // namespace app
