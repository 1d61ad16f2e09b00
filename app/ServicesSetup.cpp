// Start-up step "services": the application's services, over the backend SDK of the run (the local backend's),
// are installed for the game scene's application controller, which builds the session, connectivity and
// gateways from them and lets the session open the first screen. They live in a runtime system, which ends
// after the scene and so after every screen and manager that refers to them.

#include <memory>

#include "app/CommandArguments.h"
#include "app/PlayerSession.h"
#include "app/PlayerSetup.h"
#include "engine/core/Runtime.h"
#include "frame/application/ApplicationController.h"
#include "frame/application/ApplicationServices.h"
#include "platform/backendsdk/BackendSdkSystem.h"

namespace app {
namespace {

class ApplicationServicesSystem final : public engine::ISystem {
public:
    ApplicationServicesSystem(platform::backendsdk::BackendSdk& a_sdk, engine::MainThreadQueue& a_mainThread,
                              const std::filesystem::path& a_dataFolder)
        : m_services(a_sdk, a_mainThread, a_dataFolder / "credentials") {
        frame::ApplicationController::InstallServices(&m_services);
    }
    ~ApplicationServicesSystem() override { frame::ApplicationController::InstallServices(nullptr); }
    ApplicationServicesSystem(const ApplicationServicesSystem&) = delete;
    ApplicationServicesSystem& operator=(const ApplicationServicesSystem&) = delete;

    void Run(engine::FrameStage /*a_stage*/) override {}

private:
    frame::ApplicationServices m_services;
};

const PlayerSetupRegistration s_services{{"services", [](PlayerSession& a_session) {
    engine::Runtime& runtime = a_session.GetRuntime();
    auto* backend = runtime.GetSystem<platform::backendsdk::BackendSdkSystem>();
    if (backend == nullptr) throw CommandError("the application's services need a backend; the player runs without one");
    runtime.AddSystem<ApplicationServicesSystem>({}, backend->Sdk(), runtime.MainThread(), a_session.Options().m_dataFolder);
}}};

} // namespace
} // namespace app
