// `key NAME`: a key press for the frame, through the scripted input.

#include "app/CommandRegistry.h"
#include "app/PlayerSession.h"

namespace app {
namespace {

const CommandRegistration s_key{{"key", "key back|return|backspace|escape|up|down|left|right|space|tab",
                                 "presses a key for the next frame",
                                 [](const CommandArguments& a_arguments, PlayerSession& a_session) {
                                     a_arguments.RequireAtMost(1);
                                     const std::string& name = a_arguments.Word(0, "KEY");
                                     for (const std::string_view known : ScriptedInput::KEY_NAMES)
                                         if (name == known) {
                                             a_session.Input().PressKey(name);
                                             return;
                                         }
                                     throw CommandError("unknown key \"" + name + "\"");
                                 }}};

} // namespace
} // namespace app
