// Start-up step "services": the push SDK joins the runtime, and the application's services, over the backend
// SDK of the run (the local backend's) and that push SDK, are installed for the game scene's application
// controller, which builds the session, connectivity, gateways and the push and notification managers from
// them and lets the session open the first screen. The services live in a runtime system added after the
// push SDK's, so that it ends first; both end after the scene and so after every screen and manager that
// refers to them. `message` and `push` reach the managers through the two SDKs.

#include <memory>
#include <string>

#include "app/CommandArguments.h"
#include "app/PlayerSession.h"
#include "app/PlayerSetup.h"
#include "engine/core/Runtime.h"
#include "engine/device/DeviceSystem.h"
#include "engine/systems/EngineSystems.h"
#include "frame/application/ApplicationController.h"
#include "frame/application/ApplicationServices.h"
#include "platform/backendsdk/BackendSdkSystem.h"
#include "platform/push/PushSdkSystem.h"

namespace app {
namespace {

// The push service's stand-in name for this installation; the device id keeps it stable across runs.
std::string PushUserIdOf(engine::Runtime& a_runtime) {
    return "push-" + engine::EngineSystems::Of(a_runtime).m_device.State().UniqueIdentifier();
}

class ApplicationServicesSystem final : public engine::ISystem {
public:
    ApplicationServicesSystem(platform::backendsdk::BackendSdk& a_sdk, platform::push::PushSdk& a_pushes,
                              engine::MainThreadQueue& a_mainThread, const std::filesystem::path& a_dataFolder)
        : m_services(a_sdk, a_pushes, a_mainThread, a_dataFolder / "credentials") {
        frame::ApplicationController::InstallServices(&m_services);
    }
    ~ApplicationServicesSystem() override { frame::ApplicationController::InstallServices(nullptr); }
    ApplicationServicesSystem(const ApplicationServicesSystem&) = delete;
    ApplicationServicesSystem& operator=(const ApplicationServicesSystem&) = delete;

    void Run(engine::FrameStage /*a_stage*/) override {}

private:
    frame::ApplicationServices m_services;
};

const PlayerSetupRegistration s_services{
    {"services", [](PlayerSession& a_session) {
         engine::Runtime& runtime = a_session.GetRuntime();
         auto* backend = runtime.GetSystem<platform::backendsdk::BackendSdkSystem>();
         if (backend == nullptr)
             throw CommandError("the application's services need a backend; the player runs without one");
         platform::push::PushSdk& pushes = platform::push::PushSdkSystem::AddTo(runtime, PushUserIdOf(runtime)).Sdk();
         runtime.AddSystem<ApplicationServicesSystem>({}, backend->Sdk(), pushes, runtime.MainThread(),
                                                      a_session.Options().m_dataFolder);
     }}};

} // namespace
} // namespace app
