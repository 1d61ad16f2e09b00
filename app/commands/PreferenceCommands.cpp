// `pref KEY` prints what the preference store keeps under KEY, so that a script can follow state the
// screens store (an unfinished registration, the vibration setting) without a screen showing it.

#include <string>

#include "app/CommandRegistry.h"
#include "app/PlayerSession.h"
#include "engine/storage/Preferences.h"

namespace app {
namespace {

const CommandRegistration PREF_COMMAND{
    {"pref", "pref KEY", "prints the preference stored under KEY, or that there is none",
     [](const CommandArguments& a_arguments, PlayerSession& a_session) {
         a_arguments.RequireAtMost(1);
         const std::string& key = a_arguments.Word(0, "KEY");
         a_session.Output().Line("pref", engine::Preferences::HasKey(key)
                                             ? key + " = " + engine::Preferences::GetString(key)
                                             : key + " absent");
     }}};

} // namespace
} // namespace app
