// `expect shown PATH`: an object of the active scene, found as the UI commands find it, is shown (active in
// its hierarchy): a dressed accessory on a character, a panel that opened.

#include "app/CommandRegistry.h"
#include "app/PlayerSession.h"
#include "app/ui/UiLookup.h"
#include "engine/core/SceneObject.h"

namespace app {
namespace {

const CommandRegistration EXPECT_SHOWN_COMMAND{
    {"expect shown", "expect shown PATH",
     "checks that the object at PATH (or of that unique name) is shown: it and every parent are active",
     [](const CommandArguments& a_arguments, PlayerSession& a_session) {
         a_arguments.RequireAtMost(1);
         const std::string& path = a_arguments.Word(0, "PATH");
         a_session.Expect(FindObjectForScript(a_session, path).ActiveInHierarchy(), "shown " + path);
     }}};

} // namespace
} // namespace app
