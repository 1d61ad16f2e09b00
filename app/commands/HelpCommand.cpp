// `help`: every command with its usage and what it does.

#include "app/CommandRegistry.h"
#include "app/PlayerSession.h"

namespace app {
namespace {

const CommandRegistration s_help{
    {"help", "help", "lists the commands", [](const CommandArguments& a_arguments, PlayerSession& a_session) {
         a_arguments.RequireAtMost(0);
         for (const Command* command : CommandRegistry::All())
             a_session.Output().Line("help", command->m_usage + ": " + command->m_help);
     }}};

} // namespace
} // namespace app
