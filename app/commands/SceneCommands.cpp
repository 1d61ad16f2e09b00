// `scene NAME` loads a scene; `dump` prints the active scene's tree.

#include "app/CommandRegistry.h"
#include "app/PlayerSession.h"
#include "app/SceneDump.h"
#include "engine/core/Scene.h"

namespace app {
namespace {

const CommandRegistration s_scene{{"scene", "scene NAME",
                                   "loads a registered scene, or the scene template at that resource path",
                                   [](const CommandArguments& a_arguments, PlayerSession& a_session) {
                                       // Only the upper bound is checked here; a missing NAME is
                                       // left to Word.
                                       a_arguments.RequireAtMost(1);
                                       a_session.LoadScene(a_arguments.Word(0, "NAME"));
                                   }}};

const CommandRegistration s_dump{{"dump", "dump",
                                  "prints the active scene's objects with their active flags and components",
                                  [](const CommandArguments& a_arguments, PlayerSession& a_session) {
                                      // An argument is refused, so that `dump Menu` is not
                                      // mistaken for a way to print a scene other than the active
                                      // one.
                                      a_arguments.RequireAtMost(0);
                                      // Looked up on each run, so the dump follows whichever scene
                                      // is active at that moment.
                                      const engine::Scene& scene = a_session.GetRuntime().ActiveScene();
                                      // Printed before the tree, so a scene that yields no lines
                                      // still shows its name.
                                      a_session.Output().Line("dump", "scene " + scene.Name());
                                      for (const std::string& line : SceneDump::Lines(scene))
                                          a_session.Output().Line("dump", line);
                                  }}};

} // namespace
} // namespace app
