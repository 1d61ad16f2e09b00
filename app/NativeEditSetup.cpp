// The native text-edit plug-in of the headless phone, which the text fields open their edit boxes with.

#include "app/PlayerSession.h"
#include "app/PlayerSetup.h"
#include "platform/nativeedit/NativeEditPluginSystem.h"

namespace app {
namespace {

const PlayerSetupRegistration s_nativeEdit{
    {"nativeedit",
     [](PlayerSession& a_session) { platform::nativeedit::NativeEditPluginSystem::AddTo(a_session.GetRuntime()); }}};

} // namespace
} // namespace app
