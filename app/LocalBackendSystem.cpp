#include "app/LocalBackendSystem.h"

#include <filesystem>
#include <memory>

#include "app/CommandArguments.h"
#include "app/PlayerSession.h"
#include "app/PlayerSetup.h"
#include "engine/core/Clock.h"
#include "engine/core/DeviceClock.h"
#include "engine/core/Log.h"
#include "localbackend/Catalogue.h"
#include "localbackend/EmbeddedBackend.h"
#include "localbackend/EmbeddedBackendService.h"
#include "localbackend/ReceiptChecker.h"
#include "platform/backendsdk/BackendSdkSystem.h"
#include "platform/purchasing/AppStore.h"

namespace app {
namespace {

// The store sells the seed catalogue of the resources, and a new player owns its starter items; resources
// without one leave the store empty.
localbackend::EmbeddedBackendSettings SettingsFor(const PlayerOptions& a_options) {
    localbackend::EmbeddedBackendSettings settings;
    const std::filesystem::path seed = a_options.m_resourcesRoot / "data" / "catalogue" / "catalogue.json";
    if (std::filesystem::exists(seed))
        settings.m_catalogue = localbackend::Catalogue::FromFile(seed);
    else
        engine::Log::Warning("LocalBackend: no catalogue seed at " + seed.string() + "; the store sells nothing");
    return settings;
}

// The backend asks the app store's stand-in, which plays the store for this installation, whether it
// issued the receipt of a pack paid through it.
class AppStoreReceipts final : public localbackend::ReceiptChecker {
public:
    explicit AppStoreReceipts(const platform::purchasing::AppStore& a_store) : m_store(a_store) {}

    [[nodiscard]] bool IsGenuine(std::string_view a_transactionId, std::string_view a_receipt,
                                 std::string_view a_productId) const override {
        return m_store.IsGenuine(a_transactionId, a_receipt, a_productId);
    }

private:
    const platform::purchasing::AppStore& m_store;
};

const PlayerSetupRegistration LOCAL_BACKEND_STEP{
    {"localbackend", [](PlayerSession& a_session) { static_cast<void>(LocalBackendSystem::Install(a_session)); }}};

} // namespace

std::int64_t BackendClockOffset::NowMs() const {
    return engine::DeviceClock::UtcNowUnixMilliseconds() + m_offsetMs;
}

LocalBackendSystem& LocalBackendSystem::Install(PlayerSession& a_session) {
    auto clock = std::make_shared<BackendClockOffset>();
    auto service =
        std::make_unique<localbackend::EmbeddedBackendService>(std::make_unique<localbackend::EmbeddedBackend>(
            a_session.Options().m_dataFolder, [clock] { return clock->NowMs(); }, SettingsFor(a_session.Options())));
    localbackend::EmbeddedBackendService& line = *service;
    line.Backend().UseReceiptChecker(std::make_shared<AppStoreReceipts>(platform::purchasing::AppStore::Shared()));
    engine::Runtime& runtime = a_session.GetRuntime();
    // The runtime's clock outlives its systems, and with them the SDK that reads it.
    const engine::Clock& frameClock = runtime.GetClock();
    auto sdk = std::make_unique<platform::backendsdk::BackendSdk>(std::move(service),
                                                                  [&frameClock] { return frameClock.UnscaledTime(); });
    platform::backendsdk::BackendSdk& sdkRef = *sdk;
    // Added before the SDK's own system, so that what the backend pushes goes out in the same frame.
    LocalBackendSystem& system =
        runtime.AddSystem<LocalBackendSystem>({engine::FrameStage::PostedTasks}, line, sdkRef, clock);
    platform::backendsdk::BackendSdkSystem::AddTo(runtime, std::move(sdk));
    sdkRef.Connect();
    return system;
}

LocalBackendSystem& LocalBackendSystem::Of(PlayerSession& a_session) {
    LocalBackendSystem* system = a_session.GetRuntime().GetSystem<LocalBackendSystem>();
    if (!system) throw CommandError("the player runs without its local backend");
    return *system;
}

std::int64_t LocalBackendSystem::AdvanceClock(std::int64_t a_ms) {
    m_clock->Advance(a_ms);
    return m_clock->NowMs();
}

void LocalBackendSystem::Run(engine::FrameStage /*a_stage*/) {
    m_service.Backend().Advance();
}

} // namespace app
