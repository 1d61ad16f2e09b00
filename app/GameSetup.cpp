// Start-up step "game": the game's components, its two scenes ("Production" and "Testing", built from
// their templates) and the "screen: <route>" line of every screen the navigator opens.

#include "app/PlayerSession.h"
#include "app/PlayerSetup.h"
#include "app/probes/ScreenLog.h"
#include "engine/core/TemplateScene.h"
#include "frame/application/GameComponents.h"

namespace app {
namespace {

const PlayerSetupRegistration s_game{{"game", [](PlayerSession& a_session) {
                                          frame::RegisterGameComponents();
                                          engine::RegisterTemplateScene("Production", "Presentation/Scenes/Production");
                                          engine::RegisterTemplateScene("Testing", "Presentation/Scenes/Testing");
                                          ScreenLog::Install(a_session.Output());
                                      }}};

} // namespace
} // namespace app
