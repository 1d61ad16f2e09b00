// `key NAME`: a key press for the next frame, through the scripted input.

#include "app/CommandRegistry.h"
#include "app/PlayerSession.h"
#include "engine/input/InputSystem.h"
#include "engine/input/KeyCode.h"

namespace app {
namespace {

const CommandRegistration s_key{{"key", "key back|return|up|down|left|right|LETTER|DIGIT|KeyCodeName",
                                 "presses a key (down in the next frame, up in the one after)",
                                 [](const CommandArguments& a_arguments, PlayerSession& a_session) {
                                     a_arguments.RequireAtMost(1);
                                     const std::string& name = a_arguments.Word(0, "KEY");
                                     // An unreadable name gives an empty optional and ends in the
                                     // error below, before any input is scripted.
                                     const std::optional<engine::KeyCode> key = engine::ParseKeyCode(name);
                                     if (!key) throw CommandError("unknown key \"" + name + "\"");
                                     // GetSystem gives a null pointer when the runtime has no such
                                     // system, hence the check before use.
                                     engine::InputSystem* input =
                                         a_session.GetRuntime().GetSystem<engine::InputSystem>();
                                     if (input == nullptr) throw CommandError("this player has no input system");
                                     // The press is only scripted here and no frame runs. After
                                     // `key back`, `frames 1` shows the key down and a second
                                     // frame shows it up, so a script usually follows with `frames
                                     // 2`.
                                     input->State().Script().PressKey(*key);
                                 }}};

} // namespace
} // namespace app
