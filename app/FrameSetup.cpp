// Start-up step "frame": the application frame's shared components join the registry, so that templates
// may name them (FrameComponents.h).

#include "app/PlayerSetup.h"
#include "frame/FrameComponents.h"

namespace app {
namespace {

const PlayerSetupRegistration s_frame{{"frame", [](PlayerSession&) { frame::RegisterFrameComponents(); }}};

} // namespace
} // namespace app
