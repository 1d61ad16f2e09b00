// The player's start-up step "ui": the engine's input first, then the UI system that reads it, so that
// the event system sees each frame's touches in that frame; and the UI probe for scripts.

#include "app/PlayerSession.h"
#include "app/PlayerSetup.h"
#include "app/probes/ButtonLog.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/UiSystem.h"

namespace app {
namespace {

const PlayerSetupRegistration s_ui{{"ui", [](PlayerSession& a_session) {
                                        engine::Runtime& runtime = a_session.GetRuntime();
                                        if (runtime.GetSystem<engine::InputSystem>() == nullptr)
                                            engine::InputSystem::AddTo(runtime);
                                        (void)engine::ui::UiSystem::Ensure(runtime);
                                        engine::ComponentRegistry::Register<ButtonLog>("ButtonLog");
                                    }}};

} // namespace
} // namespace app
