// `expect screen ROUTE`: the screen showing now was opened with ROUTE.

#include "app/CommandRegistry.h"
#include "app/PlayerSession.h"
#include "app/probes/ScreenLog.h"

namespace app {
namespace {

const CommandRegistration s_expectScreen{
    {"expect screen", "expect screen ROUTE",
     "checks that the screen showing now was opened with ROUTE (\"Home\", \"Game-Main\")",
     [](const CommandArguments& a_arguments, PlayerSession& a_session) {
         a_arguments.RequireAtMost(1);
         const std::string& route = a_arguments.Word(0, "ROUTE");
         a_session.Expect(ScreenLog::ActiveRoute() == route, "screen " + route);
     }}};

} // namespace
} // namespace app
