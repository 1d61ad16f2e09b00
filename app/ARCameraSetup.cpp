// Start-up step "ar": the AR camera SDK of the headless phone, which the navigator's AR manager initialises
// and the scene's rig starts its camera with. It lives in a runtime system, so that it ends after the scene
// and so after the rig and every screen that drives it.

#include "app/PlayerSession.h"
#include "app/PlayerSetup.h"
#include "engine/core/Runtime.h"
#include "platform/ar/ARCameraSdk.h"

namespace app {
namespace {

class ARCameraSdkSystem final : public engine::ISystem {
public:
    ARCameraSdkSystem() = default;
    ARCameraSdkSystem(const ARCameraSdkSystem&) = delete;
    ARCameraSdkSystem& operator=(const ARCameraSdkSystem&) = delete;

    void Run(engine::FrameStage /*a_stage*/) override {}

private:
    platform::ARCameraSdk m_sdk;
    platform::ARCameraSdk::Installation m_installed{m_sdk};
};

const PlayerSetupRegistration AR_CAMERA_SETUP{
    {"ar", [](PlayerSession& a_session) { a_session.GetRuntime().AddSystem<ARCameraSdkSystem>({}); }}};

} // namespace
} // namespace app
