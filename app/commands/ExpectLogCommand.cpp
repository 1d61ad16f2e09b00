// `expect log TEXT`: a line of the log written so far contains TEXT.

#include "app/CommandRegistry.h"
#include "app/PlayerSession.h"

namespace app {
namespace {

const CommandRegistration s_expectLog{
    {"expect log", "expect log TEXT",
     "checks that a log line written so far contains TEXT (the rest of the line, as written)",
     [](const CommandArguments& a_arguments, PlayerSession& a_session) {
         const std::string& text = a_arguments.Text("TEXT");
         a_session.Expect(a_session.Logs().Contains(text), "log " + text);
     },
     ArgumentForm::RestOfLine}};

} // namespace
} // namespace app
