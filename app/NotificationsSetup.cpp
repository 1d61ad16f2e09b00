// Start-up step "notifications": the push SDK joins the runtime, and the server-message and push managers
// listen to the backend SDK and the push SDK, so that `message` and `push` reach them. Until the application
// controller owns these managers, this step holds them and prints each typed event they raise as
// "event: <kind> <printed record>". A run without a backend of its own gets a scripted one that answers
// nothing, so that script messages still have a connection to arrive on.

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "app/PlayerSession.h"
#include "app/PlayerSetup.h"
#include "backend/gateways/PushNotificationGateway.h"
#include "backend/pipeline/BackendContext.h"
#include "engine/core/Runtime.h"
#include "engine/device/DeviceSystem.h"
#include "engine/systems/EngineSystems.h"
#include "platform/backendsdk/BackendSdkSystem.h"
#include "platform/backendsdk/ScriptedBackendService.h"
#include "platform/push/PushSdkSystem.h"
#include "services/notifications/ZVKPushNotificationManager.h"
#include "services/notifications/ZVKServerNotificationManager.h"

namespace app {
namespace {

// The push service's application identifier the player starts the push SDK with.
constexpr std::string_view PUSH_APPLICATION_ID{"pimbo-player"};

// The push service's stand-in name for this installation; the device id keeps it stable across runs.
std::string PushUserIdOf(engine::Runtime& a_runtime) {
    return "push-" + engine::EngineSystems::Of(a_runtime).m_device.State().UniqueIdentifier();
}

platform::backendsdk::BackendSdk& BackendOf(engine::Runtime& a_runtime) {
    if (auto* backend = a_runtime.GetSystem<platform::backendsdk::BackendSdkSystem>()) return backend->Sdk();
    platform::backendsdk::BackendSdk& sdk =
        platform::backendsdk::BackendSdkSystem::AddTo(a_runtime, std::make_unique<platform::backendsdk::ScriptedBackendService>()).Sdk();
    sdk.Connect();
    return sdk;
}

// Added after the SDK systems, so it ends before them (systems end newest first).
class PlayerNotifications final : public engine::ISystem {
public:
    PlayerNotifications(platform::backendsdk::BackendSdk& a_backend, platform::push::PushSdk& a_pushes, PlayerOutput& a_output)
        : m_context(a_backend), m_serverManager(m_context),
          m_pushManager(a_pushes, std::make_shared<backend::PushNotificationGateway>(m_context), std::string(PUSH_APPLICATION_ID),
                        nullptr),
          m_output(a_output) {
        PrintServerEvents();
        m_pushManager.OnClickedFromFinishedTapper().Add(
            engine::Delegate<const services::ZVKFinishedTapperEventData&>::Bind<&PlayerNotifications::PushFinishedTapper>(*this));
        m_pushManager.OnClickedFromNewGame().Add(
            engine::Delegate<const services::ZVKActivatedTapperEventData&>::Bind<&PlayerNotifications::PushNewGame>(*this));
        m_pushManager.OnPlayerReturn().Add(engine::Delegate<>::Bind<&PlayerNotifications::PushPlayerReturn>(*this));
        m_serverManager.Subscribe();
        m_pushManager.InitializePushes();
    }
    PlayerNotifications(const PlayerNotifications&) = delete;
    PlayerNotifications& operator=(const PlayerNotifications&) = delete;

    void Run(engine::FrameStage) override {}

private:
    template <typename T> auto Printer(std::string a_kind) {
        return [this, kind = std::move(a_kind)](const T& a_record) { m_output.Line("event", kind + " " + a_record.ToString()); };
    }
    void PrintServerEvents() {
        m_serverManager.SetOnActivatedTapperArrival(Printer<services::ZVKActivatedTapperEventData>("server ActivatedTapper"));
        m_serverManager.SetOnFinishedParticipationArrival(
            Printer<backend::ZVKGameplayTapperParticipationDTO>("server FinishedParticipation"));
        m_serverManager.SetOnFinishedTapperArrival(Printer<services::ZVKFinishedTapperEventData>("server FinishedTapper"));
        m_serverManager.SetOnRetryInvitationCodeArrival(Printer<services::ZVKRetryInvitationCodeData>("server InvitationValidated"));
        m_serverManager.SetOnTransferMoneyArrival(Printer<services::ZVKTransferMoneyEventData>("server TransferMoney"));
        m_serverManager.SetOnFiscalDataVerificationArrival(
            Printer<services::ZVKFiscalDataValidationEventData>("server FiscalDataValidation"));
    }
    void PushFinishedTapper(const services::ZVKFinishedTapperEventData& a_data) {
        m_output.Line("event", "push FinishedTapper " + a_data.ToString());
    }
    void PushNewGame(const services::ZVKActivatedTapperEventData& a_data) {
        m_output.Line("event", "push ActivatedTapper " + a_data.ToString());
    }
    void PushPlayerReturn() { m_output.Line("event", "push UsuariosDormidos"); }

    backend::BackendContext m_context;
    services::ZVKServerNotificationManager m_serverManager;
    services::ZVKPushNotificationManager m_pushManager;
    PlayerOutput& m_output;
};

const PlayerSetupRegistration s_notifications{{"notifications", [](PlayerSession& a_session) {
    engine::Runtime& runtime = a_session.GetRuntime();
    platform::backendsdk::BackendSdk& backend = BackendOf(runtime);
    platform::push::PushSdk& pushes = platform::push::PushSdkSystem::AddTo(runtime, PushUserIdOf(runtime)).Sdk();
    runtime.AddSystem<PlayerNotifications>({}, backend, pushes, a_session.Output());
}}};

} // namespace
} // namespace app
